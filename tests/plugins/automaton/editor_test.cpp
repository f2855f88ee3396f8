// The robot-script editor, driven offscreen by its control names over the shipped data: the
// attribute list filled on the first showing only, the language list, the syntax check's two
// boxes without icon (compile only), Validate writing the execution engine once, a fill that
// fails and runs again, and the final-activity layout.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "automaton_test_support.h"
#include "frmMain.h"
#include "script_box.h"
#include "script_editor_fixture.h"

namespace {

// Tests the robot-script editor without its engine. Open fills the state object the engine would
// fill and builds the window over it, Activate triggers the first fill, and the tests then work
// the controls by name. The editor writes into that same state, so Stored and the data parser show
// what was saved and when, while clicks records the button answers. Open must come before
// Activate, and it may be called repeatedly, as the loops do, because it replaces both the state
// and the window.
class AutomatonEditorTest : public ScriptEditorFixture {
 protected:
  // The editor loaded over `exchange` and the shipped template, as the engine leaves it before
  // ShowForm: the template's script replaced by `script`.
  VireoAutomaton::frmMain& Open(const std::string& exchange, const std::string& script = "x = 1") {
    state.oDataParser.SetDataExchangeXMLByString(exchange);
    // The template is loaded in every case but used just when the exchange document has no
    // definition of its own, which is operation 0.
    EXPECT_TRUE(definition.load(testkit::DataPath("plugins/VireoAutomaton/DSPRobotScript.xml")));
    state.oFreeDefinition = definition.documentElement();
    const xml::Node stored = state.oDataParser.GetFreeDefinition();
    // A deep copy, so what the editor stores in the working definition does not reach the exchange
    // document.
    if (stored) state.oFreeDefinition = stored.cloneNode(true);
    // Overwrites the script the exchange document carries, so a test sees the text it passed and
    // not kStoredScript.
    state.oFreeDefinition.selectSingleNode("RobotScript/Script/EvalCode").setText(script);
    state.strPathData = testkit::DataPath("plugins/VireoAutomaton");
    state.strLogErrorPath = home.path() + "/editor";
    // The state outlives the window. A language left from an earlier Open in the same loop would
    // otherwise still be set.
    state.strLanguageId.clear();
    window = std::make_unique<VireoAutomaton::frmMain>(state, [this](int32_t b) { clicks.push_back(b); });
    window->Load();
    window->Initialize();
    // Casting to a reference throws bad_cast if the window is of another type, so a test never
    // goes on with a null pointer.
    return dynamic_cast<VireoAutomaton::frmMain&>(*window);
  }
  // Shows the editor without a modal loop, as its first activation.
  void Activate() {
    // Showing the window is what activates it. Hiding it again makes the next call a second
    // showing.
    Editor().show();
    Editor().hide();
  }
  VireoStudio::ScriptBox& Script() { return Find<VireoStudio::ScriptBox>("rtfScript"); }
  std::vector<std::string> Attributes() {
    std::vector<std::string> ids;
    QComboBox& list = Find<QComboBox>("cmbAttributes");
    for (int i = 0; i < list.count(); ++i) ids.push_back(list.itemText(i).toStdString());
    return ids;
  }
};

TEST_F(AutomatonEditorTest, TheAttributeListIsFilledOnTheFirstShowingOnly) {
  Open(automatontest::Exchange(1));
  EXPECT_TRUE(Attributes().empty()) << "the engine's Initialize leaves the filling to the first showing";
  EXPECT_TRUE(Script().PlainText().empty());
  Activate();
  // The document holds the first id as OrderNo with a space on both sides, so the fill trims it.
  const std::vector<std::string> ids{"OrderNo", "Customer"};
  EXPECT_EQ(Attributes(), ids);
  EXPECT_EQ(Find<QComboBox>("cmbAttributes").currentText().toStdString(), "OrderNo");
  EXPECT_EQ(Script().PlainText(), "x = 1");
  EXPECT_EQ(Editor().GetCaption(), " Robot Script") << "the document's language was applied";
  Activate();
  // Initializing again must not refill the list either. A second fill would append and give four
  // entries.
  window->Initialize();
  EXPECT_EQ(Attributes(), ids) << "later showings fill nothing again";
}

// A stored name without an exact match falls back to VBScript. The last case settles the letter
// case: jscript would open as JScript if case were ignored, but it opens as VBScript.
TEST_F(AutomatonEditorTest, AStoredLanguageOpensAsTheListsEntryOfExactlyThatName) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"vbscript", "VBScript"}, {"JScript", "JScript"}, {"", "VBScript"}, {"jscript", "VBScript"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Open(automatontest::Exchange(1, 5, "English", c.stored));
    Activate();
    EXPECT_EQ(Find<QComboBox>("cmbScriptLanguage").currentText().toStdString(), c.shown);
    EXPECT_EQ(Stored("RobotScript/Script/Language"), c.stored) << "the fill writes nothing";
    ASSERT_TRUE(Editor().Validate());
    // Validate stores the entry shown, so saving turns jscript into VBScript and an empty language
    // into VBScript as well.
    EXPECT_EQ(Stored("RobotScript/Script/Language"), c.shown);
  }
}

// The language and the script are saved at different moments. Choosing a language writes it
// straight into the definition, where it stays after Cancel, while the script and the description
// wait for Validate.
TEST_F(AutomatonEditorTest, ALanguageChosenAfterTheFillIsStoredAtOnceAndCancelWritesNothingElse) {
  Open(automatontest::Exchange(1));
  Activate();
  Script().SetPlainText("changed");
  Find<QComboBox>("cmbScriptLanguage").setCurrentText("JScript");
  EXPECT_EQ(Stored("RobotScript/Script/Language"), "JScript");
  Find<QPushButton>("cmdCancel").click();
  EXPECT_EQ(clicks, std::vector<int32_t>{0});
  EXPECT_EQ(Stored("RobotScript/Script/EvalCode"), "x = 1") << "Cancel stores no script";
  EXPECT_EQ(state.oDataParser.GetDescription(), "Post the order");
}

TEST_F(AutomatonEditorTest, TheSyntaxCheckCompilesOnlyAndAnswersWithoutIconUnderTheCaption) {
  const struct {
    const char* language;
    const char* caption;
    const char* success;
  } cases[] = {{"English", " Robot Script", "The script's syntax is correct."},
               {"Spanish", " Script del Robot", "La sintaxis del script es correcta."},
               {"Missing", "Robot Script", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Err.Raise 5 would stop this script at run time, so a success box proves that it was compiled
    // and not run.
    Open(automatontest::Exchange(1, 5, c.language), "x = RevuVeziz(\"OrderNo\")\r\nErr.Raise 5");
    Activate();
    // Drops anything the fill may have reported, so the three boxes counted below come from the
    // three checks.
    ui.messages.clear();
    Find<QToolButton>("cmdCheckSyntax").click();
    Find<QComboBox>("cmbScriptLanguage").setCurrentText("JScript");
    // Valid JScript that throws as soon as it runs. The language was switched one line earlier, so
    // the check must use the language chosen now and not the one the editor opened with.
    Script().SetPlainText("throw new Error(\"ran\");");
    Find<QToolButton>("cmdCheckSyntax").click();
    // The unclosed parenthesis cannot compile in any language of the list, which gives the third
    // box its error.
    Script().SetPlainText("if (x {");
    Find<QToolButton>("cmdCheckSyntax").click();
    ASSERT_EQ(ui.messages.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
      // For the language Missing there is no success text, so the box still appears but is empty
      // and carries the design caption.
      EXPECT_EQ(ui.messages[i].text, c.success) << "a script that would fail when run still passes";
      EXPECT_EQ(ui.messages[i].icon, ui::Icon::None);
      EXPECT_EQ(ui.messages[i].caption, c.caption);
      EXPECT_EQ(ui.messages[i].buttons, ui::Buttons::Ok);
    }
    const std::string& failure = ui.messages[2].text;
    EXPECT_EQ(ui.messages[2].icon, ui::Icon::None);
    EXPECT_EQ(ui.messages[2].caption, c.caption);
    EXPECT_EQ(failure.rfind("Error.\r\nNumber: ", 0), 0u) << failure;
    // Counts one line plus one for each line break. The first line and the six labelled ones,
    // Number, Desc, Column, Line, Text and Source, make 7, so a compiler text that brought its own
    // line break would raise the count.
    size_t lines = 1;
    for (size_t at = failure.find("\r\n"); at != std::string::npos; at = failure.find("\r\n", at + 2))
      ++lines;
    EXPECT_EQ(lines, 7u) << failure;
    for (const char* part : {"\r\nDesc: ", "\r\nColumn: ", "\r\nLine: ", "\r\nText: ", "\r\nSource: "})
      EXPECT_NE(failure.find(part), std::string::npos) << part;
    EXPECT_TRUE(clicks.empty());
  }
}

// The execution engine is stored trimmed, the description and the script with their outer spaces.
// The script holds markup characters to show that they survive storing.
TEST_F(AutomatonEditorTest, ValidateWritesTheTrimmedEngineIntoOneCDataSectionAndTheRestAsTyped) {
  std::string exchange = automatontest::Exchange(1);
  const std::string engine = "<ExecutionEngine><![CDATA[Engine A]]></ExecutionEngine>";
  // Empties the element, so the first Validate has to create the CDATA section and the second has
  // one to overwrite.
  exchange.replace(exchange.find(engine), engine.size(), "<ExecutionEngine/>");
  Open(exchange);
  Activate();
  Find<QLineEdit>("txtExecutionEngine").setText("  Engine B  ");
  Find<QTextEdit>("rtfDescription").setPlainText("  Post it  ");
  Script().SetPlainText("  a = \"<&>\"  ");
  ASSERT_TRUE(Editor().Validate());
  Find<QLineEdit>("txtExecutionEngine").setText("Engine C");
  ASSERT_TRUE(Editor().Validate());
  const xml::Node stored = state.oDataParser.GetExtraProperties().selectSingleNode("ExecutionEngine");
  ASSERT_EQ(stored.childNodes().size(), 1u) << "the second Validate overwrote the section";
  EXPECT_EQ(stored.firstChild().nodeName(), "#cdata-section");
  EXPECT_EQ(stored.text(), "Engine C");
  EXPECT_EQ(state.oDataParser.GetDescription(), "  Post it  ");
  EXPECT_EQ(Stored("RobotScript/Script/EvalCode"), "  a = \"<&>\"  ");
  EXPECT_TRUE(clicks.empty()) << "Validate raises no click";
}

// A fill that failed does not count as the first fill. The next showing tries again, in contrast
// to a fill that succeeded, which is not repeated.
TEST_F(AutomatonEditorTest, AFillThatFailsIsReportedUnderTheDesignCaptionAndRunsAgain) {
  std::string exchange = automatontest::Exchange(1, 5, "Missing");
  const std::string extra =
      "<ExtraProperties><ExecutionEngine><![CDATA[Engine A]]></ExecutionEngine></ExtraProperties>";
  // Leaves ExtraProperties in place but without the ExecutionEngine child that the fill reads.
  exchange.replace(exchange.find(extra), extra.size(), "<ExtraProperties/>");
  Open(exchange);
  Activate();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Robot Script");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  // The carriage return closes the number, so 910 or 912 would not pass as 91.
  EXPECT_EQ(ui.messages[0].text.rfind("Error: 91\r", 0), 0u) << ui.messages[0].text;
  EXPECT_NE(ui.messages[0].text.find(" frmMain.Form_Activate() "), std::string::npos) << ui.messages[0].text;
  xml::Document added;
  ASSERT_TRUE(added.loadXML("<ExecutionEngine>Engine B</ExecutionEngine>"));
  // Repairs the document between two showings of the same window. The new element comes from
  // another document, so a clone of it is appended.
  state.oDataParser.GetExtraProperties().appendChild(added.documentElement().cloneNode(true));
  Activate();
  EXPECT_EQ(ui.messages.size(), 1u) << "the second showing filled the editor";
  EXPECT_EQ(Find<QLineEdit>("txtExecutionEngine").text().toStdString(), "Engine B");
}

TEST_F(AutomatonEditorTest, AFinalActivityShowsTheScriptDisabledWithCancelAlone) {
  Open(automatontest::Exchange(1));
  // Called after the window is initialized and before it is shown, so the layout is already in
  // force when the first fill runs.
  window->SetActividadFinal();
  // Stays shown during the checks, because isVisible is false for the controls of a hidden window.
  // Activate would hide it again.
  Editor().show();
  std::vector<std::string> visible;
  for (const char* name :
       {"cmbScriptLanguage", "lblExecutionEngine", "txtExecutionEngine", "lblDescription", "rtfDescription",
        "cmdOk", "cmdCancel", "cmdCheckSyntax", "cmbAttributes", "rtfScript"})
    if (Find<QWidget>(name).isVisible()) visible.push_back(name);
  // The names come out in the order they are probed, so the expected list follows the loop and not
  // the layout.
  EXPECT_EQ(visible, (std::vector<std::string>{"cmdCancel", "cmdCheckSyntax", "cmbAttributes", "rtfScript"}));
  EXPECT_FALSE(Script().isEnabled());
  Find<QPushButton>("cmdCancel").click();
  EXPECT_EQ(clicks, std::vector<int32_t>{0});
  Editor().hide();
}

}  // namespace
