// The process-return dispatcher's script editor, driven offscreen by its control names over the
// shipped data: its fixed success box in every language, the failure box, the public syntax
// check, OK closing the window itself, the wizard button with a wizard that is cancelled or
// finished, and the skin's colours.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "cSkin.h"
#include "dialog_ui.h"
#include "frmMain.h"
#include "fs/files.h"
#include "return_test_support.h"
#include "script_box.h"
#include "script_editor_fixture.h"

namespace {

// Opens the editor over the inherited state, definition, window, message boxes and click list, and
// adds a wizard that only counts its showings and ends with a given script. Open may be called
// several times in one test.
class ReturnEditorTest : public ScriptEditorFixture {
 protected:
  void TearDown() override {
    // The listener set by a test captures the fixture, so it is removed before the base class
    // takes the rest down.
    dialogs::SetModalWindowListener({});
    ScriptEditorFixture::TearDown();
  }
  // The editor loaded and filled over the shipped template holding `script`, for a document in
  // `language`, as the engine leaves it; its wizard button runs a wizard ending with `wizardScript`.
  VireoReturn::frmMain& Open(const std::string& script, const std::string& language = "English",
                             const std::string& wizardScript = "") {
    state.oDataParser.SetDataExchangeXMLByString(returntest::Exchange(1, 0, language));
    EXPECT_TRUE(definition.load(testkit::DataPath("plugins/VireoReturn/DSPITPRETScript.xml")));
    // The state refers to the root of the loaded document, so the script set on the next line
    // lands in the same tree that the editor reads and stores to.
    state.oFreeDefinition = definition.documentElement();
    state.oFreeDefinition.selectSingleNode("RobotScript/Script/EvalCode").setText(script);
    state.strPathData = testkit::DataPath("plugins/VireoReturn");
    state.strLogErrorPath = home.path() + "/editor";
    // Repeated calls use the same state, and clearing the id keeps the language of an earlier
    // round from carrying over.
    state.strLanguageId.clear();
    // The new window is fully built before the assignment destroys the old one. The wizard
    // callback holds the script by value because it runs on a button press, long after Open has
    // returned and its arguments are gone.
    window = std::make_unique<VireoReturn::frmMain>(
        state, [this](int32_t b) { clicks.push_back(b); },
        [this, wizardScript] {
          return std::make_unique<returntest::FakeWizard>(wizardScript, &wizardShown);
        });
    window->Load();
    window->Initialize();
    // The window is held through a base type. The cast to a reference throws if it is not the
    // expected form, so a null never reaches a test.
    return dynamic_cast<VireoReturn::frmMain&>(*window);
  }
  VireoStudio::ScriptBox& Script() { return Find<VireoStudio::ScriptBox>("rtfScript"); }
  // Colouring shows up as a style in the document's HTML, while text set plainly has none, so this
  // tells whether the colouring has run since the last edit.
  bool Coloured() { return Script().document()->toHtml().contains("color:"); }

  int wizardShown = 0;
};

TEST_F(ReturnEditorTest, TheSuccessBoxIsFixedInEveryLanguageAndTheFailureBoxCarriesTheCaption) {
  const struct {
    const char* language;
    // The leading space belongs to the first two captions and is absent from the third, so a
    // trimmed caption would fail.
    const char* caption;
  } cases[] = {{"English", " Robot Script"}, {"Spanish", " Script del Robot"}, {"Missing", "Robot Script"}};
  for (const auto& c : cases) {
    Open("ReturnTo \"A\"", c.language);
    EXPECT_EQ(Editor().GetCaption(), c.caption);
    // The boxes are read by position below, so those of an earlier round must go first: index 0 is
    // the passing check and index 1 the failing one.
    ui.messages.clear();
    Find<QToolButton>("cmdCheckSyntax").click();
    // The string on the second line is never closed, which makes the check fail.
    Script().SetPlainText("x = 1\r\ny = \"abc");
    Find<QToolButton>("cmdCheckSyntax").click();
    ASSERT_EQ(ui.messages.size(), 2u) << c.language;
    EXPECT_EQ(ui.messages[0].text, "Syntax Code Ok !!!");
    EXPECT_EQ(ui.messages[0].caption, "Korvan External Process");
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(ui.messages[1].caption, c.caption);
    EXPECT_EQ(ui.messages[1].icon, ui::Icon::None);
    EXPECT_EQ(ui.messages[1].buttons, ui::Buttons::Ok);
    // Only the start of the text is compared, since the number and the details after it depend on
    // the error.
    EXPECT_EQ(ui.messages[1].text.rfind("Error.\r\nNumber: ", 0), 0u) << ui.messages[1].text;
  }
  for (const char* language : {"English", "Spanish"}) {
    const std::string text =
        fs::ReadFile(testkit::DataPath(std::string("plugins/VireoReturn/languages/") + language + ".lng"))
            .value_or("");
    // The shipped language files have no entry for the success text, which fits a box that reads
    // the same in each language.
    EXPECT_EQ(text.find("MsgScriptOk"), std::string::npos) << language;
  }
}

TEST_F(ReturnEditorTest, ThePublicSyntaxCheckAnswersTheBoxesText) {
  VireoReturn::frmMain& editor = Open("x = RevuVeziz(\"OrderNo\")");
  // The starting value makes any write by a passing check visible.
  std::string error = "kept";
  EXPECT_TRUE(editor.EvalCode(error));
  EXPECT_EQ(error, "kept") << "a passing check leaves the text as it was";
  Script().SetPlainText("If x Then");
  EXPECT_FALSE(editor.EvalCode(error));
  ui.messages.clear();
  Find<QToolButton>("cmdCheckSyntax").click();
  ASSERT_EQ(ui.messages.size(), 1u);
  // The button has to show the very text that the public check handed back, so the two cannot
  // drift apart.
  EXPECT_EQ(ui.messages[0].text, error);
  EXPECT_TRUE(ui.messages.size() == 1 && clicks.empty()) << "checking raises no click";
}

TEST_F(ReturnEditorTest, OkStoresRaisesOneClickAndClosesTheWindowItself) {
  Open("ReturnTo \"A\"");
  // ShowModal does not return until the window closes, so the edit and the click have to come from
  // the listener. If OK left the window open, the test would hang here.
  dialogs::SetModalWindowListener([this](QWidget&) {
    Script().SetPlainText("ReturnTo \"B\"");
    Find<QPushButton>("cmdOk").click();
  });
  window->ShowModal();
  EXPECT_EQ(clicks, std::vector<int32_t>{1});
  EXPECT_FALSE(Editor().isVisible());
  // The stored text is the edited one and not the one loaded, so OK takes it from the box at the
  // moment of the click.
  EXPECT_EQ(Stored("RobotScript/Script/EvalCode"), "ReturnTo \"B\"");
  EXPECT_EQ(Stored("RobotScript/Script/Language"), "VBScript");
}

TEST_F(ReturnEditorTest, TheWizardButtonKeepsTheEditOnCancelAndTakesAFinishedWizardsScript) {
  const struct {
    const char* wizardScript;
    // An empty wizard script stands for a cancelled wizard, after which the hand edit must remain.
    // Any other text stands for a finished one and replaces the edit.
    const char* shown;
  } cases[] = {{"", "Hand = \"edit\""}, {"ReturnTo \"edited summary\"", "ReturnTo \"edited summary\""}};
  for (const auto& c : cases) {
    wizardShown = 0;
    Open("ReturnTo \"A\"", "English", c.wizardScript);
    Script().SetPlainText("Hand = \"edit\"");
    // The plain edit removes the colours, so finding them after the click proves that the wizard
    // button's path put them back.
    ASSERT_FALSE(Coloured());
    Find<QToolButton>("cmdWizard").click();
    EXPECT_EQ(wizardShown, 1);
    EXPECT_EQ(Script().PlainText(), c.shown) << c.wizardScript;
    EXPECT_TRUE(Coloured()) << "coloured again either way";
    EXPECT_EQ(Stored("RobotScript/Script/EvalCode"), "ReturnTo \"A\"") << "nothing stored before OK";
    EXPECT_EQ(Find<QTextEdit>("rtfDescription").toPlainText().toStdString(), "Return to the caller");
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(ReturnEditorTest, ASkinAppliesExactlyTheColoursItSetsAndNoSkinKeepsThem) {
  Open("x");
  // Palettes are returned by value, so those taken here are snapshots that stay as they were when
  // the skin changes the widgets.
  const auto palette = [&](const char* name) { return Editor().findChild<QWidget*>(name)->palette(); };
  // This local hides the fixture's window member for the rest of the test, so the form is reached
  // through Editor().
  const QPalette window = Editor().palette();
  const QPalette panel = palette("panelScript"), label = palette("lblScript"), ok = palette("cmdOk"),
                 toolBar = palette("panelToolBar"), cut = palette("cmdCut");
  // A null skin is a valid argument and must leave the palettes untouched.
  Editor().ChangeSettings(nullptr);
  EXPECT_EQ(Editor().palette(), window);
  EXPECT_EQ(palette("cmdOk"), ok);

  // The form and button backgrounds and the tool-bar text are set; the tab and tool-bar
  // backgrounds are below 0 and the text colour is empty.
  xml::Document dom;
  // As signed 32-bit numbers FFFFFFFE is -2 and 80000000 is the lowest value, so both count as not
  // set, while FF00, FF and FF0000 are positive and apply.
  ASSERT_TRUE(dom.loadXML(
      "<Skin><FormForeColor></FormForeColor><FormBackColor>FF00</FormBackColor><TabBackColor>FFFFFFFE</"
      "TabBackColor><ButtonBackColor>FF</ButtonBackColor><ToolbarBackColor>80000000</ToolbarBackColor>"
      "<ToolbarForeColor>FF0000</ToolbarForeColor></Skin>"));
  auto skin = std::make_shared<cSkin>();
  skin->SetSkinXML(dom.documentElement());
  Editor().ChangeSettings(skin);
  // The checks ask whether a colour changed and not which colour it became, so they do not depend
  // on the byte order of the skin's values.
  EXPECT_NE(Editor().palette().color(QPalette::Window), window.color(QPalette::Window));
  EXPECT_EQ(palette("panelScript").color(QPalette::Window), panel.color(QPalette::Window));
  EXPECT_EQ(palette("lblScript").color(QPalette::Window), label.color(QPalette::Window));
  EXPECT_EQ(palette("lblScript").color(QPalette::WindowText), label.color(QPalette::WindowText));
  EXPECT_NE(palette("cmdOk").color(QPalette::Button), ok.color(QPalette::Button));
  // The skin gives buttons a background but no text colour, so the text has to stay.
  EXPECT_EQ(palette("cmdOk").color(QPalette::ButtonText), ok.color(QPalette::ButtonText));
  EXPECT_EQ(palette("panelToolBar").color(QPalette::Window), toolBar.color(QPalette::Window));
  // A tool-bar button follows the tool-bar colours: the button background set for cmdOk does not
  // reach it, and only its text changes.
  EXPECT_EQ(palette("cmdCut").color(QPalette::Button), cut.color(QPalette::Button));
  EXPECT_NE(palette("cmdCut").color(QPalette::ButtonText), cut.color(QPalette::ButtonText));
}

}  // namespace
