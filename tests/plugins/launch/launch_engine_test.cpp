// The external-process plug-in's engine in this process: its switches, what it answers before
// its editor is loaded, and a second LoadForm that replaces the editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "com/DispatcherNotifier.h"
#include "com/com_error.h"
#include "qt_app.h"
#include "testkit.h"

namespace {

using kit::Member;

// Runs the plug-in's engine directly, without a host process, and checks its policy and its life
// cycle. The engine gives empty answers until LoadForm has made an editor; SetData then fills that
// editor, and Validate and GetData work on what it holds. This document supplies the filled state,
// with a script, its language and an execution engine element.
constexpr const char* kExisting =
    "<DataExchange><Definition><Operation>1</Operation><Result>0</Result><Description/>"
    "<Language>English</Language><LogErrorPath/><PatternPath/><FunctionsExeName/><FunctionsPath/>"
    "<FunctionsAppId>0</FunctionsAppId><Attributes/><Profiles/>"
    "<ExtraProperties><ExecutionEngine/></ExtraProperties><DataConnection><Url/><UsrId/><Pwd/></"
    "DataConnection>"
    "</Definition><FreeDefinition><RobotScript><Script><EvalCode><![CDATA[x = 1]]></EvalCode>"
    "<Language>VBScript</Language></Script></RobotScript></FreeDefinition></DataExchange>";

// The member list is compared in order as well as content. SetActividadFinal is not in it, so
// calling it must raise the "method not supported" error.
TEST(LaunchEngine, TheExternalProcessPolicy) {
  const kit::PluginPolicy policy = VireoLaunch::LaunchPolicy();
  EXPECT_EQ(policy.members,
            (std::vector<Member>{Member::ChangeInterfaceLanguage, Member::GetCaption, Member::GetHandle,
                                 Member::LoadForm, Member::ChangeSettings, Member::ResizeForm,
                                 Member::SetData, Member::GetData, Member::SetPathData, Member::ShowForm,
                                 Member::UpdateLanguages, Member::Validate, Member::Show}));
  EXPECT_EQ(policy.defaultTemplate, "VireoLaunch");
  EXPECT_EQ(policy.newDispatcher, kit::NewDispatcherRoad::WizardThenSave);
  EXPECT_EQ(policy.afterButtonClick, kit::AfterButtonClick::Unload);
  EXPECT_TRUE(policy.logFile.empty());
  VireoLaunch::cFormEngine engine;
  EXPECT_EQ(testkit::Catch([&] { engine.SetActividadFinal(); }).number(), com::kMethodNotSupported);
}

TEST(LaunchEngine, BeforeLoadFormNothingIsAnsweredAndASecondLoadFormReplacesTheEditor) {
  // The editor is a Qt window, so the application has to exist before LoadForm.
  studio_test::App();
  VireoLaunch::cFormEngine engine;
  engine.SetPathData(testkit::DataPath("plugins/VireoLaunch"));
  EXPECT_EQ(engine.GetData(), "");
  // With no editor loaded this must simply return; an exception would fail the test.
  engine.ShowForm();
  EXPECT_FALSE(engine.Validate());
  EXPECT_EQ(engine.GetHandle(), 0);

  ASSERT_TRUE(engine.LoadForm(std::make_shared<DispatcherNotifier>(), {}, nullptr));
  const std::intptr_t first = engine.GetHandle();
  // Loading again must give a new window, and the later SetData and Validate have to reach that
  // second editor.
  ASSERT_TRUE(engine.LoadForm(std::make_shared<DispatcherNotifier>(), {}, nullptr));
  EXPECT_NE(engine.GetHandle(), first);
  engine.SetData(kExisting);
  EXPECT_TRUE(engine.Validate());
  EXPECT_NE(engine.GetData().find("<Result>0</Result>"), std::string::npos);
}

}  // namespace
