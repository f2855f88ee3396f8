#include "documentation_commands.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <utility>

#include "com/com_error.h"
#include "com/convert.h"
#include "documentation_toolbar.h"
#include "flag_scope.h"
#include "qt/diagram/colour_map.h"
#include "qt/dialogs/dialog_ui.h"
#include "rich_text_tools.h"
#include "ui/ui_services.h"

namespace VireoWidgets {

DocumentationCommands::DocumentationCommands(DocumentationToolbar& pToolbar, QTextEdit& pBox, bool& pBusy,
                                             std::function<void()> pSetDefaultForDisplay)
    : QObject(&pBox),
      toolbar_(pToolbar),
      box_(pBox),
      busy_(pBusy),
      setDefaultForDisplay_(std::move(pSetDefaultForDisplay)) {}

void DocumentationCommands::Connect(Runner pRun) {
  run_ = std::move(pRun);
  for (QAction* tool : toolbar_.ClickTools()) {
    const std::string id = tool->objectName().toStdString();
    connect(tool, &QAction::triggered, this,
            [this, id] { run_("ToolbarDocumentation_ToolClick", [&] { ToolClick(id); }); });
  }
  for (QComboBox* box : {&toolbar_.Fonts(), &toolbar_.Sizes()}) {
    const std::string id = box->objectName().toStdString();
    connect(box, &QComboBox::textActivated, this,
            [this, id] { run_("ToolbarDocumentation_ComboCloseUp", [&] { ComboCloseUp(id); }); });
  }
  for (auto changed : {&QTextEdit::selectionChanged, &QTextEdit::cursorPositionChanged})
    connect(&box_, changed, this,
            [this] { run_("txtDocumentation_SelChange", [&] { UpdateToolStates(); }); });
  // The right button opens the toolbar's context menu instead of the box's own.
  box_.setContextMenuPolicy(Qt::PreventContextMenu);
  box_.viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
  viewport_ = box_.viewport();
  findWhat_ = &toolbar_.FindWhat();
  box_.viewport()->installEventFilter(this);
  findWhat_->installEventFilter(this);
}

bool DocumentationCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) toolbar_.Popup().popup(mouse->globalPosition().toPoint());
    return false;
  }
  if (watched == findWhat_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    run_("ToolbarDocumentation_ToolKeyPress", [&] {
      box_.setFocus();
      FindNext(box_, findWhat_->text());
    });
    return true;  // the key is swallowed
  }
  return QObject::eventFilter(watched, event);
}

void DocumentationCommands::UpdateToolStates() {
  const model::FlagScope busy(busy_);
  toolbar_.ShowFormat(ReadSelectionFormat(box_), box_.textCursor().hasSelection());
}

void DocumentationCommands::ToolClick(const std::string& pId) {
  if (busy_) return;
  if (pId == "ID_Cut") {
    CutSelection(box_);
  } else if (pId == "ID_Copy") {
    CopySelection(box_);
  } else if (pId == "ID_Paste") {
    PasteClipboard(box_);
  } else if (pId == "ID_Bold" || pId == "ID_Italic" || pId == "ID_Underline") {
    ToggleAttribute(pId);
  } else if (pId == "ID_Left" || pId == "ID_Right" || pId == "ID_Center") {
    box_.setAlignment(AlignmentOf(pId == "ID_Left"    ? kAlignLeft
                                  : pId == "ID_Right" ? kAlignRight
                                                      : kAlignCenter));
  } else if (pId == "ID_Find") {
    if (const QString sought = toolbar_.FindWhat().text(); !sought.isEmpty()) FindText(sought);
  } else if (pId == "ID_SetDefaultForDisplay") {
    if (setDefaultForDisplay_) setDefaultForDisplay_();
  } else if (pId == "ID_FontColor") {
    ApplyColour(rememberedColour_);
  } else if (pId == "ID_ColorMore...") {
    if (const int32_t chosen = PickColor(); chosen >= 0) ApplyColour(chosen);
  } else {
    for (const ColourTool& tool : ColourTools())
      if (pId == tool.id) ApplyColour(tool.colour);
  }
  UpdateToolStates();
}

void DocumentationCommands::ToggleAttribute(const std::string& pId) {
  const SelectionFormat shown = ReadSelectionFormat(box_);
  QTextCharFormat change;
  if (pId == "ID_Bold") {
    change.setFontWeight(shown.bold ? QFont::Normal : QFont::Bold);
  } else if (pId == "ID_Italic") {
    change.setFontItalic(!shown.italic);
  } else {
    change.setFontUnderline(!shown.underline);
  }
  box_.mergeCurrentCharFormat(change);
}

void DocumentationCommands::ApplyColour(int32_t pColour) {
  rememberedColour_ = pColour;
  toolbar_.ShowColour(pColour);
  QTextCharFormat change;
  change.setForeground(diagram_view::ToQColor(pColour, box_.palette()));
  box_.mergeCurrentCharFormat(change);
}

void DocumentationCommands::ComboCloseUp(const std::string& pId) {
  if (busy_) return;
  QTextCharFormat change;
  if (pId == "ID_Font") {
    change.setFontFamilies({toolbar_.Fonts().currentText()});
  } else if (pId == "ID_Size") {
    const double size = com::ToDouble(toolbar_.Sizes().currentText().toStdString());
    if (size <= 0) com::Raise(com::kInvalidProcedureCall);
    change.setFontPointSize(size);
  } else {
    return;
  }
  box_.mergeCurrentCharFormat(change);
}

void DocumentationCommands::FindText(const QString& pText) {
  FindFrom(box_, pText, FindStart(box_.textCursor()));
}

int32_t DocumentationCommands::PickColor() {
  try {
    if (ui::UiServices* services = dialogs::CurrentUiServices()) return services->ChooseColor().value_or(-1);
    const QColor chosen = QColorDialog::getColor(diagram_view::ToQColor(rememberedColour_, box_.palette()),
                                                 &box_, QString(), QColorDialog::DontUseNativeDialog);
    return chosen.isValid() ? ColourNumber(chosen) : -1;
  } catch (...) {
    return -1;
  }
}

}  // namespace VireoWidgets
