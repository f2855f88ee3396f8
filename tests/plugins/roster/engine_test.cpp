// The organisation-chart plug-in's engine in this process, driven as the designer drives it: its
// switches, an existing dispatcher's OK and Cancel through the real editor, a button value that is
// neither, GetData before the free definition exists, a new dispatcher whose profile page is
// cancelled, and the error chains of a document without an execution engine and of a malformed
// template.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "com/DispatcherNotifier.h"
#include "com/com_error.h"
#include "dialog_ui.h"
#include "frmMain.h"
#include "plugin_window_setup.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

using kit::Member;

// An exchange document for `operation` whose result is already `result`, with `extra` as its
// extra properties; an edit carries a stored free definition.
std::string Exchange(int operation, int result = 5, const std::string& extra = "<ExecutionEngine/>") {
  std::string text = "<DataExchange><Definition><Operation>" + std::to_string(operation) +
                     "</Operation><Result>" + std::to_string(result) +
                     "</Result><Description/><Language>English</Language><LogErrorPath/><Attributes/>"
                     "<ExtraProperties>" +
                     extra + "</ExtraProperties></Definition>";
  if (operation != 0)
    text +=
        "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[x = 1]]></EvalCode>"
        "<Language><![CDATA[VBScript]]></Language></Script><ExtraData><Profiles/><SendMail>1</SendMail>"
        "</ExtraData></RobotScript></FreeDefinition>";
  return text + "</DataExchange>";
}

// A notifier that records the buttons it hears.
class RecordingNotifier : public DispatcherNotifier {
 public:
  void ButtonClick(int32_t DSPButton) override { clicks.push_back(DSPButton); }
  std::vector<int32_t> clicks;
};

class RosterEngine : public testing::Test {
 protected:
  void SetUp() override { plugintest::SetUpPluginWindows(ui); }
  void TearDown() override {
    dialogs::SetModalWindowListener({});
    dialogs::SetUiServicesSource({});
  }
  // The engine's road up to ShowForm, over the shipped data folder.
  void Prepare(kit::PluginEngine& engine, const std::string& data) {
    engine.SetPathData(testkit::DataPath("plugins/VireoRoster"));
    ASSERT_TRUE(engine.LoadForm(notifier, {}, nullptr));
    engine.SetData(data);
  }
  // Clicks `button` of each modal window named `window` that opens, and records every window.
  void Press(const char* window, const char* button) {
    dialogs::SetModalWindowListener([=, this](QWidget& shown) {
      opened.push_back(shown.objectName().toStdString());
      if (shown.objectName() == window) shown.findChild<QPushButton*>(button)->click();
    });
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
  std::vector<std::string> opened;
};

TEST_F(RosterEngine, TheOrganisationChartPolicy) {
  const kit::PluginPolicy policy = VireoRoster::RosterPolicy();
  EXPECT_EQ(policy.members, kit::ContractMembers());
  EXPECT_EQ(policy.defaultTemplate, "VireoRoster");
  EXPECT_TRUE(policy.patternLocatedTwice);
  EXPECT_EQ(policy.newDispatcher, kit::NewDispatcherRoad::WizardThenSave);
  EXPECT_EQ(policy.afterButtonClick, kit::AfterButtonClick::Unload);
  VireoRoster::cFormEngine engine;
  EXPECT_EQ(testkit::Catch([&] { engine.SetActividadFinal(); }).number(), com::kMethodNotSupported);
  EXPECT_EQ(testkit::Catch([&] { engine.Show("", {}); }).number(), com::kMethodNotSupported);
}

TEST_F(RosterEngine, AnExistingDispatchersOkAndCancelWriteTheResultAndCloseTheEditor) {
  const struct {
    const char* button;
    const char* result;
    int32_t click;
  } cases[] = {{"cmdOk", "<Result>1</Result>", 1}, {"cmdCancel", "<Result>0</Result>", 0}};
  for (const auto& c : cases) {
    VireoRoster::cFormEngine engine;
    notifier->clicks.clear();
    opened.clear();
    Prepare(engine, Exchange(1));
    Press("frmMain", c.button);
    engine.ShowForm();
    EXPECT_EQ(opened, std::vector<std::string>{"frmMain"}) << c.button;
    EXPECT_EQ(notifier->clicks, std::vector<int32_t>{c.click});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the editor was closed";
    const std::string data = engine.GetData();
    EXPECT_NE(data.find(c.result), std::string::npos) << data;
    EXPECT_NE(data.find("<SendMail>1</SendMail>"), std::string::npos) << data;
  }
}

TEST_F(RosterEngine, AnotherButtonValueIsPassedOnAndClosesButWritesNoResult) {
  std::function<void(int32_t)> raise;
  kit::PluginPolicy policy = VireoRoster::RosterPolicy();
  const auto make = policy.makeEditor;
  policy.makeEditor = [&](kit::PluginState& state, std::function<void(int32_t)> click) {
    raise = click;
    return make(state, click);
  };
  kit::PluginEngine engine(policy);
  Prepare(engine, Exchange(1));
  dialogs::SetModalWindowListener([&](QWidget& shown) {
    opened.push_back(shown.objectName().toStdString());
    raise(7);
  });
  engine.ShowForm();
  EXPECT_EQ(opened, std::vector<std::string>{"frmMain"}) << "ShowForm returned: the window closed";
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{7});
  EXPECT_NE(engine.GetData().find("<Result>5</Result>"), std::string::npos) << engine.GetData();
}

TEST_F(RosterEngine, GetDataAfterLoadFormButBeforeSetDataRaises) {
  VireoRoster::cFormEngine engine;
  EXPECT_EQ(engine.GetData(), "") << "no window yet";
  ASSERT_TRUE(engine.LoadForm(notifier, {}, nullptr));
  const com::ComError error = testkit::Catch([&] { engine.GetData(); });
  EXPECT_NE(error.number(), 0);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " cFormEngine.GetData() ")) << error.source();
}

TEST_F(RosterEngine, ANewDispatcherWhosePageIsCancelledEndsWithResultZeroAndNoEditor) {
  VireoRoster::cFormEngine engine;
  Prepare(engine, Exchange(0, 1));
  Press("frmProfiles", "cmdCancel");
  engine.ShowForm();
  EXPECT_EQ(opened, std::vector<std::string>{"frmProfiles"});
  EXPECT_TRUE(notifier->clicks.empty());
  const std::string data = engine.GetData();
  EXPECT_NE(data.find("<Result>0</Result>"), std::string::npos) << data;
  EXPECT_NE(data.find("<ExtraData><Profiles/><SendMail>0</SendMail></ExtraData>"), std::string::npos)
      << "the template's definition: " << data;
}

TEST_F(RosterEngine, FailuresCarryEveryLocationInnermostFirst) {
  VireoRoster::cFormEngine engine;
  Prepare(engine, Exchange(1, 5, ""));
  Press("frmMain", "cmdOk");
  EXPECT_COM_ERROR(engine.ShowForm(), com::kObjectNotSet,
                   " frmMain.FillDataToProcess()  frmMain.Initialize()  cFormEngine.ShowForm() ");
  EXPECT_TRUE(opened.empty()) << "the editor is never shown";

  testkit::TempDir data;
  testkit::WriteAll(data.file("VireoRoster.xml"), "<FreeDefinition><RobotScript>");
  VireoRoster::cFormEngine fresh;
  fresh.SetPathData(data.path());
  ASSERT_TRUE(fresh.LoadForm(notifier, {}, nullptr));
  const com::ComError error = testkit::Catch([&] { fresh.SetData(Exchange(0)); });
  EXPECT_EQ(error.description().rfind("DOM : ", 0), 0u) << error.description();
  EXPECT_EQ(
      error.source(),
      " General.GetPattern()  General.GetPattern()  cFormEngine.InitDataToProcess()  cFormEngine.SetData() ");
}

}  // namespace
