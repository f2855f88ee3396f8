#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QEvent;
class QLineEdit;
class QTextEdit;

namespace VireoWidgets {

class DocumentationToolbar;

// The formatting commands of a documentation toolbar over its rich-text box, as both the
// documentation dialog and the program's documentation panel run them: the tool clicks (cut,
// copy, paste, bold, italic, underline, alignment, find, the font colour and its colour menu),
// the font and size boxes' choices, the tools' states after every selection change, Enter in the
// find box and the context menu on the right button. While the owner's busy flag is set, tool
// clicks and box choices are ignored, and the tools' states are shown with the flag set.
class DocumentationCommands : public QObject {
 public:
  // Runs one handler of the owner, `routine` naming it in error locations; the owner reports
  // what fails.
  using Runner = std::function<void(const char* routine, const std::function<void()>& body)>;

  // `pSetDefaultForDisplay` runs the tool "ID_SetDefaultForDisplay", which belongs to the owner.
  DocumentationCommands(DocumentationToolbar& pToolbar, QTextEdit& pBox, bool& pBusy,
                        std::function<void()> pSetDefaultForDisplay);

  // Connects the tools, the two boxes and the text's selection to the commands, each through
  // `pRun`, and watches the text and the find box for the right button and Enter.
  void Connect(Runner pRun);

  void ToolClick(const std::string& pId);
  void ComboCloseUp(const std::string& pId);
  void UpdateToolStates();
  // Selects the next occurrence of `pText`, starting one character after the selection's start.
  void FindText(const QString& pText);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The colour the user chooses through the dialogs' user-interface services (the window
  // system's colour dialog when there are none); -1 when he cancels or the choice fails.
  int32_t PickColor();
  void ApplyColour(int32_t pColour);
  void ToggleAttribute(const std::string& pId);

  DocumentationToolbar& toolbar_;
  QTextEdit& box_;
  bool& busy_;
  std::function<void()> setDefaultForDisplay_;
  Runner run_;
  // The two watched controls, kept from the connection: events reach the filter also while the
  // window is taken down, when the toolbar may no longer answer for its controls.
  const QObject* viewport_ = nullptr;
  QLineEdit* findWhat_ = nullptr;
  // The colour of the font colour tool, set by every choice of the colour menu; black at first.
  int32_t rememberedColour_ = 0;
};

}  // namespace VireoWidgets
