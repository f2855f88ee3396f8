// The process-return plug-in run by the driver as a program over its shipped data: an existing
// dispatcher of a final activity, which only Cancel can end, an existing one of another activity
// whose edited script OK stores, and new ones made or cancelled in the two-page wizard.
#include <gtest/gtest.h>

#include <string>

#include "com/convert.h"
#include "fs/files.h"
#include "plugin_host_fixture.h"
#include "testkit.h"

namespace {

using hosttest::Parsed;
using hosttest::PluginHostTest;
using hosttest::Quoted;

class ReturnHostTest : public PluginHostTest {
 protected:
  // The base gets the plug-in's name and this fixture's own temporary folder before each test. The
  // wizard test reads VireoReturnScript.xml back from that same folder, so this has to come first.
  void SetUp() override { UseShippedPlugin("VireoReturn", returnData); }
  // An existing process-return dispatcher whose result is already `result`.
  static std::string Existing(int result) {
    // Operation 1 stands for an existing dispatcher, where New() sends 0. The script goes into
    // CDATA because kScript holds a bare < that would otherwise break the document; a script
    // containing ]]> could not be sent this way.
    return "<DataExchange><Definition><Operation>1</Operation><Result>" + std::to_string(result) +
           "</Result><Description><![CDATA[Back to the caller]]></Description><Language>English</Language>"
           "<LogErrorPath/><Attributes/><ExtraProperties><ExecutionEngine><![CDATA[Engine "
           "A]]></ExecutionEngine>"
           "</ExtraProperties></Definition><FreeDefinition><RobotScript><Script><EvalCode><![CDATA[" +
           std::string(kScript) +
           "]]></EvalCode><Language><![CDATA[VBScript]]></Language></Script></RobotScript></FreeDefinition>"
           "</DataExchange>";
  }
  // A new process-return dispatcher whose result is already 1.
  static std::string New() {
    // There is no FreeDefinition here, so a script found in the answer came from the run itself.
    // The Result of 1 gives the cancelled case its meaning: an answer of 0 cannot be the value
    // that was sent.
    return "<DataExchange><Definition><Operation>0</Operation><Result>1</Result><Description/>"
           "<Language>English</Language><LogErrorPath/><Attributes/><ExtraProperties><ExecutionEngine/>"
           "</ExtraProperties></Definition></DataExchange>";
  }
  // The program takes the path of a steps file, not the steps themselves. Each call overwrites
  // steps.txt, so several runs can share one fixture.
  hosttest::Outcome RunSteps(const std::string& steps, const std::string& document) {
    fs::WriteFileAtomic(data.file("steps.txt"), steps);
    return Run("--trace --steps " + Quoted(data.file("steps.txt")) + " VireoReturn", document);
  }
  static std::string ScriptOf(const xml::Document& answer) {
    return answer.selectSingleNode("DataExchange/FreeDefinition/RobotScript/Script/EvalCode").text();
  }

  // With its quotes and its <, this text comes back equal only if markup characters survive both
  // the reading and the writing of the XML.
  static constexpr const char* kScript = "ReturnTo \"A < B\"";
  testkit::TempDir returnData;
};

TEST_F(ReturnHostTest, CancelOnAFinalActivityAnswersZeroWithTheScriptUnchanged) {
  const hosttest::Outcome outcome = Run("--trace --final-activity --press cancel VireoReturn", Existing(1));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(ScriptOf(answer), kScript);
  EXPECT_NE(outcome.err.find("SetActividadFinal()"), std::string::npos) << outcome.err;
  // One search text across three lines checks the order as well as the presence: the click arrives
  // with 0 before the data is asked for, and nothing else is traced in between.
  EXPECT_NE(outcome.err.find("Press(cmdCancel)\nButtonClick(0)\nGetData()"), std::string::npos)
      << outcome.err;
}

TEST_F(ReturnHostTest, OkOnAnotherActivityStoresTheEditedScript) {
  // In a set line the field's name ends at the blank and the rest is the value. The <b/> has to
  // come back as plain text and not as an element, and the blanks around Engine B are gone in the
  // answer.
  fs::WriteFileAtomic(data.file("steps.txt"),
                      "set rtfScript ReturnTo \"<b/>\"\nset txtExecutionEngine  Engine B \n");
  const hosttest::Outcome outcome =
      Run("--trace --press ok --steps " + Quoted(data.file("steps.txt")) + " VireoReturn", Existing(0));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const xml::Document answer = Parsed(outcome.out);
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  EXPECT_EQ(ScriptOf(answer), "ReturnTo \"<b/>\"");
  EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/ExtraProperties/ExecutionEngine").text(),
            "Engine B");
  EXPECT_NE(outcome.err.find("Press(cmdOk)\nButtonClick(1)\nGetData()"), std::string::npos) << outcome.err;
}

TEST_F(ReturnHostTest, ANewDispatcherTakesTheSummarysScriptOrAnswersZeroWhenCancelled) {
  xml::Document shipped;
  ASSERT_TRUE(shipped.load(returnData.file("VireoReturnScript.xml")));
  // The expected script is read from the shipped file, so a new wording there needs no change
  // here. It is trimmed because the answer carries it without outer blanks.
  const std::string script = com::Trim(shipped.documentElement().selectSingleNode("Script").text());
  // The second case goes back to the welcome page and forward again before it edits the summary,
  // so the edit has to survive into the answer, less its outer blanks. The third reaches the
  // summary too, yet a cancel there leaves no script at all.
  const struct {
    const char* steps;
    const char* result;
    std::string script;
  } cases[] = {
      {"click cmdNext\nwindow frmWzdSummary\nclick cmdFinish\n", "1", script},
      {"click cmdNext\nwindow frmWzdSummary\nclick cmdBack\nwindow frmWzdWelcome\nclick cmdNext\n"
       "window frmWzdSummary\nset rtfSummary  ReturnTo \"edited\" \nclick cmdFinish\n",
       "1", "ReturnTo \"edited\""},
      {"click cmdNext\nwindow frmWzdSummary\nclick cmdCancel\n", "0", ""},
  };
  for (const auto& run : cases) {
    SCOPED_TRACE(run.steps);
    const hosttest::Outcome outcome = RunSteps(run.steps, New());
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const xml::Document answer = Parsed(outcome.out);
    EXPECT_EQ(answer.selectSingleNode("DataExchange/Definition/Result").text(), run.result);
    EXPECT_EQ(ScriptOf(answer), run.script);
  }
}

}  // namespace
