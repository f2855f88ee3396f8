/*
 * Opens the three name dialogs on the shared fixture and checks what their buttons do to a
 * recording wizard and a recording message service. A test sets up the wizard's state, opens a
 * dialog by kind and mode, fills the required text box, clicks a button, then reads the recorded
 * calls, the message boxes and the dialog's own state. The dialogs take their texts and node name
 * at opening, so that state is set first. The recorders belong to the fixture and keep filling
 * within a test, so loops over several cases clear them between rounds.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <tuple>

#include "dialog_home.h"
#include "styler/frmLanguage.h"
#include "styler/frmStyle.h"
#include "styler/frmTemplate.h"

namespace {

using styler::NameDialog;
using styler_test::DialogHome;

// One of the three dialogs opened in a mode, and the text box it requires.
struct Opened {
  // Owns the window. The text box below is a child that Qt destroys together with it, so the raw
  // pointer is valid only as long as this one is held.
  std::unique_ptr<NameDialog> dialog;
  QLineEdit* text;
};

using Opener = std::function<Opened(DialogHome&, const std::string& mode)>;

class NameDialogs : public DialogHome {
 protected:
  Opened Language(const std::string& mode) {
    auto dialog = Open<styler::frmLanguage>(mode);
    // The box is looked up before the dialog is moved into the result, because the local pointer
    // is null after the move. The object name has to match the dialog's own spelling; findChild
    // returns null for an unknown name and the tests use the pointer unchecked.
    QLineEdit* text = dialog->findChild<QLineEdit*>("txtLanguegeId");
    return {std::move(dialog), text};
  }
  Opened Style(const std::string& mode) {
    auto dialog = Open<styler::frmStyle>(mode);
    QLineEdit* text = dialog->findChild<QLineEdit*>("txtStyle");
    return {std::move(dialog), text};
  }
  Opened Template(const std::string& mode) {
    // This dialog takes two more arguments than the others. The first, "Cover", comes back as the
    // first part of the recorded "AsignFileToTemplate[Cover|...]" call.
    auto dialog = Open<styler::frmTemplate>(mode, "Cover", "");
    QLineEdit* text = dialog->findChild<QLineEdit*>("txtFile");
    return {std::move(dialog), text};
  }
  Opened OpenKind(const std::string& kind, const std::string& mode) {
    if (kind == "frmLanguage") return Language(mode);
    if (kind == "frmStyle") return Style(mode);
    // Any kind other than the two above ends here, so a misspelt kind in a case table opens the
    // template dialog instead of failing.
    return Template(mode);
  }
  // click() emits its signal before it returns, so the effects of the handler can be checked on
  // the next line.
  static void PressOk(NameDialog& dialog) { dialog.findChild<QPushButton*>("cmdOk")->click(); }
};

// The text must reach the wizard unchanged: " fr " keeps its blanks, "O'Neil" its apostrophe, and
// three blanks count as text, not as empty input. A mode for which a dialog has no operation, such
// as DUPLICATE for a style, records no call but still closes as accepted.
TEST_F(NameDialogs, OkHandsTheTextAsTypedToTheModesOperationAndCloses) {
  struct Case {
    const char* kind;
    const char* mode;
    const char* typed;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"frmLanguage", "NEW", "fr", {"NewLanguage[fr]"}},
      {"frmLanguage", "EDIT", " fr ", {"EditLanguage[ fr ]"}},
      {"frmLanguage", "DUPLICATE", "O'Neil", {"DuplicateLanguage[O'Neil]"}},
      {"frmLanguage", "NEW", "   ", {"NewLanguage[   ]"}},
      {"frmLanguage", "ASIGN", "fr", {}},
      {"frmStyle", "NEW", "Corporate 2", {"NewStyle[Corporate 2]"}},
      {"frmStyle", "EDIT", "  ", {"EditStyle[  ]"}},
      {"frmStyle", "DUPLICATE", "x", {}},
      {"frmTemplate", "ASIGN", " Cover.docx", {"AsignFileToTemplate[Cover| Cover.docx|blank]"}},
      {"frmTemplate", "NEW", "Cover.docx", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.mode + " [" + c.typed + "]");
    // The recorder is shared by the cases; without this the second case would also see
    // "NewLanguage[fr]" from the first.
    wizard.calls.clear();
    Opened opened = OpenKind(c.kind, c.mode);
    opened.text->setText(c.typed);
    PressOk(*opened.dialog);
    EXPECT_EQ(wizard.calls, c.calls);
    EXPECT_FALSE(opened.dialog->isVisible());
    EXPECT_FALSE(opened.dialog->Cancelado());
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(NameDialogs, AnEmptyTextShowsTheEmptyInputMessageAndKeepsTheDialog) {
  const std::pair<const char*, const char*> cases[] = {
      {"frmLanguage", "Type the language name."},
      {"frmStyle", "Type the style name."},
      {"frmTemplate", "Type or choose the template's file name."},
  };
  for (const auto& [kind, message] : cases) {
    SCOPED_TRACE(kind);
    ui.messages.clear();
    // The template dialog is opened with ASIGN because that is the mode in which its OK leads to
    // an operation. The kind is compared as a std::string, since comparing two const char* would
    // compare addresses.
    Opened opened = OpenKind(kind, kind == std::string("frmTemplate") ? "ASIGN" : "NEW");
    PressOk(*opened.dialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_EQ(ui.messages[0].caption, "Documentation Styles");
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    EXPECT_TRUE(opened.dialog->isVisible());
    // The dialog counts as cancelled until an OK is accepted, so a refused OK leaves this true.
    EXPECT_TRUE(opened.dialog->Cancelado());
    EXPECT_TRUE(wizard.calls.empty());
  }
}

TEST_F(NameDialogs, EditOpensOnTheSelectedNodeNewAndDuplicateOpenEmpty) {
  wizard.nodeText = "O'Neil";
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"frmLanguage", "EDIT", "O'Neil"}, {"frmLanguage", "NEW", ""}, {"frmLanguage", "DUPLICATE", ""},
      {"frmStyle", "EDIT", "O'Neil"},    {"frmStyle", "NEW", ""},
  };
  for (const auto& [kind, mode, shown] : cases) {
    SCOPED_TRACE(std::string(kind) + " " + mode);
    // The temporary Opened lives to the end of this statement, which keeps the dialog alive while
    // its text box is read.
    EXPECT_EQ(OpenKind(kind, mode).text->text().toStdString(), shown);
  }
}

TEST_F(NameDialogs, CancelRefreshesTheWizardForLanguageAndStyleButNotForTemplate) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"frmLanguage", {"SeleccionarTreeView"}},
      {"frmStyle", {"SeleccionarTreeView"}},
      {"frmTemplate", {}},
  };
  for (const auto& [kind, calls] : cases) {
    SCOPED_TRACE(kind);
    wizard.calls.clear();
    Opened opened = OpenKind(kind, kind == std::string("frmTemplate") ? "ASIGN" : "EDIT");
    // Typed text makes the check stronger: after Cancel the recorded calls must hold the refresh
    // at most, never an operation with "typed".
    opened.text->setText("typed");
    opened.dialog->findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_EQ(wizard.calls, calls);
    EXPECT_FALSE(opened.dialog->isVisible());
    EXPECT_TRUE(opened.dialog->Cancelado());
  }
}

// Texts come from the wizard's own language files, section by dialog; without a file for the
// current language the design captions stay and the messages are empty.
TEST_F(NameDialogs, TextsComeFromTheWizardsLanguageFileElseTheDesignCaptionsStay) {
  struct Case {
    const char* kind;
    const char* control;
    const char* spanish;
    const char* design;
  };
  const Case cases[] = {
      {"frmLanguage", "lbLanguageName", "Nombre del idioma:", "Language Name:"},
      {"frmLanguage", "cmdOk", "Aceptar", "Ok"},
      {"frmStyle", "lbStyleName", "Nombre del estilo:", "Style Name:"},
      {"frmStyle", "cmdCancel", "Cancelar", "Cancel"},
      {"frmTemplate", "lbWordFile", "Archivo de Word", "Word File"},
      {"frmTemplate", "chkModel", "Desde el modelo ...", "From Model ..."},
  };
  const std::map<std::string, std::pair<std::string, std::string>> captions = {
      {"frmLanguage", {" Idioma", " Language"}},
      {"frmStyle", {" Estilo", " Style"}},
      {"frmTemplate", {" Plantilla", " Template"}},
  };
  cCustomize().SetCurrentLanguage("Spanish");
  testkit::TempDir noLanguages;
  for (const bool withFile : {true, false}) {
    // Set before the dialogs are opened, as their texts are expected right after opening. The
    // second round points to an empty folder, where no Spanish file can be found.
    wizard.languagesPath = withFile ? WIZARD_LANGUAGES : noLanguages.path();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + "." + c.control + (withFile ? " with file" : " without"));
      Opened opened = OpenKind(c.kind, "ASIGN");
      const QWidget* control = opened.dialog->findChild<QWidget*>(c.control);
      ASSERT_NE(control, nullptr);
      // The controls are labels, buttons and a check box, which have no common text() method; the
      // Qt property "text" reads them alike.
      EXPECT_EQ(control->property("text").toString().toStdString(), withFile ? c.spanish : c.design);
      const auto& [spanish, design] = captions.at(c.kind);
      EXPECT_EQ(opened.dialog->windowTitle().toStdString(), withFile ? spanish : design);
      EXPECT_EQ(opened.dialog->MsgTitle(), withFile ? "Estilos de documentación" : "");
      EXPECT_EQ(opened.dialog->MsgEmpty().empty(), !withFile);
    }
  }
}

// A failing operation is shown in the critical box with the error's own source and passed on
// with the handler's location; the dialog stays open and the program goes on.
TEST_F(NameDialogs, AFailingOperationIsShownAndLoggedAndTheDialogStays) {
  wizard.failure = com::ComError(5, "Invalid procedure call", "Wizard.NewLanguage");
  Opened opened = Language("NEW");
  opened.text->setText("fr");
  PressOk(*opened.dialog);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  // The error box carries the dialog's window title, here the design caption, and not the
  // "Documentation Styles" title of the empty-input message.
  EXPECT_EQ(ui.messages[0].caption, " Language");
  EXPECT_EQ(ui.messages[0].text, "Error.\nDesc: Invalid procedure call\nSource: Wizard.NewLanguage");
  EXPECT_EQ(logged, (std::vector<std::string>{"Wizard.NewLanguage frmLanguage.cmdOk_Click() "}));
  EXPECT_TRUE(opened.dialog->isVisible());

  wizard.failure = com::ComError(5, "Invalid procedure call", "Wizard.SeleccionarTreeView");
  // The assignment replaces the first dialog and destroys it, so the old text pointer goes with
  // it.
  opened = Style("NEW");
  logged.clear();
  opened.dialog->findChild<QPushButton*>("cmdCancel")->click();
  EXPECT_EQ(logged, (std::vector<std::string>{"Wizard.SeleccionarTreeView frmStyle.cmdCancel_Click() "}));
  // Unlike a failed OK, a failed refresh on Cancel does not hold the dialog open.
  EXPECT_FALSE(opened.dialog->isVisible());
}

}  // namespace
