/*
 * Connects a rich text box and its toolbar to a DescriptionEditor, which holds the texts of the
 * element in its languages. The constructor builds and connects the controls, but the editor is
 * created at the first showing, because the caller sets oDocumentation and oLanguages in between.
 * From then on, changes of language and text go to the editor, and OK takes the finished element
 * from it. Until the editor exists, those change signals are dropped and direct calls that need it
 * raise an error.
 */
#include "frmDocumentation.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <string>

#include "com/com_error.h"
#include "documentation_commands.h"
#include "documentation_toolbar.h"
#include "flag_scope.h"
#include "qt/dialogs/dialog_controls.h"
#include "toolbar_description_controls.h"

namespace VireoWidgets {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;
using model::FlagScope;

// The size from which BuildControls derives its positions. At a height of 440 the toolbar ends at
// 50, the panel runs from 52 to 406 and the buttons from 410 to 435.
constexpr QSize kClient(800, 440);

// The name of a language in the interface language, as the common controls' texts give it
// ("Language" and the id); the id where they give none.
std::string LanguageName(const std::string& pLanguageId) {
  const ui::FrameLook& look = dialogs::FrameDialog::Look();
  // Both the text source and its answer may be absent; either way the id itself is returned. For
  // an id "EN" the key would be "LanguageEN".
  const std::optional<lang::WindowTexts> texts = look.texts ? look.texts("CommonControls") : std::nullopt;
  const std::string key = "Language" + pLanguageId;
  return texts && texts->Has(key) ? texts->Text(key) : pLanguageId;
}

}  // namespace

frmDocumentation::frmDocumentation(QWidget* pParent)
    : FrameDialog("frmDocumentation", "Documentation", kClient, pParent) {
  // Covers the whole construction, so that changes made to the toolbar meanwhile do not count as
  // clicks of the user.
  const FlagScope busy(bBusy);
  BuildControls();
  Connect();
  Form_Load();
}

// Defined here, where ToolbarDescriptionControls is a complete type, as its unique_ptr requires.
// Members go in reverse order of declaration, so editor_ is destroyed before the controls_ it
// works on.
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
  // The document's default font applies to text that brings no font of its own.
  txtDocumentation_->document()->setDefaultFont(text);
  const int buttons = kClient.height() - 30;
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(kClient.width() - 176, buttons, 85, 25));
  cmdOk_->setText("&Ok");
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(kClient.width() - 89, buttons, 85, 25));
  cmdCancel_->setText("&Cancel");
  // Enter in the toolbar's boxes belongs to them, never to a button of the dialog.
  for (QPushButton* button : {cmdOk_, cmdCancel_}) button->setAutoDefault(false);
  controls_ =
      std::make_unique<ToolbarDescriptionControls>(*toolbar_, *txtDocumentation_, nullptr, LanguageName);
  // The callback looks the editor up at each call, because none exists yet when the commands are
  // created.
  commands_ = new DocumentationCommands(*toolbar_, *txtDocumentation_, bBusy,
                                        [this] { Editor().SetDefaultForDisplay(); });
}

// Needs the controls and commands_ from BuildControls. The tests of editor_ drop signals that come
// before LoadLanguages has created it.
void frmDocumentation::Connect() {
  commands_->Connect(
      [this](const char* routine, const std::function<void()>& body) { Reporting(routine, true, body); });
  connect(&toolbar_->Languages(), &QComboBox::currentIndexChanged, this, [this] {
    if (editor_) Reporting("ToolbarDocumentation_CtlClick", true, [&] { editor_->LanguageChanged(); });
  });
  connect(txtDocumentation_, &QTextEdit::textChanged, this, [this] {
    if (editor_) Reporting("txtDocumentation_Change", true, [&] { editor_->TextChanged(); });
  });
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
}

void frmDocumentation::LoadData() {
  // Filling the font box changes its selection, which must not be taken for a choice of the user.
  const FlagScope busy(bBusy);
  toolbar_->FillFonts();
}

std::vector<TextItem> frmDocumentation::TextItems() {
  std::vector<TextItem> items = {{TextKind::Text, "cmdOk"}, {TextKind::Text, "cmdCancel"}};
  // CaptionIds returns its list by value and the loop keeps that list alive, so the ids can be
  // moved out of it.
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

// Nothing is refused here: the call either answers true or raises. If the editor was never
// created, Editor() raises before oDocumentation is assigned.
bool frmDocumentation::CheckAndWrite() {
  oDocumentation = Editor().Accept();
  return true;
}

void frmDocumentation::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  // The first showing fills the languages in; later ones find them there.
  if (!editor_) Reporting("Form_Activate", true, [&] { LoadLanguages(); });
}

// Turns use before the first showing into an "object not set" error instead of a null dereference.
model::DescriptionEditor& frmDocumentation::Editor() const {
  if (!editor_) com::Raise(com::kObjectNotSet);
  return *editor_;
}

// Like the two setters below, this works only once the first showing has created the editor.
void frmDocumentation::ClearDefaultLanguage() { Editor().ClearDefaultLanguage(); }

void frmDocumentation::SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
  Editor().SetDescriptionInLanguage(pLang, pDescription);
}

void frmDocumentation::SetLanguageAsDefault(const std::string& pLang) {
  Editor().SetLanguageAsDefault(pLang);
}

// Reads oDocumentation and oLanguages once, so both must be set before the first showing; a node
// assigned later does not reach the editor.
void frmDocumentation::LoadLanguages() {
  Raising("LoadLanguages", [&] {
    editor_ = std::make_unique<model::DescriptionEditor>(
        "frmDocumentation", *controls_, oDocumentation, oLanguages, ".",
        model::DescriptionEditor::DefaultOnSave::DisplayStored);
    // From here on the member refers to the editor's element, so a caller reading it sees the
    // edits.
    oDocumentation = editor_->Element();
    editor_->Load();
    // Comes last, so that the tools reflect the text that has just been loaded.
    commands_->UpdateToolStates();
  });
}

}  // namespace VireoWidgets
