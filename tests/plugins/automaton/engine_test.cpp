// The robot-script plug-in's engine in this process, driven as the designer drives it: its
// switches, new and existing dispatchers through the real editor, the window hidden after OK and
// Cancel with GetData still answering, a failing notifier, the final-activity mode and a
// template that is no free definition.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "automaton_test_support.h"
#include "cFormEngine.h"
#include "com/com_error.h"
#include "frmMain.h"
#include "fs/files.h"
#include "plugin_engine_fixture.h"
#include "script_box.h"
#include "testkit.h"

namespace {

using automatontest::Exchange;
using kit::Member;

// A notifier whose first `failures` button clicks fail.
class FailingNotifier : public plugintest::RecordingNotifier {
 public:
  explicit FailingNotifier(int failures) : failures_(failures) {}
  void ButtonClick(int32_t DSPButton) override {
    if (failures_-- > 0) throw std::runtime_error("the host is busy");
    RecordingNotifier::ButtonClick(DSPButton);
  }

 private:
  int failures_;
};

// The editor whose final-activity layout fails.
class FailingFinalEditor : public VireoAutomaton::frmMain {
 public:
  using frmMain::frmMain;
  void SetActividadFinal() override { com::Raise(com::kObjectNotSet); }
};

class AutomatonEngine : public plugintest::PluginEngineFixture {
 protected:
  void Prepare(kit::PluginEngine& engine, const std::string& data) {
    PluginEngineFixture::Prepare(engine, "VireoAutomaton", data);
  }
  // The editor as the engine holds it, found among the application's windows.
  static QWidget* Editor() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == "frmMain") return widget;
    return nullptr;
  }
};

TEST_F(AutomatonEngine, TheRobotScriptPolicy) {
  const kit::PluginPolicy policy = VireoAutomaton::AutomatonPolicy();
  std::vector<Member> members = kit::ContractMembers();
  members.push_back(Member::SetActividadFinal);
  EXPECT_EQ(policy.members, members);
  EXPECT_EQ(policy.libraryName, "VireoAutomaton");
  EXPECT_EQ(policy.defaultTemplate, "DSPRobotScript");
  EXPECT_EQ(policy.newDispatcher, kit::NewDispatcherRoad::EditorAsForEdit);
  EXPECT_EQ(policy.afterButtonClick, kit::AfterButtonClick::Hide);
  EXPECT_EQ(policy.finalActivityLocation, " cFormEngine.SetVisibleButtonOk() ");
  EXPECT_FALSE(policy.makeWizard);
}

// OK on a new dispatcher starts from the template, on an edit from a copy of the stored
// definition; either way the window is hidden, not gone, and GetData answers with Result 1.
TEST_F(AutomatonEngine, OkStoresTheEditOverTheTemplateOrTheStoredDefinitionAndHidesTheWindow) {
  xml::Document shipped;
  ASSERT_TRUE(shipped.load(testkit::DataPath("plugins/VireoAutomaton/DSPRobotScript.xml")));
  const struct {
    int operation;
    const char* shownScript;
    bool kept;
  } cases[] = {{0, "", false}, {1, automatontest::kStoredScript, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    opened.clear();
    notifier->clicks.clear();
    VireoAutomaton::cFormEngine engine;
    Prepare(engine, Exchange(c.operation));
    std::string shown;
    OnShown([&](QWidget& window) {
      auto* script = window.findChild<VireoStudio::ScriptBox*>("rtfScript");
      shown = script->PlainText();
      script->SetPlainText("Post \"a < b\"");
      window.findChild<QPushButton*>("cmdOk")->click();
    });
    engine.ShowForm();
    EXPECT_EQ(opened, std::vector<std::string>{"frmMain"}) << "the editor opens for a new dispatcher too";
    EXPECT_EQ(shown, c.shownScript);
    EXPECT_EQ(notifier->clicks, std::vector<int32_t>{1});
    ASSERT_NE(Editor(), nullptr) << "hidden, not unloaded";
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(engine.GetCaption(), " Robot Script");
    const xml::Document answer = Parsed(engine.GetData());
    EXPECT_EQ(At(answer, "Definition/Result"), "1");
    EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/EvalCode"), "Post \"a < b\"");
    EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/Language"), "VBScript");
    EXPECT_EQ(static_cast<bool>(answer.selectSingleNode("DataExchange/FreeDefinition/Kept")), c.kept);
    EXPECT_EQ(answer.selectNodes("DataExchange/FreeDefinition").size(), 1u);
  }
  EXPECT_EQ(Editor(), nullptr) << "the engine took its window with it";
}

TEST_F(AutomatonEngine, CancelAnswersZeroAndLeavesTheStoredDefinition) {
  VireoAutomaton::cFormEngine engine;
  Prepare(engine, Exchange(1, 1));
  OnShown([&](QWidget& window) {
    window.findChild<VireoStudio::ScriptBox*>("rtfScript")->SetPlainText("changed");
    window.findChild<QPushButton*>("cmdCancel")->click();
  });
  engine.ShowForm();
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{0});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const xml::Document answer = Parsed(engine.GetData());
  EXPECT_EQ(At(answer, "Definition/Result"), "0");
  EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/EvalCode"), automatontest::kStoredScript);
}

TEST_F(AutomatonEngine, AFailingNotifierLeavesTheResultUnwrittenAndTheWindowShown) {
  auto failing = std::make_shared<FailingNotifier>(1);
  VireoAutomaton::cFormEngine engine;
  engine.SetPathData(testkit::DataPath("plugins/VireoAutomaton"));
  ASSERT_TRUE(engine.LoadForm(failing, {}, nullptr));
  engine.SetData(Exchange(1, 5));
  bool visibleAfterFailure = false;
  std::string resultAfterFailure;
  OnShown([&](QWidget& window) {
    window.findChild<QPushButton*>("cmdOk")->click();
    visibleAfterFailure = window.isVisible();
    resultAfterFailure = At(Parsed(engine.GetData()), "Definition/Result");
    window.findChild<QPushButton*>("cmdCancel")->click();
  });
  engine.ShowForm();
  EXPECT_TRUE(visibleAfterFailure);
  EXPECT_EQ(resultAfterFailure, "5");
  ASSERT_EQ(ui.messages.size(), 1u) << "the OK handler reported the failure";
  EXPECT_NE(ui.messages[0].text.find(" cFormEngine.ofrmMain_ButtonClick() "), std::string::npos)
      << ui.messages[0].text;
  EXPECT_EQ(failing->clicks, std::vector<int32_t>{0});
  EXPECT_EQ(At(Parsed(engine.GetData()), "Definition/Result"), "0");
}

TEST_F(AutomatonEngine, AFinalActivityOffersCancelAloneOverTheDisabledScript) {
  VireoAutomaton::cFormEngine engine;
  Prepare(engine, Exchange(1, 1));
  engine.SetActividadFinal();
  bool okShown = true;
  bool scriptEnabled = true;
  OnShown([&](QWidget& window) {
    okShown = window.findChild<QWidget*>("cmdOk")->isVisible();
    scriptEnabled = window.findChild<QWidget*>("rtfScript")->isEnabled();
    window.findChild<QPushButton*>("cmdCancel")->click();
  });
  engine.ShowForm();
  EXPECT_FALSE(okShown);
  EXPECT_FALSE(scriptEnabled);
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{0});
  EXPECT_EQ(At(Parsed(engine.GetData()), "Definition/Result"), "0");
}

TEST_F(AutomatonEngine, AFailureInTheFinalActivityModeCarriesItsLocation) {
  kit::PluginPolicy policy = VireoAutomaton::AutomatonPolicy();
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> click) {
    return std::make_unique<FailingFinalEditor>(state, std::move(click));
  };
  kit::PluginEngine engine(policy);
  Prepare(engine, Exchange(1));
  try {
    engine.SetActividadFinal();
    FAIL() << "the layout failed";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.number(), com::kObjectNotSet);
    EXPECT_NE(error.source().find(" cFormEngine.SetVisibleButtonOk() "), std::string::npos) << error.source();
  }
}

TEST_F(AutomatonEngine, ATemplateThatIsNoFreeDefinitionIsRefused) {
  testkit::TempDir data;
  fs::WriteFileAtomic(data.file("DSPRobotScript.xml"),
                      "<RobotScript><Script><EvalCode/><Language>VBScript</Language></Script></RobotScript>");
  VireoAutomaton::cFormEngine engine;
  engine.SetPathData(data.path());
  ASSERT_TRUE(engine.LoadForm(notifier, {}, nullptr));
  try {
    engine.SetData(Exchange(0));
    FAIL() << "the template was taken";
  } catch (const com::ComError& error) {
    EXPECT_NE(error.description().find("<RobotScript>"), std::string::npos) << error.description();
    EXPECT_NE(error.description().find("<FreeDefinition>"), std::string::npos) << error.description();
    EXPECT_NE(error.source().find(" cFormEngine.InitDataToProcess()  cFormEngine.SetData() "),
              std::string::npos)
        << error.source();
  }
}

}  // namespace
