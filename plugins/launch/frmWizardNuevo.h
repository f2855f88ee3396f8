#pragma once

#include <optional>
#include <string>

#include "frame_dialog.h"
#include "kit/PluginWindows.h"
#include "xml/xml.h"

class QLabel;
class QPushButton;

namespace kit {
class PluginState;
}

namespace VireoLaunch {

// The wizard a new external-process dispatcher starts with, for now only a window that can be
// cancelled: it keeps the process's attributes and the earlier definition it is handed, shows
// what it is, and ends without a script, so the engine reports the dispatcher as not made. Its
// texts come from the section "frmWizard" of the plug-in's language files.
class frmWizardNuevo : public dialogs::FrameDialog, public kit::WizardWindow {
 public:
  explicit frmWizardNuevo(kit::PluginState& pState, QWidget* pParent = nullptr);

  void SetNodeData(const xml::Node& pNodeData) override { oNodeData = pNodeData; }
  void SetNodeAttSource(const xml::Node& pNodeAttSource) override { oNodeAttSource = pNodeAttSource; }
  void ShowModal() override;
  std::string EvalCode() override { return EvalCode_; }
  void Unload() override;

  // What the wizard was handed: the earlier definition (none for a new dispatcher) and the
  // process's attribute list.
  xml::Node oNodeData;
  xml::Node oNodeAttSource;

 protected:
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;

 private:
  kit::PluginState& state_;
  std::string EvalCode_;
  QLabel* lblStandIn = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace VireoLaunch
