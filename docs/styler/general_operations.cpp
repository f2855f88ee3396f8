// The wizard window's store and template operations, and how their outcomes reach the user.
#include <QTreeWidget>
#include <exception>
#include <memory>

#include "FieldPalette.h"
#include "TemplateFiles.h"
#include "com/com_error.h"
#include "dialog_settings.h"
#include "frame_errors.h"
#include "frmGeneral.h"
#include "frmLanguage.h"
#include "frmStyle.h"
#include "frmTemplate.h"
#include "lang/LanguageCatalog.h"
#include "ui/ui_services.h"

namespace styler {

namespace {

// Strips blanks and tabs only: "  ab " has its first other character at 2 and its last at 3, so
// substr(2, 2) gives "ab". A text of nothing but blanks returns early as empty, before the second
// search. The operations below use it to build the key of the node to select after a reload.
std::string Trim(const std::string& pText) {
  const auto first = pText.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return pText.substr(first, pText.find_last_not_of(" \t") - first + 1);
}

// The box of a refusal: the two "exists" notices inform, the two invalid names are critical,
// the rest warn.
ui::Icon RefusalIcon(const std::string& pKey) {
  if (pKey == "MsgNewLanguageExist" || pKey == "MsgNewStyleExit") return ui::Icon::Information;
  if (pKey == "MsgLanguageNameInvalid" || pKey == "MsgStyleNameInvalid") return ui::Icon::Critical;
  return ui::Icon::Warning;
}

}  // namespace

// Empty while the window has no store, so a caller can ask before one is set.
std::string frmGeneral::TemplatesPath() const {
  return store_ ? store_->paths().TemplatesPath : std::string();
}

std::string frmGeneral::LanguagesPath() const {
  return store_ ? store_->paths().LanguagesPath : std::string();
}

// Done and Cancelled stay silent; only a refusal carries a message key to look up. Callers can
// therefore pass every outcome here first and test for Done afterwards.
void frmGeneral::Show(const Outcome& pOutcome) const {
  if (pOutcome.kind != Outcome::Refused) return;
  ui::Message message;
  message.icon = RefusalIcon(pOutcome.messageKey);
  message.caption = Message("MsgTitle");
  message.text = Message(pOutcome.messageKey);
  ui_.ShowMessage(message);
}

// Any answer but Ok counts as no. The edit and delete operations hand this to the store as a
// callback, so the store decides when the question comes.
bool frmGeneral::Confirm(const std::string& pMessageKey) const {
  ui::Message question;
  question.icon = ui::Icon::Question;
  question.buttons = ui::Buttons::OkCancel;
  question.caption = Message("MsgTitle");
  question.text = Message(pMessageKey);
  return ui_.ShowMessage(question) == ui::Answer::Ok;
}

// Titled with the window's own caption, not with "MsgTitle" as the refusals and questions are.
void frmGeneral::ErrorBox(const com::ComError& pError) const {
  ui::Message box;
  box.icon = ui::Icon::Critical;
  box.caption = windowTitle().toStdString();
  box.text = "Error.\r\nDesc: " + pError.description() + "\r\nSource: " + pError.source();
  ui_.ShowMessage(box);
}

// Runs the body of an operation and ends its errors here: the routine's location is added to the
// source and the box is shown, so the caller continues normally. An exception that is neither a
// ComError nor a std::exception still passes through.
void frmGeneral::Trapped(const char* pRoutine, const std::function<void()>& pBody) const {
  const std::string location = dialogs::Location(objectName().toStdString(), pRoutine);
  try {
    pBody();
  } catch (const com::ComError& e) {
    ErrorBox(com::ComError(e.number(), e.description(), e.source() + location));
  } catch (const std::exception& e) {
    // Other exceptions are first turned into a ComError, so both branches show the same
    // description and source layout.
    const com::ComError error = com::ToComError(e);
    ErrorBox(com::ComError(error.number(), error.description(), error.source() + location));
  }
}

// Splits the selected key at its first slash: "ES/Letter" gives {"ES", "Letter"}, while the key of
// a language, "ES", gives {"ES", ""}.
std::pair<std::string, std::string> frmGeneral::SelectedStyle() const {
  const std::string key = SelectedNodeKey();
  const auto slash = key.find('/');
  if (slash == std::string::npos) return {key, {}};
  return {key.substr(0, slash), key.substr(slash + 1)};
}

// Builds the dialog the request names and runs it modally; an unknown form name opens nothing.
// While exec runs, the dialog's OK calls back into this window's operations, and the pointer
// destroys the dialog on return.
void frmGeneral::RunDialog(const DialogRequest& pRequest) {
  std::unique_ptr<dialogs::FrameDialog> dialog;
  if (pRequest.form == "frmLanguage")
    dialog = std::make_unique<frmLanguage>(*this, &ui_, pRequest.modeForm, this);
  if (pRequest.form == "frmStyle") dialog = std::make_unique<frmStyle>(*this, &ui_, pRequest.modeForm, this);
  if (pRequest.form == "frmTemplate") {
    dialog = std::make_unique<frmTemplate>(*this, &ui_, pRequest.modeForm, pRequest.templateName,
                                           pRequest.templateFile, this);
  }
  if (dialog) dialog->exec();
}

void frmGeneral::NewLanguage(const std::string& pLanguageId) {
  Trapped("NewLanguage", [&] {
    const Outcome outcome = store_->NewLanguage(pLanguageId);
    Show(outcome);
    // After a refusal the tree keeps its nodes and its selection.
    if (outcome.kind != Outcome::Done) return;
    LoadTreeStyles();
    // The store saves the trimmed id, so the node has to be looked up by the trimmed name too.
    SelectNode(Trim(pLanguageId));
  });
}

void frmGeneral::EditLanguage(const std::string& pNewLanguageId) {
  Trapped("EditLanguage", [&] {
    // The old id is read from the selection here, before the reload below replaces the tree's
    // contents.
    const Outcome outcome = store_->EditLanguage(SelectedNodeKey(), pNewLanguageId,
                                                 [this](const std::string& pKey) { return Confirm(pKey); });
    Show(outcome);
    if (outcome.kind != Outcome::Done) return;
    LoadTreeStyles();
    SelectNode(Trim(pNewLanguageId));
  });
}

void frmGeneral::DeleteLanguage() {
  Trapped("DeleteLanguage", [&] {
    const Outcome outcome =
        store_->DeleteLanguage(SelectedNodeKey(), [this](const std::string& pKey) { return Confirm(pKey); });
    Show(outcome);
    if (outcome.kind != Outcome::Done) return;
    LoadTreeStyles();
    LimpiarListV();
    // The deleted node cannot be selected again, so the first language is. The click handler is
    // then called by hand, also for an empty tree, to bring the list in line.
    if (TreeStyles->topLevelItemCount() > 0) TreeStyles->setCurrentItem(TreeStyles->topLevelItem(0));
    TreeStyles_NodeClick();
  });
}

// Runs under dialogs::Raising rather than Trapped, so its errors do not go through this window's
// ErrorBox handling.
void frmGeneral::DuplicateLanguage(const std::string& pLanguageTo) {
  dialogs::Raising(dialogs::Location(objectName().toStdString(), "DuplicateLanguage"), [&] {
    // Kept before the reload, so that the selection returns to the source language and not to the
    // copy.
    const std::string source = SelectedNodeKey();
    const Outcome outcome = store_->DuplicateLanguage(SelectedNodeText(), pLanguageTo);
    Show(outcome);
    if (outcome.kind != Outcome::Done) return;
    LoadTreeStyles();
    SelectNode(source);
  });
}

void frmGeneral::NewStyle(const std::string& pStyleName) {
  Trapped("NewStyle", [&] {
    // The selected key serves as the language id and, after the reload, as the first half of the
    // new node's key: "ES" and " Letter " select "ES/Letter".
    const std::string language = SelectedNodeKey();
    const Outcome outcome = store_->NewStyle(language, pStyleName);
    Show(outcome);
    if (outcome.kind != Outcome::Done) return;
    LoadTreeStyles();
    SelectNode(language + "/" + Trim(pStyleName));
  });
}

void frmGeneral::EditStyle(const std::string& pNewStyle) {
  Trapped("EditStyle", [&] {
    // Both ids are copies taken before the reload; the language half is needed again to select the
    // renamed style.
    const auto [language, styleId] = SelectedStyle();
    const Outcome outcome = store_->EditStyle(language, styleId, pNewStyle,
                                              [this](const std::string& pKey) { return Confirm(pKey); });
    Show(outcome);
    if (outcome.kind != Outcome::Done) return;
    LoadTreeStyles();
    SelectNode(language + "/" + Trim(pNewStyle));
  });
}

void frmGeneral::DeleteStyle() {
  Trapped("DeleteStyle", [&] {
    const auto [language, styleId] = SelectedStyle();
    const Outcome outcome =
        store_->DeleteStyle(language, styleId, [this](const std::string& pKey) { return Confirm(pKey); });
    Show(outcome);
    if (outcome.kind != Outcome::Done) return;
    LoadTreeStyles();
    // The style's node is gone, so its language takes the selection.
    SelectNode(language);
  });
}

// Fills the palette from the store's function definitions, with captions in the current language.
// The catalogue lives for this call only. False makes the callers refuse with "MsgLoadWord" before
// they touch a template file. Needs a store.
bool frmGeneral::LoadWord() {
  LanguageCatalog texts;
  texts.LoadLanguage(currentLanguage_, LanguagesPath());
  return palette_->LoadWord(store_->FunctionDefinitions().documentElement(), texts,
                            prefs::MissingText(currentLanguage_),
                            store_->paths().DocumentationPath + "/Icons");
}

void frmGeneral::AsignFileToTemplate(const std::string& pTemplateName, const std::string& pTemplateFile,
                                     bool pTemplateModel) {
  Trapped("AsignFileToTemplate", [&] {
    if (!LoadWord()) return Show(Outcome::refused("MsgLoadWord"));
    const auto [language, styleId] = SelectedStyle();
    const Outcome outcome =
        files_->AsignFileToTemplate(language, styleId, pTemplateName, pTemplateFile, pTemplateModel);
    Show(outcome);
    // The row's key is the style's key plus the template name, such as "ES/Letter/Invoice". The
    // refresh and the selection follow a refusal as well, so the list shows the current state in
    // either case.
    const std::string rowKey = SelectedNodeKey() + "/" + pTemplateName;
    TreeStyles_NodeClick();
    list_->Select(rowKey);
  });
}

void frmGeneral::EditTemplateFile() {
  Trapped("EditTemplateFile", [&] {
    const std::optional<ListRow> row = ObtenerItemSeleccionado();
    // Without a selected row the call ends silently, before the palette is loaded.
    if (!row) return;
    if (!LoadWord()) return Show(Outcome::refused("MsgLoadWord"));
    const auto [language, styleId] = SelectedStyle();
    Show(files_->EditTemplateFile(language, styleId, row->file));
    // Reached after a refusal too, since the outcome is only shown and not tested.
    EnabledButtons();
  });
}

}  // namespace styler
