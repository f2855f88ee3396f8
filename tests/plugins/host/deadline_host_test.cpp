// The driver on the due-date plug-in: a new dispatcher made on the due-time page, a cancelled
// one, and an existing one whose settings the editor's wizard button changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_folder.h"
#include "fs/files.h"
#include "launch_store.h"
#include "plugin_host_fixture.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using hosttest::Outcome;
using hosttest::Parsed;
using hosttest::Quoted;

constexpr const char* kRobot = "DataExchange/FreeDefinition/RobotScript/";

// The exchange document of a due-date dispatcher with three attributes; an existing one takes
// the amount from "Amount" and the unit from "Unit".
std::string Exchange(int pOperation) {
  std::string text = "<DataExchange><Definition><Operation>" + std::to_string(pOperation) +
                     "</Operation><Result>5</Result><Description/><Language>English</Language><LogErrorPath/>"
                     "<Attributes><AtrId>Amount</AtrId><AtrId>Unit</AtrId><AtrId>Other</AtrId></Attributes>"
                     "<ExtraProperties><ExecutionEngine/></ExtraProperties></Definition>";
  if (pOperation != 0)
    text +=
        "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[x = 1]]></EvalCode>"
        "<Language><![CDATA[VBScript]]></Language></Script><ExtraData><AttributeValue>Amount</AttributeValue>"
        "<UnitTimeAttribute>Unit</UnitTimeAttribute><UnitTimeValue>0</UnitTimeValue>"
        "<UnitTimeIsFixed>0</UnitTimeIsFixed></ExtraData></RobotScript></FreeDefinition>";
  return text + "</DataExchange>";
}

class DeadlineHostTest : public hosttest::PluginHostTest {
 protected:
  void SetUp() override {
    UseShippedPlugin("VireoDeadline", deadlineData);
    prefs::PrepareConfigFolder();
    ASSERT_TRUE(launchtest::UseDeploymentKey(homePath + "/BPSettings.xml", data.file("deployment.key")));
  }
  Outcome RunSteps(const std::string& steps, int operation) {
    fs::WriteFileAtomic(data.file("steps.txt"), steps);
    return Run("--trace --steps " + Quoted(data.file("steps.txt")) + " VireoDeadline", Exchange(operation));
  }
  static std::vector<std::string> Settings(const xml::Document& answer) {
    std::vector<std::string> settings;
    for (const char* name : {"AttributeValue", "UnitTimeIsFixed", "UnitTimeValue", "UnitTimeAttribute"})
      settings.push_back(answer.selectSingleNode(std::string(kRobot) + "ExtraData/" + name).text());
    return settings;
  }
  static std::string Script(const xml::Document& answer) {
    return answer.selectSingleNode(std::string(kRobot) + "Script/EvalCode").text();
  }

  const std::string homePath = data.file("home");
  testkit::ScopedEnv env{"FLOWQUILL_HOME", homePath};
  testkit::TempDir deadlineData;
};

TEST_F(DeadlineHostTest, ANewDispatcherFinishedOnThePageAnswersOneWithTheSettingsAndTheScript) {
  const Outcome outcome = RunSteps("set cmbAttributes Other\nset cmbUnitTime Day(s)\nclick btnFinish\n", 0);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  EXPECT_EQ(Settings(answer), (std::vector<std::string>{"Other", "1", "2", ""}));
  EXPECT_NE(Script(answer).find("AttributeGetValue(TrxId,\"Other\")"), std::string::npos) << outcome.out;
  EXPECT_EQ(Script(answer).find("||"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.err.find("Window(frmMain)"), std::string::npos) << "no editor shown: " << outcome.err;
}

TEST_F(DeadlineHostTest, ANewDispatcherCancelledOnThePageAnswersZero) {
  const Outcome outcome = RunSteps("click btnCancel\n", 0);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(Script(answer), "");
  EXPECT_EQ(outcome.err.find("ButtonClick("), std::string::npos) << outcome.err;
}

TEST_F(DeadlineHostTest, TheWizardButtonOfAnExistingDispatcherChangesTheUnitAndOkStoresIt) {
  const Outcome outcome = RunSteps(
      "click cmdWizard\nwindow frmTimeData\nclick optUnitTime0\nset cmbUnitTime Month(s)\nclick btnFinish\n"
      "window frmMain\nclick cmdOk\n",
      1);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  EXPECT_EQ(Settings(answer), (std::vector<std::string>{"Amount", "1", "3", ""}));
  EXPECT_NE(Script(answer).find("AttributeGetValue(TrxId,\"Amount\")"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.err.find("ButtonClick(1)"), std::string::npos) << outcome.err;
}

}  // namespace
