/*
 * Shows a script in a larger box with tools to cut, copy, paste, colour and check it, and puts the
 * box's text back into pubScript on closing. The constructor stores the inputs, builds and
 * connects the controls, and only then calls Form_Load, because the overrides for loading, texts
 * and colours need the controls to exist. LoadData fills the box and locks or unlocks it, and
 * CheckAndWrite takes the text out again. The tools' actions run inside Reporting under the name
 * of their click event.
 */
#include "frmCodeScript.h"

#include <QFrame>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <utility>

#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "script_box.h"
#include "script_commands.h"
#include "toolbar_images.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// Each tool is 22 pixels square and the callers step by 23 (3, 26, 49, 72, 95), which leaves one
// pixel between neighbours.
QToolButton* ToolButton(const char* name, const QIcon& picture, QWidget& parent, int left) {
  return dialogs::MakeToolButton(name, parent, QRect(left, 3, 22, 22), picture);
}

}  // namespace

frmCodeScript::frmCodeScript(std::string pDescription, bool pReadOnly, std::string pScript, QWidget* pParent)
    : FrameDialog("frmCodeScript", "Script Code", QSize(683, 466),
                  dialogs::FrameDialog::Options{.loadShowsErrors = true}, pParent),
      pubScript(std::move(pScript)),
      pubReadOnly(pReadOnly),
      pubDescription(std::move(pDescription)) {
  BuildControls();
  Connect();
  // Called from this class's own constructor body, where virtual calls already reach its
  // overrides; from the base constructor they would not.
  Form_Load();
}

frmCodeScript::~frmCodeScript() = default;

void frmCodeScript::BuildControls() {
  const ToolbarImages images(*style());
  panelToolBar_ = MakeControl<QFrame>("panelToolBar", *this, QRect(0, 20, 683, 28));
  panelToolBar_->setAutoFillBackground(true);
  cmdCut_ = ToolButton("cmdCut", images.Icon("ID_Cut"), *panelToolBar_, 3);
  cmdCopy_ = ToolButton("cmdCopy", images.Icon("ID_Copy"), *panelToolBar_, 26);
  cmdPaste_ = ToolButton("cmdPaste", images.Icon("ID_Paste"), *panelToolBar_, 49);
  cmdColorizeCode_ = ToolButton("cmdColorizeCode", Letter("A", QColor(0, 0, 160)), *panelToolBar_, 72);
  cmdCheckSyntax_ =
      ToolButton("cmdCheckSyntax", style()->standardIcon(QStyle::SP_DialogApplyButton), *panelToolBar_, 95);
  panelScript_ = MakeControl<QFrame>("panelScript", *this, QRect(3, 49, 677, 385));
  panelScript_->setFrameShape(QFrame::StyledPanel);
  panelScript_->setAutoFillBackground(true);
  // The panel is the parent and deletes the box. Until this line rtfScript_ is null, which
  // resizeEvent allows for.
  rtfScript_ = new ScriptBox(panelScript_);
  rtfScript_->setObjectName("rtfScript");
  rtfScript_->setGeometry(7, 8, 662, 369);
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(594, 436, 85, 26));
  cmdOk_->setText("&Ok");
}

void frmCodeScript::Connect() {
  connect(cmdCut_, &QToolButton::clicked, this,
          [this] { Reporting("cmdCut_Click", true, [&] { rtfScript_->Copy(true); }); });
  connect(cmdCopy_, &QToolButton::clicked, this,
          [this] { Reporting("cmdCopy_Click", true, [&] { rtfScript_->Copy(false); }); });
  connect(cmdPaste_, &QToolButton::clicked, this,
          [this] { Reporting("cmdPaste_Click", true, [&] { rtfScript_->Paste(); }); });
  connect(cmdColorizeCode_, &QToolButton::clicked, this,
          [this] { Reporting("cmdColorizeCode_Click", true, [&] { rtfScript_->Colorize(); }); });
  // Connected without a wrapper, as CheckSyntax does its own Reporting.
  connect(cmdCheckSyntax_, &QToolButton::clicked, this, &frmCodeScript::CheckSyntax);
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
}

void frmCodeScript::LoadData() {
  // The description is added to the title already set, so "Script Code" becomes "Script Code - "
  // and the description. A second run would add it again.
  setWindowTitle(windowTitle() + " - " + QString::fromStdString(pubDescription));
  rtfScript_->SetPlainText(pubScript);
  rtfScript_->moveCursor(QTextCursor::End);
  // Colouring works on the text in the box, so it has to follow SetPlainText.
  Raising("ColorizeCode", [&] { rtfScript_->Colorize(); });
  EnabledButtons();
}

void frmCodeScript::EnabledButtons() {
  Raising("EnabledButtons", [&] {
    // A read-only script disables all five tools, copy and the syntax check included.
    for (QToolButton* tool : {cmdCheckSyntax_, cmdColorizeCode_, cmdCopy_, cmdCut_, cmdPaste_})
      tool->setEnabled(!pubReadOnly);
    rtfScript_->setReadOnly(pubReadOnly);
  });
}

void frmCodeScript::CheckSyntax() {
  Reporting("cmdCheckSyntax_Click", true, [&] {
    const std::string caption = windowTitle().toStdString();
    // The namespace is needed: a plain CheckSyntax would find this member, which takes no
    // arguments, and hide the free function. The check reads the box as it stands, so unsaved
    // typing counts, and pubScript is not changed.
    VireoStudio::CheckSyntax(dialogs::CurrentUiServices(), ScriptControl_, rtfScript_->PlainText(),
                             {caption, caption, pubMsgCodeEvalError});
  });
}

std::vector<TextItem> frmCodeScript::TextItems() {
  return {{TextKind::Text, "cmdOk"},
          {TextKind::Message, "msgCodeEvalError", &pubMsgCodeEvalError},
          {TextKind::ToolTip, "cmdCut"},
          {TextKind::ToolTip, "cmdCopy"},
          {TextKind::ToolTip, "cmdPaste"},
          {TextKind::ToolTip, "cmdCheckSyntax"},
          {TextKind::ToolTip, "cmdColorizeCode"}};
}

std::vector<ColourItem> frmCodeScript::ColourItems() {
  // The names have to match the object names given in BuildControls. cmdOk stands twice, once for
  // its font colour and once for its button colour.
  return {{SkinColour::Font, "cmdOk"},
          {SkinColour::Toolbar, "cmdCut"},
          {SkinColour::Toolbar, "cmdCopy"},
          {SkinColour::Toolbar, "cmdPaste"},
          {SkinColour::Toolbar, "cmdColorizeCode"},
          {SkinColour::Toolbar, "cmdCheckSyntax"},
          {SkinColour::Toolbar, "panelToolBar"},
          {SkinColour::Tab, "panelScript"},
          {SkinColour::Button, "cmdOk"}};
}

bool frmCodeScript::CheckAndWrite() {
  // Until this runs pubScript still holds the script passed in. Nothing here refuses, so a script
  // with syntax errors is returned too.
  pubScript = rtfScript_->PlainText();
  return true;
}

void frmCodeScript::resizeEvent(QResizeEvent* event) {
  FrameDialog::resizeEvent(event);
  // A line wraps only when it is longer than twice the box's width.
  Reporting("Form_Resize", false, [&] {
    // A resize event may arrive before BuildControls has made the box.
    if (rtfScript_ == nullptr) return;
    // The mode decides the unit of the next call: in FixedPixelWidth the number means pixels, not
    // columns.
    rtfScript_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // The width is fixed in pixels, so it has to be worked out anew after each resize. At the
    // design width of 662 lines wrap at 1324.
    rtfScript_->setLineWrapColumnOrWidth(2 * rtfScript_->width());
  });
}

}  // namespace VireoStudio
