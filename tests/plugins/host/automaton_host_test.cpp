// The robot-script plug-in run by the driver as a program over its shipped data: an edited
// script stored by OK, Cancel answering 0 with the stored script kept, and a final activity's
// dispatcher that only Cancel can end.
#include <gtest/gtest.h>

#include <string>

#include "fs/files.h"
#include "plugin_host_fixture.h"
#include "testkit.h"

namespace {

using hosttest::Parsed;
using hosttest::PluginHostTest;
using hosttest::Quoted;

// Starts the driver as a separate process over a temporary copy of the plug-in's data and judges
// it by exit status, the answer document on standard output and the trace on standard error.
// Document builds the input, Run saves it and passes it to the driver, and At reads values out of
// the parsed answer. The preset result is the opposite of the one a completed run must give, 0
// before OK and 1 before Cancel, so an echoed input cannot pass.
class AutomatonHostTest : public PluginHostTest {
 protected:
  void SetUp() override { UseShippedPlugin("VireoAutomaton", automatonData); }
  // A robot-script dispatcher whose result is already `result`: new (operation 0) or stored.
  static std::string Document(int operation, int result) {
    std::string text =
        "<DataExchange><Definition><Operation>" + std::to_string(operation) + "</Operation><Result>" +
        std::to_string(result) +
        "</Result><Description><![CDATA[Post the order]]></Description><Language>English</Language>"
        "<LogErrorPath/><Attributes><AtrId>OrderNo</AtrId></Attributes><ExtraProperties>"
        "<ExecutionEngine><![CDATA[Engine A]]></ExecutionEngine></ExtraProperties></Definition>";
    // A new dispatcher goes in without a free definition, so a script or language in its answer
    // cannot have come from the input.
    if (operation != 0)
      text +=
          "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[" + std::string(kScript) +
          "]]></EvalCode><Language><![CDATA[JScript]]></Language></Script></RobotScript></FreeDefinition>";
    return text + "</DataExchange>";
  }
  // The path is relative to the root element: "Definition/Result" selects
  // "DataExchange/Definition/Result".
  static std::string At(const xml::Document& answer, const std::string& path) {
    return answer.selectSingleNode("DataExchange/" + path).text();
  }

  // The quotes, "<" and "&" need the CDATA section around the script to keep the document well
  // formed, and they show whether the text survives the round trip. The text must not hold "]]>",
  // which would end that section.
  static constexpr const char* kScript = "post(\"a < b & c\");";
  testkit::TempDir automatonData;
};

TEST_F(AutomatonHostTest, OkStoresTheEditedScriptOfANewOrAStoredDispatcher) {
  // One space separates the control from its text, so the engine is typed as " Engine B " with a
  // space at both ends, while the answer must hold "Engine B".
  fs::WriteFileAtomic(data.file("steps.txt"),
                      "set rtfScript x = \"<b/>\"\nset txtExecutionEngine  Engine B \n");
  for (int operation : {0, 1}) {
    SCOPED_TRACE(operation);
    const hosttest::Outcome outcome =
        Run("--trace --press ok --steps " + Quoted(data.file("steps.txt")) + " VireoAutomaton",
            Document(operation, 0));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const xml::Document answer = Parsed(outcome.out);
    EXPECT_EQ(At(answer, "Definition/Result"), "1");
    EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/EvalCode"), "x = \"<b/>\"");
    // No step picks a language: the stored dispatcher keeps its JScript, and the new one, which
    // brought none, gets VBScript.
    EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/Language"),
              operation == 0 ? "VBScript" : "JScript");
    EXPECT_EQ(At(answer, "Definition/ExtraProperties/ExecutionEngine"), "Engine B");
    // Searching for the three lines as one string also demands their order and that no other trace
    // line stands between them.
    EXPECT_NE(outcome.err.find("Press(cmdOk)\nButtonClick(1)\nGetData()"), std::string::npos) << outcome.err;
  }
}

TEST_F(AutomatonHostTest, CancelAnswersZeroWithTheStoredScriptKept) {
  const struct {
    const char* options;
    const char* trace;
  } cases[] = {{"--trace --press cancel", "Press(cmdCancel)\nButtonClick(0)\nGetData()"},
               {"--trace --final-activity --press cancel", "SetActividadFinal()"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const hosttest::Outcome outcome = Run(std::string(c.options) + " VireoAutomaton", Document(1, 1));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const xml::Document answer = Parsed(outcome.out);
    EXPECT_EQ(At(answer, "Definition/Result"), "0");
    EXPECT_EQ(At(answer, "FreeDefinition/RobotScript/Script/EvalCode"), kScript);
    EXPECT_NE(outcome.err.find(c.trace), std::string::npos) << outcome.err;
  }
}

TEST_F(AutomatonHostTest, AFinalActivityOffersNoOk) {
  const hosttest::Outcome outcome = Run("--trace --final-activity --press ok VireoAutomaton", Document(1, 1));
  EXPECT_NE(outcome.status, 0) << outcome.out;
  EXPECT_NE(outcome.err.find("the button \"cmdOk\" is hidden"), std::string::npos) << outcome.err;
  // A non-zero status alone would not show that OK was held back, so the trace must also lack the
  // click.
  EXPECT_EQ(outcome.err.find("ButtonClick(1)"), std::string::npos) << outcome.err;
}

}  // namespace
