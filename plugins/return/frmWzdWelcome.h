#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialog_settings.h"
#include "frame_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kit {
class PluginState;
}

namespace VireoReturn {

// The welcome page of the process-return wizard: what the wizard is for, Next to the summary
// page and Cancel to leave. The page only tells its caller which button was pressed (the
// `Next` callback, or its close by Cancel); the wizard's run moves between the pages.
class frmWzdWelcome : public dialogs::FrameDialog {
 public:
  explicit frmWzdWelcome(kit::PluginState& pState, QWidget* pParent = nullptr);

  // Called when the analyst presses Next.
  std::function<void()> Next;

  // The skin's colours from the plug-in's state; without a skin nothing changes.
  void ChangeSettings();

  QFrame* panelDocumentation = nullptr;
  QFrame* SSFrame1 = nullptr;
  QFrame* SSFrame2 = nullptr;
  QLabel* picWelcome = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblInstructions = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  void LoadData() override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;

 private:
  void BuildPanel();
  void cmdNext_Click();

  kit::PluginState& state_;
};

}  // namespace VireoReturn
