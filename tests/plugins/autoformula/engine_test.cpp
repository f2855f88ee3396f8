// The robot-function engine as a designer drives it: a new dispatcher starts from the shipped
// template, an existing one from its own definition; OK answers 1 with the window hidden and the
// edited fields, Cancel 0; a failing notifier leaves the result unwritten and the window up; a
// template with another root is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "autoformula_support.h"
#include "cFormEngine.h"
#include "cSkin.h"
#include "com/com_error.h"
#include "frmMain.h"

namespace {

using aftest::Click;
using aftest::Find;
using aftest::kRobot;
using aftest::Text;

// Plays the host against cFormEngine: path data and LoadForm come first, then SetData with an
// exchange document, ShowForm, and GetData for the answer. What a designer does is handed over as
// a callback before ShowForm and runs while the window is up, so values seen in the window are
// copied to locals and checked after ShowForm returns. Boxes land in ui.messages, button answers
// in notifier->clicks and created windows in opened. These belong to the fixture and outlive a
// single engine, so a test that loops over cases has to clear what it counts.
class AutoFormulaEngine : public aftest::AutoFormulaFixture {};

TEST_F(AutoFormulaEngine, HasTheTwelveContractMembersAndNoFinalActivityMode) {
  const kit::PluginPolicy policy = VireoAutoFormula::AutoFormulaPolicy();
  EXPECT_EQ(policy.members, kit::ContractMembers());
  EXPECT_FALSE(policy.Supports(kit::Member::SetActividadFinal));
  // The same name returns as a file in the refused-template test, which writes its own
  // DSPRobotFunction.xml into the data folder.
  EXPECT_EQ(policy.defaultTemplate, "DSPRobotFunction");
  EXPECT_EQ(policy.newDispatcher, kit::NewDispatcherRoad::EditorAsForEdit);
  EXPECT_EQ(policy.afterButtonClick, kit::AfterButtonClick::Hide);
}

// Operation 0 has to show the template's empty list and operation 1 the stored one, whichever
// button ends the showing. Escape and the window's close must answer exactly like Cancel: Result 0
// and one click of 0.
TEST_F(AutoFormulaEngine, NewAndExistingDispatchersShowTheEditorAndAnswerTheButton) {
  const struct {
    const char* name;
    int operation;
    const char* button;
    const char* result;
    const char* functions;
  } cases[] = {
      {"new, OK", 0, "cmdOk", "1", "<Functions/>"},
      {"new, Cancel", 0, "cmdCancel", "0", "<Functions/>"},
      {"existing, OK", 1, "cmdOk", "1", aftest::kStoredFunctions},
      {"existing, Cancel", 1, "cmdCancel", "0", aftest::kStoredFunctions},
      {"existing, Escape", 1, "Escape", "0", aftest::kStoredFunctions},
      {"existing, the window's close", 1, "close", "0", aftest::kStoredFunctions},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both lists keep growing across engines. Without clearing them, the second case would find
    // two clicks and two opened windows and fail the exact comparisons below.
    notifier->clicks.clear();
    opened.clear();
    VireoAutoFormula::cFormEngine engine;
    bool hidden = false;
    const xml::Document answer = Run(engine, Fields(c.operation), [&](QWidget& window) {
      // The key event goes straight to the window, so the case does not depend on which control
      // has the focus.
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      if (std::string(c.button) == "Escape")
        QApplication::sendEvent(&window, &escape);
      else if (std::string(c.button) == "close")
        window.close();
      else
        Click(window, c.button);
      // Read inside the callback, before ShowForm has returned, so it shows that the click itself
      // hid the window and not the end of the showing.
      hidden = !window.isVisible();
    });
    EXPECT_TRUE(hidden) << "the engine hides the window after the click";
    EXPECT_EQ(Text(answer, "/DataExchange/Definition/Result"), c.result);
    EXPECT_EQ(answer.selectSingleNode(std::string(kRobot) + "/Functions").xml(), c.functions);
    // Comparing the whole vector also proves that one action raises one notification. A close that
    // notified once for the button and once for the window would give two entries.
    EXPECT_EQ(notifier->clicks, (std::vector<int32_t>{c.result[0] == '1' ? 1 : 0}));
    EXPECT_EQ(opened, (std::vector<std::string>{"frmMain"}));
    EXPECT_EQ(engine.GetData(), engine.GetData()) << "the hidden window still serves GetData";
  }
}

// Presses OK twice in one showing to see that the second press overwrites what the first one
// wrote. The description keeps its outer spaces in both directions, while the execution engine
// loses them.
TEST_F(AutoFormulaEngine, OkWritesTheDescriptionAsTypedAndTheExecutionEngineTrimmed) {
  VireoAutoFormula::cFormEngine engine;
  std::string shownDescription;
  const xml::Document answer = Run(engine, Fields(1), [&](QWidget& window) {
    shownDescription = Find<QTextEdit>(window, "rtfDescription").toPlainText().toStdString();
    Find<QTextEdit>(window, "rtfDescription").setPlainText("  typed, not trimmed ");
    Find<QLineEdit>(window, "txtExecutionEngine").setText("  Engine A  ");
    Click(window, "cmdOk");
    // The first OK has already hidden the window, yet its controls still take text and clicks, so
    // the document ends with Engine B.
    Find<QLineEdit>(window, "txtExecutionEngine").setText(" Engine B ");
    Click(window, "cmdOk");
  });
  EXPECT_EQ(shownDescription, "  Pays the bill  ");
  EXPECT_EQ(Text(answer, "/DataExchange/Definition/Description"), "  typed, not trimmed ");
  const xml::Node executionEngine =
      answer.selectSingleNode("/DataExchange/Definition/ExtraProperties/ExecutionEngine");
  // Comparing the markup and not just the text tells replacing from appending: a second section
  // beside the first would read as Engine AEngine B.
  EXPECT_EQ(executionEngine.xml(), "<ExecutionEngine><![CDATA[Engine B]]></ExecutionEngine>")
      << "one CDATA section, its text replaced by the second OK";
  // An element the editor has no field for must come back untouched.
  EXPECT_EQ(Text(answer, "/DataExchange/FreeDefinition/Extra"), "kept");
}

// A language without texts of its own, here Klingon, leaves the window with its design texts. The
// caption tells the two apart: the English texts give it a leading space, the design caption has
// none.
TEST_F(AutoFormulaEngine, TheWindowTakesItsTextsFromTheDocumentsLanguage) {
  const struct {
    const char* language;
    const char* caption;
    const char* functions;
    const char* description;
  } cases[] = {
      {"English", " Robot Function", "&Functions >>", "Description"},
      {"Spanish", " Funci\u00f3n de Robot", "&Funciones >>", "Descripci\u00f3n"},
      {"Klingon", "Robot Function", "&Functions >>", "Description"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    std::string text = aftest::Exchange(Fields(1));
    // 28 is the length of the searched element: 10 for the opening tag, 7 for English and 11 for
    // the closing tag. If the element were not found, replace would throw out_of_range instead of
    // testing the wrong language unnoticed.
    text.replace(text.find("<Language>English</Language>"), 28,
                 std::string("<Language>") + c.language + "</Language>");
    VireoAutoFormula::cFormEngine engine;
    std::string caption, functions, description;
    OnShown([&](QWidget& window) {
      caption = window.windowTitle().toStdString();
      functions = Find<QPushButton>(window, "cmdFunctions").text().toStdString();
      description = Find<QLabel>(window, "lblDescription").text().toStdString();
      Click(window, "cmdCancel");
    });
    Prepare(engine, "VireoAutoFormula", text);
    engine.ShowForm();
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(functions, c.functions);
    EXPECT_EQ(description, c.description);
    // Asked after the showing has ended, so the engine must still know the caption that the
    // document's language gave the window.
    EXPECT_EQ(engine.GetCaption(), c.caption);
  }
}

// An unset colour must leave the palette alone, and there are two ways to be unset: an empty
// element, and a value below 0. FFFFFFFE read as a signed 32-bit number is -2, so the tab colour
// counts as not set.
TEST_F(AutoFormulaEngine, TheSkinsColoursAreAppliedOnlyWhereTheSkinSetsOne) {
  // Form and button backgrounds set; the tab background below 0 and the text colour empty.
  xml::Document dom;
  ASSERT_TRUE(dom.loadXML(
      "<Skin><FormForeColor></FormForeColor><FormBackColor>FF00</FormBackColor><TabBackColor>FFFFFFFE"
      "</TabBackColor><ButtonBackColor>FF</ButtonBackColor></Skin>"));
  auto skin = std::make_shared<cSkin>();
  skin->SetSkinXML(dom.documentElement());
  VireoAutoFormula::cFormEngine engine;
  engine.SetPathData(testkit::DataPath("plugins/VireoAutoFormula"));
  // The skin enters as the third argument of LoadForm, where the other tests that call it directly
  // pass nullptr.
  ASSERT_TRUE(engine.LoadForm(notifier, {}, skin));
  engine.SetData(aftest::Exchange(Fields(1)));
  // The application's palette is the yardstick: a colour equal to it was left alone, one that
  // differs came from the skin.
  const QPalette standard = QApplication::palette();
  QPalette window, panel, ok, functions;
  OnShown([&](QWidget& shown) {
    window = shown.palette();
    panel = Find<QFrame>(shown, "panelScript").palette();
    ok = Find<QPushButton>(shown, "cmdOk").palette();
    functions = Find<QPushButton>(shown, "cmdFunctions").palette();
    Click(shown, "cmdCancel");
  });
  engine.ShowForm();
  EXPECT_NE(window.color(QPalette::Window), standard.color(QPalette::Window));
  EXPECT_NE(ok.color(QPalette::Button), standard.color(QPalette::Button));
  // With no tab colour the panel has to follow the form's background, which the skin did change,
  // and not fall back to the standard one.
  EXPECT_EQ(panel.color(QPalette::Window), window.color(QPalette::Window)) << "no tab colour of its own";
  // The button colour reaches cmdOk but not cmdFunctions, so this button serves as the control for
  // the check on cmdOk above.
  EXPECT_EQ(functions.color(QPalette::Button), standard.color(QPalette::Button));
  EXPECT_EQ(ok.color(QPalette::ButtonText), standard.color(QPalette::ButtonText));
}

// A notifier whose ButtonClick fails.
class FailingNotifier : public DispatcherNotifier {
 public:
  void ButtonClick(int32_t) override { throw com::ComError(com::kInvalidProcedureCall, "the host fails"); }
};

// The order inside the click is what counts here: the host is notified first, and the result is
// written and the window hidden after that succeeds. When the notification throws, neither of the
// later steps may happen.
TEST_F(AutoFormulaEngine, AFailingNotifierLeavesTheResultUnwrittenAndTheWindowUp) {
  VireoAutoFormula::cFormEngine engine;
  engine.SetPathData(testkit::DataPath("plugins/VireoAutoFormula"));
  ASSERT_TRUE(engine.LoadForm(std::make_shared<FailingNotifier>(), {}, nullptr));
  engine.SetData(aftest::Exchange(Fields(1)));
  bool visibleAfterOk = false;
  OnShown([&](QWidget& window) {
    Click(window, "cmdOk");
    visibleAfterOk = window.isVisible();
    Click(window, "cmdCancel");
    // Cancel goes through the same failing notifier and cannot take the window down either, so the
    // test hides it itself to end the showing.
    window.hide();
  });
  engine.ShowForm();
  EXPECT_TRUE(visibleAfterOk);
  xml::Document answer;
  ASSERT_TRUE(answer.loadXML(engine.GetData()));
  // 5 is the value the document came in with. A result written before the notification would read
  // 1 after OK or 0 after Cancel.
  EXPECT_EQ(Text(answer, "/DataExchange/Definition/Result"), "5");
  ASSERT_EQ(ui.messages.size(), 2u) << "each failed click is reported once";
  EXPECT_NE(ui.messages[0].text.find("the host fails"), std::string::npos) << ui.messages[0].text;
  // The source names the engine's own handler, so the error was caught there and not in the
  // window.
  EXPECT_NE(ui.messages[0].text.find(" cFormEngine.ofrmMain_ButtonClick() "), std::string::npos);
}

TEST_F(AutoFormulaEngine, ATemplateWhoseRootIsNotFreeDefinitionIsRefused) {
  testkit::TempDir data;
  testkit::WriteAll(data.file("DSPRobotFunction.xml"), "<RobotScript><Functions/></RobotScript>");
  VireoAutoFormula::cFormEngine engine;
  engine.SetPathData(data.path());
  // Loading the form succeeds even over this data folder, because the template is not read before
  // SetData needs it for operation 0.
  ASSERT_TRUE(engine.LoadForm(notifier, {}, nullptr));
  try {
    engine.SetData(aftest::Exchange(Fields(0)));
    // Reached when SetData accepts the template. ADD_FAILURE records the failure without throwing,
    // so the catch below does not hide it.
    ADD_FAILURE() << "no error";
  } catch (const com::ComError& e) {
    EXPECT_NE(e.description().find("<RobotScript>"), std::string::npos) << e.description();
    EXPECT_NE(e.source().find(" cFormEngine.SetData() "), std::string::npos) << e.source();
  }
}

TEST_F(AutoFormulaEngine, AFirstFillThatFailsIsReportedAndLeavesOkDisabled) {
  aftest::ExchangeFields fields = Fields(1);
  std::string text = aftest::Exchange(fields);
  // Takes out the element the first fill reads, 18 characters long, so the fill fails after the
  // document itself was accepted.
  text.replace(text.find("<ExecutionEngine/>"), 18, "");
  VireoAutoFormula::cFormEngine engine;
  // Starts as true so that the check fails if the callback never ran.
  bool okEnabled = true;
  OnShown([&](QWidget& window) {
    okEnabled = Find<QPushButton>(window, "cmdOk").isEnabled();
    Click(window, "cmdCancel");
  });
  Prepare(engine, "VireoAutoFormula", text);
  engine.ShowForm();
  EXPECT_FALSE(okEnabled);
  ASSERT_EQ(ui.messages.size(), 1u);
  // The location grows from the inside out: the method that failed comes first, then the
  // activation that called it. The two spaces in the middle are the padding of the two names.
  EXPECT_NE(ui.messages[0].text.find(" frmMain.FillDataToProcess()  frmMain_FormActivate "),
            std::string::npos)
      << ui.messages[0].text;
  EXPECT_EQ(ui.messages[0].caption, "Robot Function");
  xml::Document answer;
  ASSERT_TRUE(answer.loadXML(engine.GetData()));
  // Cancel still works after the failed fill and writes its 0, so the designer is not stuck in a
  // window whose OK is disabled.
  EXPECT_EQ(Text(answer, "/DataExchange/Definition/Result"), "0");
}

}  // namespace
