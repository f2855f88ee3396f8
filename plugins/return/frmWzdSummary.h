#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialog_settings.h"
#include "frame_dialog.h"
#include "xml/xml.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace kit {
class PluginState;
}

namespace VireoReturn {

// The summary page of the process-return wizard: it loads the script template of the plug-in's
// data folder when it is made and shows its script, which the analyst may edit. Finish keeps the
// text in `CodeScript` and closes the page, Cancel closes it with `Cancelo`, Back hides it with
// `PresionoBack` and tells the caller through the `Back` callback.
class frmWzdSummary : public dialogs::FrameDialog {
 public:
  explicit frmWzdSummary(kit::PluginState& pState, QWidget* pParent = nullptr);

  // True when the page was left by Cancel; false once it has loaded.
  bool Cancelo = false;
  // True when the page was left by Back.
  bool PresionoBack = false;
  // The script box's text when Finish was pressed; empty otherwise.
  std::string CodeScript;
  // The template's root while the script is generated; none otherwise.
  xml::Node oNodeScript;
  // Called when the analyst presses Back.
  std::function<void()> Back;

  // The skin's colours from the plug-in's state; without a skin nothing changes.
  void ChangeSettings();
  // The `Script` text of the template `VireoReturnScript.xml` in the data folder, shown in the
  // script box. A template that does not load raises -2147221494 with its path and the parse
  // report.
  std::string GenerateScript();

  void reject() override;

  QFrame* panelTitle = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblOperationDescription = nullptr;
  QLabel* Image1 = nullptr;
  QFrame* panelData = nullptr;
  QTextEdit* rtfSummary = nullptr;
  QLabel* lblMsg = nullptr;
  QFrame* SSFrame1 = nullptr;
  QPushButton* cmdBack = nullptr;
  QPushButton* cmdFinish = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  void LoadData() override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  bool CheckAndWrite() override;

 private:
  void BuildTitle();
  void BuildData();
  void cmdBack_Click();

  kit::PluginState& state_;
};

}  // namespace VireoReturn
