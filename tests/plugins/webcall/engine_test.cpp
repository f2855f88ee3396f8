// The web-service plug-in's engine in this process: its switches, the failure blocks it appends
// to its log in the config folder, and the Engine entry's LngSet.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "com/DispatcherNotifier.h"
#include "com/com_error.h"
#include "com/dispatch.h"
#include "config_folder.h"
#include "qt_app.h"
#include "testkit.h"

namespace {

using kit::Member;

constexpr const char* kNewDispatcher =
    "<DataExchange><Definition><Operation>0</Operation><Result>0</Result><Description/>"
    "<Language>English</Language><LogErrorPath/><PatternPath/><FunctionsExeName/><FunctionsPath/>"
    "<FunctionsAppId>0</FunctionsAppId><Attributes/><Profiles/>"
    "<ExtraProperties><ExecutionEngine/></ExtraProperties><DataConnection><Url/><UsrId/><Pwd/></"
    "DataConnection>"
    "</Definition></DataExchange>";

class WebCallEngine : public testing::Test {
 protected:
  void SetUp() override {
    studio_test::App();
    prefs::PrepareConfigFolder();
  }
  std::string Log() const { return testkit::ReadAll(prefs::ConfigFolder() + "/VireoWebCall.Log"); }
  bool LogExists() const { return std::filesystem::exists(prefs::ConfigFolder() + "/VireoWebCall.Log"); }
  // SetData of a new dispatcher over the data folder `pData`, after LoadForm.
  com::ComError FailingSetData(VireoWebCall::cFormEngine& pEngine, const std::string& pData) {
    pEngine.SetPathData(pData);
    EXPECT_TRUE(pEngine.LoadForm(std::make_shared<DispatcherNotifier>(), {}, nullptr));
    return testkit::Catch([&] { pEngine.SetData(kNewDispatcher); });
  }

  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
  testkit::TempDir empty;
};

TEST_F(WebCallEngine, TheWebServicePolicy) {
  const kit::PluginPolicy policy = VireoWebCall::WebCallPolicy();
  EXPECT_EQ(policy.members,
            (std::vector<Member>{Member::ChangeInterfaceLanguage, Member::GetCaption, Member::GetHandle,
                                 Member::LoadForm, Member::ChangeSettings, Member::ResizeForm,
                                 Member::SetData, Member::GetData, Member::SetPathData, Member::ShowForm,
                                 Member::UpdateLanguages, Member::Validate}));
  EXPECT_EQ(policy.defaultTemplate, "DefaultScript");
  EXPECT_EQ(policy.newDispatcher, kit::NewDispatcherRoad::WizardThenSave);
  EXPECT_EQ(policy.afterButtonClick, kit::AfterButtonClick::Unload);
  EXPECT_EQ(policy.logTexts.at(" cFormEngine.ShowForm() "), "  cFormEngine.Showform() ");
  EXPECT_TRUE(policy.storeWizardDefinition);
  VireoWebCall::cFormEngine engine;
  EXPECT_EQ(testkit::Catch([&] { engine.Show("", {}); }).number(), com::kMethodNotSupported);
  EXPECT_FALSE(LogExists()) << "making an engine writes nothing";
}

TEST_F(WebCallEngine, AMissingTemplateAppendsTheLoadStepsBlockAndSetDatasBlock) {
  VireoWebCall::cFormEngine engine;
  const com::ComError error = FailingSetData(engine, empty.path());
  EXPECT_NE(error.number(), 0);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " cFormEngine.InitDataToProcess()  cFormEngine.SetData() "))
      << error.source();
  const std::string log = Log();
  const std::string block = " -- ERROR --\r\n\tDATE   : ";
  ASSERT_EQ(log.rfind(block, 0), 0u) << log;
  const size_t second = log.find(block, block.size());
  ASSERT_NE(second, std::string::npos) << log;
  EXPECT_EQ(log.find(block, second + block.size()), std::string::npos) << "two blocks";
  const std::string first = log.substr(0, second);
  EXPECT_NE(first.find("   cFormEngine.InitDataToProcess() \r\n"), std::string::npos) << first;
  EXPECT_NE(log.find(" cFormEngine.InitDataToProcess()   cFormEngine.SetData() \r\n", second),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\tNUMBER : " + std::to_string(error.number()) + "\r\n"), std::string::npos);
  EXPECT_TRUE(testkit::EndsWith(log, "\r\n" + std::string(60, '-') + "\r\n"));
}

TEST_F(WebCallEngine, AnUnwritableLogLeavesTheSameErrorToTheCaller) {
  // A folder where the log would be: nothing can be appended to it.
  std::filesystem::create_directories(prefs::ConfigFolder() + "/VireoWebCall.Log");
  VireoWebCall::cFormEngine engine;
  const com::ComError error = FailingSetData(engine, empty.path());
  VireoWebCall::cFormEngine logged;
  std::filesystem::remove(prefs::ConfigFolder() + "/VireoWebCall.Log");
  const com::ComError expected = FailingSetData(logged, empty.path());
  EXPECT_EQ(error.number(), expected.number());
  EXPECT_EQ(error.description(), expected.description());
  EXPECT_EQ(error.source(), expected.source());
}

TEST_F(WebCallEngine, TheEngineEntrySetsItsLanguageAndFolderAndShowNeedsAnEngine) {
  const std::unique_ptr<com::Dispatch> entry = com::CreateComponent("VireoWebCall.Engine");
  EXPECT_EQ(com::ValueText(entry->Invoke("LngSet", {std::string("Spanish"), std::string("/data/web")})), "");
  EXPECT_EQ(testkit::Catch([&] { entry->Invoke("LngSet", {std::string("Spanish")}); }).source(),
            " Engine.LngSet() ");
  EXPECT_EQ(testkit::Catch([&] { entry->Invoke("Show", {}); }).number(), com::kObjectNotSet)
      << "no cFormEngine alive: no state to open the wizard on";
  EXPECT_EQ(testkit::Catch([&] { entry->Invoke("Hide", {}); }).number(), com::kMethodNotSupported);
}

}  // namespace
