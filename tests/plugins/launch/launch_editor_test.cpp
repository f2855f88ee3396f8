// The external-process dispatcher's script editor, driven offscreen by its control names: what
// it fills from the exchange document and the free definition, what OK and Cancel write back,
// the syntax check's boxes, the colouring, the texts and the wizard button.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cRobot.h"
#include "frame_dialog.h"
#include "frmMain.h"
#include "kit/ScriptEditor.h"
#include "script_box.h"
#include "script_editor_fixture.h"

namespace {

// Opens the script editor offscreen, works its controls by name and compares three results: the
// button codes gathered in `clicks`, the exchange document in `state.oDataParser`, and the script
// and language in `state.oFreeDefinition`. Prepare has to run before Open, because Load and
// Initialize fill the window from the state that Prepare sets. Edits to the script, description
// and engine reach the documents on OK, while a change of language is stored at once. Message
// boxes end up in `ui.messages`, so a test can read what the user would have seen.
constexpr const char* kFixtureFolder = "plugins/script_editor";

// An exchange document of an existing dispatcher with an execution engine (or none), two
// attributes and the interface language `language`.
std::string Exchange(bool withEngine, const std::string& language = "Fixture") {
  // Without the engine the ExtraProperties element stays in place but empty, which is the state
  // the failing Validate test needs. The two attributes, Amount then Client, are what the
  // attributes box and the wizard are later checked against.
  return "<DataExchange><Definition><Operation>1</Operation><Result>0</Result>"
         "<Description><![CDATA[Old description]]></Description><Language>" +
         language +
         "</Language><Attributes><AtrId><![CDATA[Amount]]></AtrId><AtrId><![CDATA[Client]]></AtrId></"
         "Attributes>"
         "<ExtraProperties>" +
         std::string(withEngine ? "<ExecutionEngine/>" : "") +
         "</ExtraProperties></Definition></DataExchange>";
}

// A wizard that generates `script` and remembers the attributes it was given.
class FakeWizard : public kit::WizardWindow {
 public:
  // `seen` is kept by reference so that the test can read it after the wizard is gone; the string
  // must outlive the wizard.
  FakeWizard(std::string script, std::string& seen) : script_(std::move(script)), seen_(seen) {}
  void SetNodeData(const xml::Node&) override {}
  // A null node is recorded as "none", so being given nothing differs from not being called, which
  // leaves the string empty.
  void SetNodeAttSource(const xml::Node& pSource) override { seen_ = pSource ? pSource.xml() : "none"; }
  void ShowModal() override {}
  std::string EvalCode() override { return script_; }
  void Unload() override {}

 private:
  std::string script_;
  std::string& seen_;
};

// Adds to the shared fixture the two steps that bring an editor up, and the wizard's input and
// output. `wizardScript` goes into the fake wizard and `wizardSaw` comes back out of it.
class ScriptEditorTest : public ScriptEditorFixture {
 protected:
  // The state of one edit: the exchange document, the shipped free definition holding
  // `script` in `language`, the fixture's data folder.
  void Prepare(const std::string& script, const std::string& language, bool withEngine = true) {
    state.oDataParser.SetDataExchangeXMLByString(Exchange(withEngine));
    // The template is loaded again on each call, so a test that loops over cases does not carry
    // the previous case's script or language along. ASSERT_TRUE requires that Prepare return void.
    ASSERT_TRUE(definition.load(testkit::DataPath("plugins/VireoLaunch/VireoLaunch.xml")));
    state.oFreeDefinition = definition.documentElement();
    state.oFreeDefinition.selectSingleNode("RobotScript/Script/EvalCode").setText(script);
    state.oFreeDefinition.selectSingleNode("RobotScript/Script/Language").setText(language);
    state.strPathData = testkit::Fixture(kFixtureFolder);
    state.strLogErrorPath = home.path() + "/editor";
  }

  // The editor loaded and filled, as the engine leaves it before showing it.
  kit::ScriptEditor& Open(kit::EditorVariant variant = {}, bool withWizard = true) {
    // Left empty when no wizard is wanted; the editor then hides its wizard button.
    std::function<std::unique_ptr<kit::WizardWindow>()> makeWizard;
    // The lambda reads `wizardScript` when the wizard is made, not when the editor opens, so a
    // test may set the script after Open.
    if (withWizard) makeWizard = [this] { return std::make_unique<FakeWizard>(wizardScript, wizardSaw); };
    // The default variant goes through MakeLaunchEditor, so most tests exercise the plug-in's own
    // set-up. Just these three flags lead to the direct construction: a variant that sets no more
    // than, say, `successText` would take the other branch and its text would not be passed on.
    if (variant.fillOnFirstActivation || variant.attributesCombo || variant.okClosesItself)
      window = std::make_unique<kit::ScriptEditor>(
          state, std::make_unique<cRobot>(), [this](int32_t b) { clicks.push_back(b); }, makeWizard, variant);
    else
      window = MakeLaunchEditor(
          state, [this](int32_t b) { clicks.push_back(b); }, makeWizard);
    window->Load();
    // With `fillOnFirstActivation` the filling is left to the first show, so calling Initialize
    // here would hide what that variant is tested for.
    if (!variant.fillOnFirstActivation) window->Initialize();
    return Editor();
  }

  // Reads the same node that Prepare wrote, so finding the prepared value again shows that nothing
  // was stored in between.
  std::string StoredScript() const { return Stored("RobotScript/Script/EvalCode"); }
  std::string StoredLanguage() const { return Stored("RobotScript/Script/Language"); }

  std::string wizardScript;
  std::string wizardSaw;
};

// The match is case-sensitive: a stored "jscript" fits neither entry, so the box shows VBScript
// while the definition keeps "jscript" until the user picks something.
TEST_F(ScriptEditorTest, SelectsOnlyAnExactLanguageAndWritesAChangeOnlyAfterFilling) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& c :
       {Case{"jscript", "VBScript"}, Case{"JScript", "JScript"}, Case{"VBScript", "VBScript"}}) {
    Prepare("x = 1", c.stored);
    Open();
    auto& combo = Find<QComboBox>("cmbScriptLanguage");
    EXPECT_EQ(combo.currentText().toStdString(), c.shown) << c.stored;
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(StoredLanguage(), c.stored) << "nothing is written while filling";
    // In the JScript case this picks the entry already shown, so the expectation below holds there
    // without a write. The other two cases need the change to be stored straight away, with no OK.
    combo.setCurrentText("JScript");
    EXPECT_EQ(StoredLanguage(), "JScript") << c.stored;
    EXPECT_TRUE(clicks.empty());
  }
}

// OK is pressed twice with different engines. The window stays usable after the first OK, each
// press raises 1, and the second value has to take the place of the first.
TEST_F(ScriptEditorTest, FillsTheScriptDescriptionAndEngineAndOkStoresThemTrimmedOnce) {
  Prepare("MsgBox 1", "VBScript");
  Open();
  EXPECT_EQ(Find<VireoStudio::ScriptBox>("rtfScript").PlainText(), "MsgBox 1");
  EXPECT_EQ(Find<QTextEdit>("rtfDescription").toPlainText().toStdString(), "Old description");
  EXPECT_EQ(Find<QTextEdit>("rtfScript").font().family().toStdString(), "Courier New");
  // The line break, quotes and angle brackets must survive being stored in XML and read back
  // unchanged.
  Find<VireoStudio::ScriptBox>("rtfScript").SetPlainText("x = 1\r\ny = \"<b>\"");
  Find<QTextEdit>("rtfDescription").setPlainText("New & <described>");
  Find<QLineEdit>("txtExecutionEngine").setText("  wscript.exe  ");
  Find<QPushButton>("cmdOk").click();
  Find<QLineEdit>("txtExecutionEngine").setText(" cscript ");
  Find<QPushButton>("cmdOk").click();
  EXPECT_EQ(clicks, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(StoredScript(), "x = 1\r\ny = \"<b>\"");
  EXPECT_EQ(StoredLanguage(), "VBScript");
  EXPECT_EQ(state.oDataParser.GetDescription(), "New & <described>");
  // The match spans the whole element, so " cscript " has to be trimmed to "cscript" and nothing
  // of "wscript.exe" may remain in it.
  EXPECT_NE(Exchanged().find("<ExecutionEngine><![CDATA[cscript]]></ExecutionEngine>"), std::string::npos)
      << Exchanged();
}

TEST_F(ScriptEditorTest, OkWithAnEmptyScriptStoresItEmpty) {
  Prepare("MsgBox 1", "VBScript");
  Open();
  Find<VireoStudio::ScriptBox>("rtfScript").SetPlainText("");
  // Calls the save directly instead of pressing cmdOk; the same code 1 is still raised.
  Editor().SaveCode();
  EXPECT_EQ(clicks, std::vector<int32_t>{1});
  EXPECT_EQ(StoredScript(), "");
}

// Each way out must raise exactly one 0, so a route that reported twice would show up as a fourth
// entry.
TEST_F(ScriptEditorTest, CancelByButtonEscapeOrCloseRaisesZeroAndWritesNothing) {
  Prepare("MsgBox 1", "VBScript");
  Open();
  Editor().show();
  // Both snapshots are taken after Open, so that whatever filling does to the documents is not
  // counted against Cancel, and before the edits that Cancel has to discard.
  const std::string before = Exchanged();
  const std::string definitionBefore = state.oFreeDefinition.xml();
  Find<VireoStudio::ScriptBox>("rtfScript").SetPlainText("changed");
  Find<QLineEdit>("txtExecutionEngine").setText("changed");
  Find<QPushButton>("cmdCancel").click();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers the key at once, so its 0 is recorded before the close below.
  QCoreApplication::sendEvent(&Editor(), &escape);
  Editor().close();
  EXPECT_EQ(clicks, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(Exchanged(), before);
  EXPECT_EQ(state.oFreeDefinition.xml(), definitionBefore);
}

// The check must parse without executing. The second script would create a file if it were run,
// and the last expectation looks for that file.
TEST_F(ScriptEditorTest, SyntaxCheckShowsTheSevenLinesOrTheSuccessTextAndRunsNothing) {
  const std::filesystem::path made = home.path() + "/made.txt";
  struct Case {
    std::string script;
    bool passes;
  };
  // The first script leaves a string open on its second line, hence "Line: 2" and the text `y =
  // "abc` in the box. The third calls a function that this test defines nowhere and still passes,
  // since syntax alone decides.
  const Case cases[] = {
      {"x = 1\r\ny = \"abc", false},
      {"Set f = CreateObject(\"Scripting.FileSystemObject\")\r\nf.CreateTextFile(\"" + made.string() + "\")",
       true},
      {"x = RevuVeziz(\"Amount\")", true},
  };
  for (const Case& c : cases) {
    Prepare(c.script, "VBScript");
    Open();
    // The recorder lives through the whole loop; without clearing it, the second case would find
    // four boxes instead of two.
    ui.messages.clear();
    for (int i = 0; i < 2; ++i) Find<QToolButton>("cmdCheckSyntax").click();
    // Must be an ASSERT, because the lines below index the first two messages.
    ASSERT_EQ(ui.messages.size(), 2u) << c.script;
    EXPECT_EQ(ui.messages[0].text, ui.messages[1].text) << "checking twice gives the same answer";
    const ui::Message& box = ui.messages[0];
    EXPECT_EQ(box.caption, Editor().GetCaption());
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    if (c.passes) {
      EXPECT_EQ(box.text, "Fixture script is fine.");
      EXPECT_EQ(box.icon, ui::Icon::Information);
    } else {
      EXPECT_EQ(box.icon, ui::Icon::None);
      // `rfind` with position 0 can match at the very start alone, so this is a starts-with test.
      EXPECT_EQ(box.text.rfind("Error.\r\nNumber: ", 0), 0u) << box.text;
      EXPECT_NE(box.text.find("\r\nColumn: "), std::string::npos);
      EXPECT_NE(box.text.find("\r\nLine: 2\r\nText: y = \"abc\r\nSource: "), std::string::npos) << box.text;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(made));
}

// A semicolon is not valid VBScript, so a pass shows that the stored language selected the parser.
TEST_F(ScriptEditorTest, JScriptIsCheckedAsJScript) {
  Prepare("var x = 1;", "JScript");
  Open();
  Find<QToolButton>("cmdCheckSyntax").click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Fixture script is fine.");
}

TEST_F(ScriptEditorTest, ColouringKeepsTheTextAndTheCaret) {
  Prepare("If a = \"x\" Then\r\n  MsgBox 1 ' note\r\nEnd If", "VBScript");
  Open();
  auto& box = Find<VireoStudio::ScriptBox>("rtfScript");
  QTextCursor cursor = box.textCursor();
  // Counting from 0, position 12 lies between the T and the h of Then, inside a keyword that
  // colouring has to format. It is also on the first line, so the two-character line breaks of
  // PlainText do not affect the number.
  cursor.setPosition(12);
  box.setTextCursor(cursor);
  Find<QToolButton>("cmdColorizeCode").click();
  EXPECT_EQ(box.PlainText(), "If a = \"x\" Then\r\n  MsgBox 1 ' note\r\nEnd If");
  EXPECT_EQ(box.textCursor().position(), 12);
  EXPECT_TRUE(ui.messages.empty());
}

// The missing language's name is still recorded in the state, but the window keeps the texts of
// the last file that loaded rather than going back to its design texts.
TEST_F(ScriptEditorTest, TheLanguageFileRecaptionsTheWindowAndAMissingOneKeepsTheTexts) {
  Prepare("x", "VBScript");
  Open();
  EXPECT_EQ(Editor().GetCaption(), " Fixture Script");
  EXPECT_EQ(Find<QToolButton>("cmdCut").toolTip().toStdString(), "Cut it out");
  EXPECT_EQ(Find<QPushButton>("cmdOk").text().toStdString(), "Accept");
  Editor().ChangeInterfaceLanguage("Missing");
  EXPECT_EQ(state.strLanguageId, "Missing");
  EXPECT_EQ(Editor().GetCaption(), " Fixture Script");
  EXPECT_EQ(Find<QLabel>("lblScript").text().toStdString(), "The Script");
}

TEST_F(ScriptEditorTest, WithoutALanguageFileTheDesignTextsStay) {
  Prepare("x", "VBScript");
  // Has to stand between the two calls: Prepare would overwrite the language with its own exchange
  // document, and Open reads it.
  state.oDataParser.SetLanguage("Nowhere");
  Open();
  EXPECT_EQ(Editor().GetCaption(), "Robot Script");
  EXPECT_EQ(Find<QPushButton>("cmdCancel").text().toStdString(), "&Cancel");
  EXPECT_EQ(Find<QLabel>("lblExecutionEngine").text().toStdString(), "Execution Engine");
}

TEST_F(ScriptEditorTest, TheWizardsScriptReplacesTheTextAndAnEmptyOneLeavesIt) {
  for (const std::string generated : {"MsgBox \"new\"", ""}) {
    Prepare("MsgBox 1", "VBScript");
    Open();
    wizardScript = generated;
    // Cleared on each pass, or the second pass could succeed on the attributes recorded by the
    // first.
    wizardSaw.clear();
    Find<QToolButton>("cmdWizard").click();
    EXPECT_EQ(Find<VireoStudio::ScriptBox>("rtfScript").PlainText(),
              generated.empty() ? "MsgBox 1" : generated);
    // Client is the second attribute of the exchange document, so finding it shows that the
    // attribute list reached the wizard.
    EXPECT_NE(wizardSaw.find("Client"), std::string::npos) << wizardSaw;
    EXPECT_EQ(StoredScript(), "MsgBox 1") << "only OK writes";
  }
}

TEST_F(ScriptEditorTest, WithoutAWizardTheButtonIsHidden) {
  Prepare("x", "VBScript");
  Open({}, false);
  // Qt reports a child of an unshown window as not visible, so the check on cmdWizard means
  // something only once the editor is shown. The visible cmdCheckSyntax confirms that it is.
  Editor().show();
  EXPECT_FALSE(Find<QToolButton>("cmdWizard").isVisible());
  EXPECT_TRUE(Find<QToolButton>("cmdCheckSyntax").isVisible());
}

// The same lack of an engine is met in three places: filling and Validate throw to their caller,
// while the OK button turns the error into a critical box and raises no code.
TEST_F(ScriptEditorTest, AMissingExecutionEngineFailsValidateAndRaisesNoClick) {
  Prepare("x", "VBScript", false);
  // Built by hand because Open calls Initialize, whose exception has to be caught here.
  window = MakeLaunchEditor(state, [this](int32_t b) { clicks.push_back(b); }, {});
  window->Load();
  try {
    window->Initialize();
    FAIL() << "filling needs the execution engine";
  } catch (const com::ComError& e) {
    // The error's source gathers method names on its way out, innermost first: FillDataToProcess,
    // then Initialize.
    EXPECT_NE(e.source().find(" frmMain.FillDataToProcess()  frmMain.Initialize() "), std::string::npos)
        << e.source();
  }
  try {
    window->Validate();
    FAIL() << "Validate needs the execution engine";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kObjectNotSet);
    EXPECT_NE(e.source().find(" frmMain.Validate() "), std::string::npos) << e.source();
  }
  Find<QPushButton>("cmdOk").click();
  EXPECT_TRUE(clicks.empty());
  ASSERT_FALSE(ui.messages.empty());
  // Looks at the last box, so that earlier boxes would not disturb the check.
  EXPECT_EQ(ui.messages.back().icon, ui::Icon::Critical);
  EXPECT_NE(ui.messages.back().text.find(" frmMain.Validate()  frmMain.cmdOk_Click() "), std::string::npos)
      << ui.messages.back().text;
}

TEST_F(ScriptEditorTest, FinalActivityMakesTheScriptReadOnlyAndHidesOk) {
  Prepare("x", "VBScript");
  Open();
  // Shown first, as cmdOk would otherwise count as not visible whatever SetActividadFinal did.
  Editor().show();
  Editor().SetActividadFinal();
  EXPECT_TRUE(Find<QTextEdit>("rtfScript").isReadOnly());
  EXPECT_FALSE(Find<QPushButton>("cmdOk").isVisible());
}

// Turns on the three behaviours that the launch editor leaves off, together with its own success
// box, and follows them through one session: open, show, check, OK.
TEST_F(ScriptEditorTest, VariantsFillOnShowListAttributesUseTheirBoxAndCloseThemselves) {
  Prepare("x = 1", "VBScript");
  kit::EditorVariant variant;
  variant.fillOnFirstActivation = true;
  variant.attributesCombo = true;
  variant.okClosesItself = true;
  // Takes precedence over the language file's "Fixture script is fine." that the default editor
  // shows.
  variant.successText = "Syntax Code Ok !!!";
  variant.successTitle = "Checked";
  variant.successIcon = ui::Icon::None;
  Open(variant);
  EXPECT_EQ(Find<VireoStudio::ScriptBox>("rtfScript").PlainText(), "") << "not filled before it shows";
  Editor().show();
  EXPECT_EQ(Find<VireoStudio::ScriptBox>("rtfScript").PlainText(), "x = 1");
  auto& attributes = Find<QComboBox>("cmbAttributes");
  // Both attributes of the exchange document are listed in document order, with the first one
  // selected.
  EXPECT_EQ(attributes.count(), 2);
  EXPECT_EQ(attributes.currentText().toStdString(), "Amount");
  Find<QToolButton>("cmdCheckSyntax").click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Syntax Code Ok !!!");
  EXPECT_EQ(ui.messages[0].caption, "Checked");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::None);
  Find<QPushButton>("cmdOk").click();
  EXPECT_EQ(clicks, std::vector<int32_t>{1});
  // No host closes the window in this test, so `okClosesItself` must have done it after raising 1.
  EXPECT_FALSE(Editor().isVisible());
}

}  // namespace
