// The robot-function definition: the chosen list is replaced by a copy put last, kept as it came,
// and a definition without its containers is refused with the accessor's location.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cRobot.h"
#include "com/com_error.h"
#include "xml/xml.h"

namespace {

using VireoAutoFormula::cRobot;

// Tests cRobot alone, with no window or engine around it. SetFreeDefinition hands it an element of
// a parsed document, and SetFunctions and GetFunctions then work on the RobotScript child inside
// that element. The robot keeps the element and not a copy, so a change made through it shows in
// the test's own document, and the tests look at both sides. The list passed to SetFunctions is
// the opposite case: it is copied.
xml::Document Parsed(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text)) << text;
  return document;
}

// The names of the children of `RobotScript`, in order.
std::string Children(const xml::Document& definition) {
  std::string names;
  for (const xml::Node& child : definition.selectSingleNode("FreeDefinition/RobotScript").childNodes())
    names += child.nodeName() + " ";
  return names;
}

TEST(AutoFormulaRobot, SetFunctionsReplacesTheListByACopyPutLast) {
  const xml::Document definition = Parsed(
      "<FreeDefinition><RobotScript><Functions><Function>old</Function></Functions><Script/>"
      "</RobotScript></FreeDefinition>");
  const xml::Document first = Parsed("<Functions><Function>a</Function></Functions>");
  const xml::Document second = Parsed("<Functions><Function>b</Function><Function>c</Function></Functions>");
  cRobot robot;
  robot.SetFreeDefinition(definition.documentElement());
  robot.SetFunctions(first.documentElement());
  // The second call must drop the list of the first, so one Functions element remains, holding b
  // and c but not a.
  robot.SetFunctions(second.documentElement());
  // Edits the source after the call. Had the robot kept the passed node, b would now read as the
  // new text in the check below.
  second.documentElement().firstChild().setText("changed afterwards");

  // Functions came before Script in the parsed text, so the replacement is a removal plus an
  // append and not an exchange in place.
  EXPECT_EQ(Children(definition), "Script Functions ");
  EXPECT_EQ(robot.GetFunctions().xml(),
            "<Functions><Function>b</Function><Function>c</Function></Functions>");
  EXPECT_TRUE(robot.GetFreeDefinition().selectSingleNode("RobotScript/Functions") == robot.GetFunctions())
      << "the kept element itself, not a copy";
}

TEST(AutoFormulaRobot, TheChosenSubtreeIsKeptByteForByte) {
  // Holds what a rebuild from known fields would lose: an attribute, a comment, an id with a
  // leading zero, a CDATA section with markup characters and an element of another name.
  const std::string functions =
      "<Functions Version=\"2\"><!-- chosen --><Function><Properties><Id>07</Id>"
      "<Name><![CDATA[a < b & \"c\"]]></Name></Properties><Params/></Function><Extra x=\"1\"/></Functions>";
  const xml::Document definition = Parsed("<FreeDefinition><RobotScript/></FreeDefinition>");
  const xml::Document chosen = Parsed(functions);
  cRobot robot;
  robot.SetFreeDefinition(definition.documentElement());
  // With RobotScript present, a list that does not exist is an empty node. Asking before there is
  // a definition is an error, as the next test shows.
  EXPECT_FALSE(robot.GetFunctions()) << "no list yet is no failure";
  robot.SetFunctions(chosen.documentElement());
  EXPECT_EQ(robot.GetFunctions().xml(), functions);
}

// Both refusals use the same error number, and the location tells which accessor was called.
TEST(AutoFormulaRobot, AccessorsRefuseAMissingDefinitionOrContainerWithTheirLocation) {
  const xml::Document noRobotScript = Parsed("<FreeDefinition><Other/></FreeDefinition>");
  const xml::Document functions = Parsed("<Functions/>");
  const struct {
    const char* name;
    bool withDefinition;
    std::function<void(cRobot&)> call;
    const char* location;
  } cases[] = {
      {"SetFunctions before a definition", false,
       [&](cRobot& r) { r.SetFunctions(functions.documentElement()); }, " cRobot.SetFunctions() "},
      {"GetFunctions before a definition", false, [](cRobot& r) { r.GetFunctions(); },
       " cRobot.GetFunctions() "},
      {"SetFunctions without RobotScript", true,
       [&](cRobot& r) { r.SetFunctions(functions.documentElement()); }, " cRobot.SetFunctions() "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cRobot robot;
    // The definition is accepted even without RobotScript. The lack of it comes to light when an
    // accessor needs the container.
    if (c.withDefinition) robot.SetFreeDefinition(noRobotScript.documentElement());
    try {
      c.call(robot);
      ADD_FAILURE() << "no error";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.number(), com::kObjectNotSet);
      // Compared in full and not searched, so the accessor must add its location exactly once.
      EXPECT_EQ(e.source(), c.location);
    }
  }
  EXPECT_EQ(noRobotScript.xml().find("RobotScript"), std::string::npos) << "RobotScript is never created";
  // This getter is the exception: with no definition it answers an empty node and does not throw.
  EXPECT_FALSE(cRobot().GetFreeDefinition());
}

}  // namespace
