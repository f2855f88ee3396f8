// The robot-script accessor over a free definition: markup characters stored and read back, and
// the setter's rule on an element that holds a text node followed by a CDATA section.
#include <gtest/gtest.h>

#include <string>

#include "cRobot.h"
#include "com/com_error.h"
#include "xml/xml.h"

namespace {

xml::Node Loaded(xml::Document& document, const std::string& text) {
  EXPECT_TRUE(document.loadXML(text)) << text;
  return document.documentElement();
}

TEST(AutomatonRobot, MarkupCharactersRoundTripThroughAnEmptyAndAFilledElement) {
  const std::string script = "If a < b Then c = \"x & y\" > z";
  xml::Document document;
  VireoAutomaton::cRobot robot;
  robot.SetFreeDefinition(Loaded(
      document,
      "<FreeDefinition><RobotScript><Script><EvalCode/><Language/></Script></RobotScript></FreeDefinition>"));
  for (int round = 0; round < 2; ++round) {
    robot.SetEvalCode(script);
    robot.SetLanguage("JScript");
    EXPECT_EQ(robot.GetEvalCode(), script);
    EXPECT_EQ(robot.GetLanguage(), "JScript");
  }
  const xml::Node evalCode = document.documentElement().selectSingleNode("RobotScript/Script/EvalCode");
  ASSERT_EQ(evalCode.childNodes().size(), 1u) << "the second write replaced the section it made";
  EXPECT_EQ(evalCode.firstChild().nodeName(), "#cdata-section");
  xml::Document reread;
  ASSERT_TRUE(reread.loadXML(robot.GetFreeDefinition().xml()));
  EXPECT_EQ(reread.documentElement().selectSingleNode("RobotScript/Script/EvalCode").text(), script);
}

TEST(AutomatonRobot, ATextNodeBeforeACDataSectionIsTheOnlyChildWritten) {
  xml::Document document;
  VireoAutomaton::cRobot robot;
  robot.SetFreeDefinition(
      Loaded(document,
             "<FreeDefinition><RobotScript><Script><EvalCode>old<![CDATA[ & tail]]></EvalCode>"
             "<Language>VBScript</Language></Script></RobotScript></FreeDefinition>"));
  robot.SetEvalCode("n");
  EXPECT_EQ(robot.GetEvalCode(), "n & tail");
  const xml::Node evalCode = document.documentElement().selectSingleNode("RobotScript/Script/EvalCode");
  ASSERT_EQ(evalCode.childNodes().size(), 2u);
  EXPECT_EQ(evalCode.firstChild().nodeName(), "#text");
  EXPECT_EQ(evalCode.childNodes()[1].text(), " & tail");
}

TEST(AutomatonRobot, AMissingFieldOrDefinitionRaises91AndCreatesNothing) {
  VireoAutomaton::cRobot unset;
  EXPECT_FALSE(unset.GetFreeDefinition());
  try {
    (void)unset.GetEvalCode();
    FAIL() << "no definition yet";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.number(), com::kObjectNotSet);
    EXPECT_NE(error.source().find(" cRobot.GetEvalCode() "), std::string::npos) << error.source();
  }
  xml::Document document;
  VireoAutomaton::cRobot robot;
  robot.SetFreeDefinition(
      Loaded(document, "<FreeDefinition><RobotScript><Script/></RobotScript></FreeDefinition>"));
  EXPECT_THROW(robot.SetEvalCode("x"), com::ComError);
  EXPECT_EQ(document.documentElement().xml(),
            "<FreeDefinition><RobotScript><Script/></RobotScript></FreeDefinition>");
}

}  // namespace
