// The driver on the due-date plug-in: a new dispatcher made on the due-time page, a cancelled
// one, and an existing one whose settings the editor's wizard button changes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "Encode.h"
#include "com/convert.h"
#include "config_folder.h"
#include "fs/files.h"
#include "launch_store.h"
#include "plugin_host_fixture.h"
#include "settings_access.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using hosttest::Outcome;
using hosttest::Parsed;
using hosttest::Quoted;

// Drives the due-date plug-in through scripted window steps and compares the settings and the
// script in the answer. DeadlineHostTest installs a deployment key first, while
// FreshDeadlineHostTest leaves it to the driver to make one and then opens the sealed command with
// it. The test process and the driver share one config folder: the env member sets it for the
// settings calls made here, and the base fixture puts the same folder on the driver's command
// line. Settings written by a run can therefore be read back afterwards.
constexpr const char* kRobot = "DataExchange/FreeDefinition/RobotScript/";

// The exchange document of a due-date dispatcher with three attributes; an existing one takes
// the amount from "Amount" and the unit from "Unit".
std::string Exchange(int pOperation) {
  // The preset result 5 is neither of the values the tests expect, 0 or 1, so a result passed
  // through unchanged would be noticed.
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
    // The config folder is prepared before the key is set, because the settings file named in the
    // next call lies in it.
    prefs::PrepareConfigFolder();
    ASSERT_TRUE(launchtest::UseDeploymentKey(homePath + "/BPSettings.xml", data.file("deployment.key")));
  }
  // No --press is given, so the steps themselves have to close the windows, with Finish, Cancel or
  // OK.
  Outcome RunSteps(const std::string& steps, int operation) {
    fs::WriteFileAtomic(data.file("steps.txt"), steps);
    return Run("--trace --steps " + Quoted(data.file("steps.txt")) + " VireoDeadline", Exchange(operation));
  }
  // Gives the four settings in a fixed order for one comparison: {"Other", "1", "2", ""} means the
  // amount from Other, a fixed unit, unit value 2 and no unit attribute.
  static std::vector<std::string> Settings(const xml::Document& answer) {
    std::vector<std::string> settings;
    for (const char* name : {"AttributeValue", "UnitTimeIsFixed", "UnitTimeValue", "UnitTimeAttribute"})
      settings.push_back(answer.selectSingleNode(std::string(kRobot) + "ExtraData/" + name).text());
    return settings;
  }
  static std::string Script(const xml::Document& answer) {
    return answer.selectSingleNode(std::string(kRobot) + "Script/EvalCode").text();
  }

  // Members are initialised in the order of declaration, so homePath must stay above env, which
  // uses it; data is in the base class and exists already.
  const std::string homePath = data.file("home");
  testkit::ScopedEnv env{"FLOWQUILL_HOME", homePath};
  testkit::TempDir deadlineData;
};

TEST_F(DeadlineHostTest, ANewDispatcherFinishedOnThePageAnswersOneWithTheSettingsAndTheScript) {
  const Outcome outcome = RunSteps("set cmbAttributes Other\nset cmbUnitTime Day(s)\nclick btnFinish\n", 0);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  // The steps choose Other and Day(s); the unit becomes fixed with value 2, and the unit attribute
  // stays empty.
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
  // The input had no free definition and the page was not finished, so there is no script to
  // answer with.
  EXPECT_EQ(Script(answer), "");
  // Cancel on this page leaves no ButtonClick line at all, not even ButtonClick(0).
  EXPECT_EQ(outcome.err.find("ButtonClick("), std::string::npos) << outcome.err;
}

TEST_F(DeadlineHostTest, TheWizardButtonOfAnExistingDispatcherChangesTheUnitAndOkStoresIt) {
  // The "window" steps move the following steps to the window named: the wizard button opens the
  // time page from the editor, and after Finish the editor must be named again before its OK can
  // be clicked.
  const Outcome outcome = RunSteps(
      "click cmdWizard\nwindow frmTimeData\nclick optUnitTime0\nset cmbUnitTime Month(s)\nclick btnFinish\n"
      "window frmMain\nclick cmdOk\n",
      1);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  // The stored settings were Amount, 0, 0 and Unit. Choosing a fixed unit and Month(s) turns them
  // into Amount, 1, 3 and an empty unit attribute, with the amount untouched.
  EXPECT_EQ(Settings(answer), (std::vector<std::string>{"Amount", "1", "3", ""}));
  EXPECT_NE(Script(answer).find("AttributeGetValue(TrxId,\"Amount\")"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.err.find("ButtonClick(1)"), std::string::npos) << outcome.err;
}

// A fresh config folder, whose shipped settings name no deployment key: the first dispatcher
// made makes the key, owner-only, writes its path into the settings and says once, on a box the
// driver answers, where it is; the script's sealed command opens with it.
class FreshDeadlineHostTest : public hosttest::PluginHostTest {
 protected:
  void SetUp() override {
    UseShippedPlugin("VireoDeadline", deadlineData);
    prefs::PrepareConfigFolder();
    // If the shipped settings already named a key, the tests below would not show that the driver
    // makes one.
    ASSERT_EQ(com::Trim(prefs::ReadSetting("Paths/DeploymentKey")), "");
  }
  std::string StepsFile() {
    fs::WriteFileAtomic(data.file("steps.txt"),
                        "set cmbAttributes Other\nset cmbUnitTime Day(s)\nclick btnFinish\n");
    return Quoted(data.file("steps.txt"));
  }
  // The command document the script holds, opened with the key file of the settings.
  static std::string OpenedCommand(const Outcome& outcome) {
    const std::string script =
        Parsed(outcome.out).selectSingleNode(std::string(kRobot) + "Script/EvalCode").text();
    const std::string sealed = hosttest::SealedIn(script);
    // This check is not fatal because ASSERT macros cannot be used in a function that returns a
    // value; the script is printed when nothing sealed is found.
    EXPECT_FALSE(sealed.empty()) << script;
    // The key path is read from the settings at each call, so the text is opened with the key the
    // driver recorded there.
    return Encode(com::Trim(prefs::ReadSetting("Paths/DeploymentKey"))).Decrypt(sealed);
  }
  // The runs give no --answer, so the box with the key's location is reported on standard error
  // with these words, even without --trace.
  static constexpr const char* kNotice = "no --answer for the box";

  const std::string homePath = data.file("home");
  testkit::ScopedEnv env{"FLOWQUILL_HOME", homePath};
  testkit::TempDir deadlineData;
};

TEST_F(FreshDeadlineHostTest, TheFirstDispatcherMakesTheKeyOnceAndSaysWhereItIs) {
  const Outcome first = Run("--steps " + StepsFile() + " VireoDeadline", Exchange(0));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(Parsed(first.out).selectSingleNode("DataExchange/Definition/Result").text(), "1");
  const std::string keyFile = com::Trim(prefs::ReadSetting("Paths/DeploymentKey"));
  EXPECT_EQ(keyFile, prefs::DeploymentKeyPath());
  struct stat status {};
  ASSERT_EQ(::stat(keyFile.c_str(), &status), 0);
  // The mask 07777 keeps the permission bits together with set-user-ID, set-group-ID and sticky,
  // so 0600 means owner read and write and none of the others.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(status.st_size, 32);
  EXPECT_NE(first.err.find(kNotice), std::string::npos) << first.err;
  EXPECT_NE(first.err.find(keyFile), std::string::npos) << "the notice names the file: " << first.err;
  EXPECT_NE(first.err.find("run-time engine"), std::string::npos) << first.err;
  // A search with rfind at position 0 tests the beginning: the opened text must start with "<", as
  // markup does.
  EXPECT_EQ(OpenedCommand(first).rfind("<", 0), 0u);

  // The key's bytes are kept before the second run, so that the comparison below shows the file
  // was reused and not written anew.
  const std::string key = testkit::ReadAll(keyFile);
  const Outcome second = Run("--steps " + StepsFile() + " VireoDeadline", Exchange(0));
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.err.find(kNotice), std::string::npos) << "said once: " << second.err;
  EXPECT_EQ(testkit::ReadAll(keyFile), key);
  EXPECT_EQ(OpenedCommand(second), OpenedCommand(first));
}

TEST_F(FreshDeadlineHostTest, TwoDriversStartedAtOnceUseOneKey) {
  // The steps and the document are written once, before either driver starts. Run would rewrite
  // in.xml while the other driver may be reading it, so RunCommand is used with the file already
  // in place.
  const std::string steps = StepsFile();
  fs::WriteFileAtomic(data.file("in.xml"), Exchange(0));
  Outcome outcomes[2];
  // The run names "2" and "1" give each driver its own output files, and each thread writes its
  // own element of outcomes.
  std::thread other([&] {
    outcomes[1] = RunCommand("--steps " + steps + " VireoDeadline " + Quoted(data.file("in.xml")), "2");
  });
  outcomes[0] = RunCommand("--steps " + steps + " VireoDeadline " + Quoted(data.file("in.xml")), "1");
  // Joining comes before the outcomes are read, and also before any ASSERT can return early, since
  // destroying a thread that is still joinable ends the program.
  other.join();
  int notices = 0;
  for (const Outcome& outcome : outcomes) {
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    notices += outcome.err.find(kNotice) != std::string::npos ? 1 : 0;
  }
  // One driver makes the key and tells of it, and the other uses it without a notice, so the sum
  // is 1 whichever comes first.
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(OpenedCommand(outcomes[0]), OpenedCommand(outcomes[1])) << "both sealed with the one key";
}

}  // namespace
