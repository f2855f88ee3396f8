// The process-return plug-in's engine in this process, driven as the designer drives it: its
// switches, the final-activity layout of an existing dispatcher, OK and Cancel through the real
// editor, the button relay, and a new dispatcher's road through a wizard that finishes or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "plugin_engine_fixture.h"
#include "return_test_support.h"
#include "script_box.h"
#include "testkit.h"

namespace {

using kit::Member;
using returntest::Exchange;

// What the process-return tests share on top of the plug-in fixture. A policy from WithWizard
// refers back to this object, so an engine that holds one must not outlive it; the tests keep
// their engines as locals.
class ReturnEngine : public plugintest::PluginEngineFixture {
 protected:
  // Hides the base overload and calls it with the library name filled in, so a test passes just
  // the engine and its exchange document.
  void Prepare(kit::PluginEngine& engine, const std::string& data) {
    PluginEngineFixture::Prepare(engine, "VireoReturn", data);
  }
  // The policy with a wizard that ends with `script`.
  kit::PluginPolicy WithWizard(const std::string& script) {
    kit::PluginPolicy policy = VireoReturn::ReturnPolicy();
    // The script is captured by value because the factory runs after this method has returned;
    // `this` gives the fake wizard the address of the counter.
    policy.makeWizard = [this, script](kit::PluginState&) {
      return std::make_unique<returntest::FakeWizard>(script, &wizardShown);
    };
    return policy;
  }

  // Shared by all wizards a test makes through WithWizard, so a test that runs several cases has
  // to set it back to 0.
  int wizardShown = 0;
};

TEST_F(ReturnEngine, TheProcessReturnPolicy) {
  const kit::PluginPolicy policy = VireoReturn::ReturnPolicy();
  // Vector equality also compares the order: SetActividadFinal first, the contract members in the
  // middle, Show last.
  std::vector<Member> members{Member::SetActividadFinal};
  for (Member member : kit::ContractMembers()) members.push_back(member);
  members.push_back(Member::Show);
  EXPECT_EQ(policy.members, members);
  EXPECT_EQ(policy.libraryName, "VireoReturn");
  EXPECT_EQ(policy.defaultTemplate, "DSPITPRETScript");
  EXPECT_EQ(policy.newDispatcher, kit::NewDispatcherRoad::WizardThenSave);
  EXPECT_EQ(policy.afterButtonClick, kit::AfterButtonClick::CloseOnCancel);
  EXPECT_EQ(policy.finalActivityLocation, " cFormEngine.SetActividadFinal() ");
  EXPECT_TRUE(policy.makeWizardInLanguage);
}

TEST_F(ReturnEngine, SetActividadFinalBeforeLoadFormDoesNothing) {
  VireoReturn::cFormEngine engine;
  EXPECT_NO_THROW(engine.SetActividadFinal());
  EXPECT_EQ(engine.GetCaption(), "");
}

TEST_F(ReturnEngine, AFinalActivitysEditorShowsTheScriptAloneAndCancelAnswersZero) {
  VireoReturn::cFormEngine engine;
  // The document starts with result 1, so the 0 read at the end has to come from Cancel.
  Prepare(engine, Exchange(1, 1));
  engine.SetActividadFinal();
  std::vector<std::string> visible;
  bool scriptEnabled = true;
  QRect label, panel, description, descriptionText, executionEngine;
  // Has to be registered before ShowForm, which returns once the editor is closed. What the checks
  // need is copied out here, while the controls are still on screen.
  OnShown([&](QWidget& shown) {
    for (const char* name :
         {"cmbScriptLanguage", "lblExecutionEngine", "txtExecutionEngine", "lblDescription", "rtfDescription",
          "cmdOk", "cmdCancel", "cmdWizard", "rtfScript"})
      if (shown.findChild<QWidget*>(name)->isVisible()) visible.push_back(name);
    scriptEnabled = shown.findChild<QWidget*>("rtfScript")->isEnabled();
    label = shown.findChild<QWidget*>("lblScript")->geometry();
    panel = shown.findChild<QWidget*>("panelScript")->geometry();
    description = shown.findChild<QWidget*>("lblDescription")->geometry();
    descriptionText = shown.findChild<QWidget*>("rtfDescription")->geometry();
    executionEngine = shown.findChild<QWidget*>("txtExecutionEngine")->geometry();
    shown.findChild<QPushButton*>("cmdCancel")->click();
  });
  engine.ShowForm();
  EXPECT_EQ(opened, std::vector<std::string>{"frmMain"});
  EXPECT_EQ(visible, (std::vector<std::string>{"cmdCancel", "cmdWizard", "rtfScript"}));
  EXPECT_FALSE(scriptEnabled);
  EXPECT_EQ(label.top(), description.top()) << "the script's heading takes the description's place";
  EXPECT_EQ(panel.top(), descriptionText.top());
  EXPECT_EQ(panel.bottom(), executionEngine.bottom()) << "down to where the execution engine was";
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{0});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the relay closed the editor";
  const xml::Document answer = Parsed(engine.GetData());
  EXPECT_EQ(At(answer, "Definition/Result"), "0");
  // Cancel leaves the stored script as it was, including the "<" that the document carries inside
  // CDATA.
  EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/EvalCode"), "ReturnTo \"A < B\"");
}

TEST_F(ReturnEngine, OkOnAnExistingDispatcherStoresTheEditAndTheEditorClosesItself) {
  VireoReturn::cFormEngine engine;
  // Starting from result 0, the 1 below shows that OK wrote it.
  Prepare(engine, Exchange(1, 0));
  OnShown([&](QWidget& shown) {
    shown.findChild<VireoStudio::ScriptBox*>("rtfScript")->SetPlainText("ReturnTo \"B\"");
    shown.findChild<QPushButton*>("cmdOk")->click();
  });
  engine.ShowForm();
  EXPECT_EQ(opened, std::vector<std::string>{"frmMain"});
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{1});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const xml::Document answer = Parsed(engine.GetData());
  EXPECT_EQ(At(answer, "Definition/Result"), "1");
  EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/EvalCode"), "ReturnTo \"B\"");
}

TEST_F(ReturnEngine, TheRelayClosesTheEditorOnCancelOnly) {
  std::function<void(int32_t)> raise;
  kit::PluginPolicy policy = VireoReturn::ReturnPolicy();
  // Copied before makeEditor is replaced, because the new factory calls it; calling
  // policy.makeEditor there would make the wrapper call itself.
  const auto make = policy.makeEditor;
  policy.makeEditor = [&](kit::PluginState& state, std::function<void(int32_t)> click) {
    // Keeps the callback that the real editor gets as well, so the test can raise a click without
    // a button and whatever the button's own handler does.
    raise = click;
    return make(state, click);
  };
  kit::PluginEngine engine(policy);
  // Result 5 is neither answer, so both the 1 and the later 0 are seen to be written.
  Prepare(engine, Exchange(1, 5));
  bool openAfterOk = false;
  std::string resultAfterOk;
  OnShown([&](QWidget& shown) {
    raise(1);
    openAfterOk = shown.isVisible();
    resultAfterOk = Parsed(engine.GetData()).selectSingleNode("DataExchange/Definition/Result").text();
    // Comes last because it closes the window that ShowForm is waiting on.
    raise(0);
  });
  engine.ShowForm();
  EXPECT_TRUE(openAfterOk) << "OK leaves the window to close itself";
  EXPECT_EQ(resultAfterOk, "1");
  EXPECT_EQ(notifier->clicks, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(At(Parsed(engine.GetData()), "Definition/Result"), "0");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Cancel closed it and ShowForm returned";
}

TEST_F(ReturnEngine, ANewDispatcherTakesAFinishedWizardsScriptWithoutShowingTheEditor) {
  // A finished wizard gives result 1 and one click of 1. An empty script means the wizard was
  // cancelled, which turns the document's initial 1 into 0 and raises no click.
  const struct {
    const char* script;
    const char* result;
    std::vector<int32_t> clicks;
  } cases[] = {{"ReturnTo \"Caller\"", "1", {1}}, {"", "0", {}}};
  for (const auto& c : cases) {
    kit::PluginEngine engine(WithWizard(c.script));
    // The notifier, the list of opened windows and the counter belong to the fixture; without this
    // the second case would also see what the first one left.
    notifier->clicks.clear();
    opened.clear();
    wizardShown = 0;
    Prepare(engine, Exchange(0, 1));
    OnShown([](QWidget&) {});
    engine.ShowForm();
    EXPECT_EQ(wizardShown, 1) << c.script;
    EXPECT_TRUE(opened.empty()) << "no editor shown";
    EXPECT_EQ(notifier->clicks, c.clicks) << c.script;
    const xml::Document answer = Parsed(engine.GetData());
    EXPECT_EQ(At(answer, "Definition/Result"), c.result) << c.script;
    EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/EvalCode"), c.script);
    // Exchange(0, 1) carries no FreeDefinition, so in both cases the language was put there by the
    // engine.
    EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/Language"), "VBScript");
  }
}

TEST_F(ReturnEngine, ACancelledWizardLeavesTheTemplateAsTheFreeDefinition) {
  kit::PluginEngine engine(WithWizard(""));
  Prepare(engine, Exchange(0, 1));
  engine.ShowForm();
  xml::Document pattern;
  ASSERT_TRUE(pattern.load(testkit::DataPath("plugins/VireoReturn/DSPITPRETScript.xml")));
  const xml::Document answer = Parsed(engine.GetData());
  // Compares the markup as a whole, so a changed, missing or added node under FreeDefinition fails
  // the test, not just a different script.
  EXPECT_EQ(answer.selectSingleNode("DataExchange/FreeDefinition").xml(), pattern.documentElement().xml());
}

TEST_F(ReturnEngine, SetActividadFinalOnANewDispatcherStillStoresWhatTheHiddenControlsHold) {
  kit::PluginEngine engine(WithWizard("ReturnTo \"Caller\""));
  Prepare(engine, Exchange(0, 0));
  // Hides the description and the execution engine in the editor, yet both values from the
  // exchange document must still be in the answer.
  engine.SetActividadFinal();
  engine.ShowForm();
  EXPECT_TRUE(opened.empty());
  const xml::Document answer = Parsed(engine.GetData());
  EXPECT_EQ(At(answer, "Definition/Result"), "1");
  EXPECT_EQ(At(answer, "Definition/Description"), "Return to the caller");
  EXPECT_EQ(At(answer, "Definition/ExtraProperties/ExecutionEngine"), "Engine A");
  EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/Language"), "VBScript");
  EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/EvalCode"), "ReturnTo \"Caller\"");
}

TEST_F(ReturnEngine, ShowRunsTheWizardInTheLanguageItIsGiven) {
  kit::PluginPolicy policy = WithWizard("");
  std::vector<std::string> languages;
  // Replaces just the factory that takes a language; makeWizard stays the one from WithWizard.
  // Both count into wizardShown, while `languages` is filled by this one alone.
  policy.makeWizardInLanguage = [&](kit::PluginState&, const std::string& language) {
    languages.push_back(language);
    return std::make_unique<returntest::FakeWizard>("", &wizardShown);
  };
  kit::PluginEngine engine(policy);
  // The document says English and Show is given Spanish, so the recorded language tells which of
  // the two was used.
  Prepare(engine, Exchange(0, 1, "English"));
  engine.Show("Spanish", {});
  EXPECT_EQ(languages, std::vector<std::string>{"Spanish"});
  EXPECT_EQ(wizardShown, 1);
  engine.ShowForm();
  EXPECT_EQ(languages, std::vector<std::string>{"Spanish"})
      << "a new dispatcher's wizard comes from makeWizard";
  EXPECT_EQ(wizardShown, 2);
}

}  // namespace
