#pragma once

#include <string>
#include <vector>

#include "qt/dialogs/frame_dialog.h"
#include "script/script_engine.h"

class QFrame;
class QPushButton;
class QToolButton;

namespace VireoStudio {

class ScriptBox;

// The expanded script editor: a condition script in a larger box, with cut, copy, paste,
// colouring and the syntax check. Editable, the condition editors hand it their script and take
// back what OK returns; read-only, the activity editor shows a pre-state's script in it and
// reads nothing back. It has no Cancel: every way of closing it returns the box's text,
// checked or not.
class frmCodeScript : public dialogs::FrameDialog {
 public:
  // `pDescription` follows the caption after " - "; `pReadOnly` locks the box and its tools;
  // `pScript` is the script shown.
  frmCodeScript(std::string pDescription, bool pReadOnly, std::string pScript, QWidget* pParent = nullptr);
  ~frmCodeScript() override;

  // In: the script shown. Out, once closed: the box's text.
  std::string pubScript;
  bool pubReadOnly = false;
  std::string pubDescription;
  // The text of "msgCodeEvalError", the first line of a syntax-error box.
  std::string pubMsgCodeEvalError;

  // Closing by Escape or the window's close returns the text as OK does.
  void reject() override { Ok(); }

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  // The tools enabled and the box unlocked exactly when the script may be edited.
  void EnabledButtons();
  void CheckSyntax();

  // The engine of the syntax check, kept for the dialog's life.
  script::VBScriptEngine ScriptControl_;

  QFrame* panelToolBar_ = nullptr;
  QToolButton* cmdCut_ = nullptr;
  QToolButton* cmdCopy_ = nullptr;
  QToolButton* cmdPaste_ = nullptr;
  QToolButton* cmdColorizeCode_ = nullptr;
  QToolButton* cmdCheckSyntax_ = nullptr;
  QFrame* panelScript_ = nullptr;
  ScriptBox* rtfScript_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
};

}  // namespace VireoStudio
