#pragma once

#include <string>

#include "frame_dialog.h"
#include "kit/PluginWindows.h"
#include "xml/xml.h"

class QLabel;
class QPushButton;

namespace VireoRoster {

// The profile page a new organisation-chart dispatcher starts with, for now only a window that
// can be cancelled: it shows what it is and ends without a script, so the engine reports the
// dispatcher as not made.
class ProfilesStandIn : public dialogs::FrameDialog, public kit::WizardWindow {
 public:
  explicit ProfilesStandIn(QWidget* pParent = nullptr);

  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  void ShowModal() override;
  std::string EvalCode() override { return {}; }
  void Unload() override;

 private:
  QLabel* lblStandIn = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace VireoRoster
