#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame_dialog.h"
#include "kit/PluginWindows.h"
#include "xml/xml.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kit {
class PluginState;
}

namespace VireoWebCall {

// The wizard a new web-service dispatcher starts with, for now a plain window: the script and
// the web-service definition (a `Definition` element) are typed in, Finish hands them over, and
// Cancel ends without a script, so the engine reports the dispatcher as not made. Its texts come
// from the section "frmWizardNuevo" of the plug-in's language files.
class frmWizardNuevo : public dialogs::FrameDialog, public kit::WizardWindow {
 public:
  explicit frmWizardNuevo(kit::PluginState& pState, QWidget* pParent = nullptr);

  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  void ShowModal() override { exec(); }
  std::string EvalCode() override { return EvalCode_; }
  xml::Node Definition() override { return pubNodeDefinition; }
  void Unload() override;

  // The definition Finish took, detached; none before.
  xml::Node pubNodeDefinition;

 protected:
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  bool CheckAndWrite() override;

 private:
  kit::PluginState& state_;
  std::string EvalCode_;
  xml::Document definition_;
  std::string msgDefinitionInvalid_;
  QLabel* lblEvalCode = nullptr;
  QPlainTextEdit* txtEvalCode = nullptr;
  QLabel* lblDefinition = nullptr;
  QPlainTextEdit* txtDefinition = nullptr;
  QPushButton* cmdFinish = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace VireoWebCall
