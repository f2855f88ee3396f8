#include "frmDocumentation.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include "com/com_error.h"
#include "com/convert.h"
#include "documentation_toolbar.h"
#include "flag_scope.h"
#include "qt/diagram/colour_map.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "qt/rtf/rtf_text.h"
#include "rich_text_tools.h"
#include "ui/ui_services.h"

namespace VireoWidgets {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;
using model::FlagScope;

constexpr QSize kClient(800, 440);

}  // namespace

frmDocumentation::frmDocumentation(QWidget* pParent)
    : FrameDialog("frmDocumentation", "Documentation", kClient, pParent) {
  const FlagScope busy(bBusy);
  BuildControls();
  Connect();
  Form_Load();
}

frmDocumentation::~frmDocumentation() = default;

void frmDocumentation::BuildControls() {
  toolbar_ = new DocumentationToolbar(this);
  toolbar_->setGeometry(2, 22, kClient.width() - 4, 28);
  panelDoc_ =
      MakeControl<QFrame>("panelDoc", *this, QRect(2, 52, kClient.width() - 4, kClient.height() - 86));
  panelDoc_->setFrameShape(QFrame::StyledPanel);
  txtDocumentation_ = MakeControl<QTextEdit>("txtDocumentation", *panelDoc_,
                                             QRect(4, 4, panelDoc_->width() - 8, panelDoc_->height() - 8));
  txtDocumentation_->setAcceptRichText(true);
  QFont text("Arial");
  text.setPointSize(10);
  txtDocumentation_->document()->setDefaultFont(text);
  // The right button opens the toolbar's context menu instead of the box's own.
  txtDocumentation_->setContextMenuPolicy(Qt::PreventContextMenu);
  txtDocumentation_->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
  txtDocumentation_->viewport()->installEventFilter(this);
  const int buttons = kClient.height() - 30;
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(kClient.width() - 176, buttons, 85, 25));
  cmdOk_->setText("&Ok");
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(kClient.width() - 89, buttons, 85, 25));
  cmdCancel_->setText("&Cancel");
  // Enter in the toolbar's boxes belongs to them, never to a button of the dialog.
  for (QPushButton* button : {cmdOk_, cmdCancel_}) button->setAutoDefault(false);
  toolbar_->FindWhat().installEventFilter(this);
}

void frmDocumentation::Connect() {
  for (QAction* tool : toolbar_->ClickTools()) {
    const std::string id = tool->objectName().toStdString();
    connect(tool, &QAction::triggered, this,
            [this, id] { Reporting("ToolbarDocumentation_ToolClick", true, [&] { ToolClick(id); }); });
  }
  for (QComboBox* box : {&toolbar_->Fonts(), &toolbar_->Sizes()}) {
    const std::string id = box->objectName().toStdString();
    connect(box, &QComboBox::textActivated, this,
            [this, id] { Reporting("ToolbarDocumentation_ComboCloseUp", true, [&] { ComboCloseUp(id); }); });
  }
  connect(&toolbar_->Languages(), &QComboBox::currentIndexChanged, this, [this] {
    if (editor_) Reporting("ToolbarDocumentation_CtlClick", true, [&] { editor_->LanguageChanged(); });
  });
  connect(txtDocumentation_, &QTextEdit::textChanged, this, [this] {
    if (editor_) Reporting("txtDocumentation_Change", true, [&] { editor_->TextChanged(); });
  });
  for (auto changed : {&QTextEdit::selectionChanged, &QTextEdit::cursorPositionChanged})
    connect(txtDocumentation_, changed, this,
            [this] { Reporting("txtDocumentation_SelChange", true, [&] { UpdateToolStates(); }); });
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
}

void frmDocumentation::LoadData() {
  const FlagScope busy(bBusy);
  toolbar_->FillFonts();
}

std::vector<TextItem> frmDocumentation::TextItems() {
  std::vector<TextItem> items = {{TextKind::Text, "cmdOk"}, {TextKind::Text, "cmdCancel"}};
  for (std::string& id : DocumentationToolbar::CaptionIds()) items.push_back({TextKind::Tool, std::move(id)});
  return items;
}

std::vector<ColourItem> frmDocumentation::ColourItems() {
  return {{SkinColour::Font, "cmdOk"},
          {SkinColour::Font, "cmdCancel"},
          {SkinColour::Toolbar, "ToolbarDocumentation"},
          {SkinColour::Tab, "panelDoc"},
          {SkinColour::Button, "cmdOk"},
          {SkinColour::Button, "cmdCancel"}};
}

bool frmDocumentation::CheckAndWrite() {
  oDocumentation = Editor().Accept();
  return true;
}

void frmDocumentation::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  // The first showing fills the languages in; later ones find them there.
  if (!editor_) Reporting("Form_Activate", true, [&] { LoadLanguages(); });
}

bool frmDocumentation::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtDocumentation_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) toolbar_->Popup().popup(mouse->globalPosition().toPoint());
    return false;
  }
  if (watched == &toolbar_->FindWhat() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    Reporting("ToolbarDocumentation_ToolKeyPress", true, [&] {
      txtDocumentation_->setFocus();
      FindNext(*txtDocumentation_, toolbar_->FindWhat().text());
    });
    return true;  // the key is swallowed
  }
  return FrameDialog::eventFilter(watched, event);
}

model::DescriptionEditor& frmDocumentation::Editor() const {
  if (!editor_) com::Raise(com::kObjectNotSet);
  return *editor_;
}

void frmDocumentation::ClearDefaultLanguage() { Editor().ClearDefaultLanguage(); }

void frmDocumentation::SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
  Editor().SetDescriptionInLanguage(pLang, pDescription);
}

void frmDocumentation::SetLanguageAsDefault(const std::string& pLang) {
  Editor().SetLanguageAsDefault(pLang);
}

void frmDocumentation::LoadLanguages() {
  Raising("LoadLanguages", [&] {
    editor_ = std::make_unique<model::DescriptionEditor>(
        "frmDocumentation", static_cast<model::DescriptionControls&>(*this), oDocumentation, oLanguages, ".",
        model::DescriptionEditor::DefaultOnSave::DisplayStored);
    oDocumentation = editor_->Element();
    editor_->Load();
    UpdateToolStates();
  });
}

void frmDocumentation::UpdateToolStates() {
  Raising("UpdateToolStates", [&] {
    const FlagScope busy(bBusy);
    toolbar_->ShowFormat(ReadSelectionFormat(*txtDocumentation_),
                         txtDocumentation_->textCursor().hasSelection());
  });
}

void frmDocumentation::ToolClick(const std::string& pId) {
  if (bBusy) return;
  QTextEdit& box = *txtDocumentation_;
  if (pId == "ID_Cut") {
    CutSelection(box);
  } else if (pId == "ID_Copy") {
    CopySelection(box);
  } else if (pId == "ID_Paste") {
    PasteClipboard(box);
  } else if (pId == "ID_Bold" || pId == "ID_Italic" || pId == "ID_Underline") {
    ToggleAttribute(pId);
  } else if (pId == "ID_Left" || pId == "ID_Right" || pId == "ID_Center") {
    box.setAlignment(AlignmentOf(pId == "ID_Left"    ? kAlignLeft
                                 : pId == "ID_Right" ? kAlignRight
                                                     : kAlignCenter));
  } else if (pId == "ID_Find") {
    if (const QString sought = toolbar_->FindWhat().text(); !sought.isEmpty()) FindText(sought);
  } else if (pId == "ID_SetDefaultForDisplay") {
    Editor().SetDefaultForDisplay();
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

void frmDocumentation::ToggleAttribute(const std::string& pId) {
  const SelectionFormat shown = ReadSelectionFormat(*txtDocumentation_);
  QTextCharFormat change;
  if (pId == "ID_Bold") {
    change.setFontWeight(shown.bold ? QFont::Normal : QFont::Bold);
  } else if (pId == "ID_Italic") {
    change.setFontItalic(!shown.italic);
  } else {
    change.setFontUnderline(!shown.underline);
  }
  txtDocumentation_->mergeCurrentCharFormat(change);
}

void frmDocumentation::ApplyColour(int32_t pColour) {
  rememberedColour_ = pColour;
  toolbar_->ShowColour(pColour);
  QTextCharFormat change;
  change.setForeground(diagram_view::ToQColor(pColour, palette()));
  txtDocumentation_->mergeCurrentCharFormat(change);
}

void frmDocumentation::ComboCloseUp(const std::string& pId) {
  QTextCharFormat change;
  if (pId == "ID_Font") {
    change.setFontFamilies({toolbar_->Fonts().currentText()});
  } else if (pId == "ID_Size") {
    const double size = com::ToDouble(toolbar_->Sizes().currentText().toStdString());
    if (size <= 0) com::Raise(com::kInvalidProcedureCall);
    change.setFontPointSize(size);
  } else {
    return;
  }
  txtDocumentation_->mergeCurrentCharFormat(change);
}

void frmDocumentation::FindText(const QString& pText) {
  Raising("FindText",
          [&] { FindFrom(*txtDocumentation_, pText, FindStart(txtDocumentation_->textCursor())); });
}

int32_t frmDocumentation::PickColor() {
  try {
    if (ui::UiServices* services = dialogs::CurrentUiServices()) return services->ChooseColor().value_or(-1);
    const QColor chosen = QColorDialog::getColor(diagram_view::ToQColor(rememberedColour_, palette()), this,
                                                 QString(), QColorDialog::DontUseNativeDialog);
    return chosen.isValid() ? ColourNumber(chosen) : -1;
  } catch (...) {
    return -1;
  }
}

void frmDocumentation::SetLanguages(const std::vector<std::string>& ids) {
  QComboBox& box = toolbar_->Languages();
  box.clear();
  for (const std::string& id : ids) box.addItem(QString::fromStdString(id));
}

int frmDocumentation::SelectedLanguage() const { return toolbar_->Languages().currentIndex(); }

void frmDocumentation::SelectLanguage(int index) { toolbar_->Languages().setCurrentIndex(index); }

// The languages box shows no flag: the default is moved by "Set Default for Display" alone.
void frmDocumentation::SetFlag(int, bool) {}

std::string frmDocumentation::Text() const { return rtf::DocumentToRtf(*txtDocumentation_->document()); }

void frmDocumentation::SetText(const std::string& text) {
  rtf::SetDocumentRtf(*txtDocumentation_->document(), text);
}

void frmDocumentation::SetEnabled(bool enabled) {
  toolbar_->setEnabled(enabled);
  txtDocumentation_->setEnabled(enabled);
}

}  // namespace VireoWidgets
