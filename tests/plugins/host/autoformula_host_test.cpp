// The driver on the robot-function plug-in: an existing dispatcher whose execution engine is
// changed and accepted with OK, or cancelled, keeps its chosen functions as they were stored.
#include <gtest/gtest.h>

#include <string>

#include "fs/files.h"
#include "plugin_host_fixture.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using hosttest::Outcome;
using hosttest::Parsed;
using hosttest::Quoted;

// Compared as exact text with the answer's XML, so a lost leading zero in 07 or a CDATA section
// rewritten as an escaped ampersand would fail the tests.
constexpr const char* kFunctions =
    "<Functions><Function><Properties><Id>07</Id><Name><![CDATA[Tax & Rate]]></Name></Properties></Function>"
    "</Functions>";

// Result starts at 5, a value neither test expects, so the 1 or 0 found later must have been
// written by the run. The engine starts empty.
std::string Existing() {
  return std::string(
             "<DataExchange><Definition><Operation>1</Operation><Result>5</Result>"
             "<Description><![CDATA[Pays]]></Description><Language>English</Language><LogErrorPath/>"
             "<Attributes/><ExtraProperties><ExecutionEngine/></ExtraProperties></Definition>"
             "<FreeDefinition><RobotScript>") +
         kFunctions + "</RobotScript></FreeDefinition></DataExchange>";
}

class AutoFormulaHostTest : public hosttest::PluginHostTest {
 protected:
  void SetUp() override { UseShippedPlugin("VireoAutoFormula", autoFormulaData); }
  // The steps go through a file in the fixture's data folder, and the trace they produce is read
  // back from the error output.
  Outcome RunSteps(const std::string& steps) {
    fs::WriteFileAtomic(data.file("steps.txt"), steps);
    return Run("--trace --steps " + Quoted(data.file("steps.txt")) + " VireoAutoFormula", Existing());
  }

  // The base fixture, which owns data, is constructed before this member, so the folder path is
  // ready here and the variable is set before SetUp runs.
  testkit::ScopedEnv env{"FLOWQUILL_HOME", data.file("home")};
  testkit::TempDir autoFormulaData;
};

TEST_F(AutoFormulaHostTest, AnExistingDispatcherAcceptedWithOkAnswersOneWithTheTrimmedEngine) {
  // The extra spaces around "Engine A" are deliberate: the answer must hold the name without them.
  const Outcome outcome = RunSteps("set txtExecutionEngine   Engine A  \nclick cmdOk\n");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/ExtraProperties/ExecutionEngine").text(),
            "Engine A");
  EXPECT_EQ(answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Functions").xml(), kFunctions);
  EXPECT_NE(outcome.err.find("ButtonClick(1)"), std::string::npos) << outcome.err;
}

TEST_F(AutoFormulaHostTest, AnExistingDispatcherCancelledAnswersZeroAndKeepsTheDocument) {
  // An engine is typed before cancelling, so the empty engine expected below shows that the edit
  // was dropped.
  const Outcome outcome = RunSteps("set txtExecutionEngine Engine B\nclick cmdCancel\n");
  // Cancelling still ends with status 0; only Result and the traced ButtonClick argument tell it
  // from OK.
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/ExtraProperties/ExecutionEngine").text(), "");
  EXPECT_EQ(answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Functions").xml(), kFunctions);
  EXPECT_NE(outcome.err.find("ButtonClick(0)"), std::string::npos) << outcome.err;
}

}  // namespace
