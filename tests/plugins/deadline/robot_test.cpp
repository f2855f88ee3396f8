// The due-date dispatcher's free definition through its accessor: what each setter leaves in
// its element, how the stored switch and unit code read, and errors for missing elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cRobot.h"
#include "com/com_error.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoDeadline::cRobot;

// Paths in these tests are relative to the FreeDefinition root element, because At selects from
// documentElement().
constexpr const char* kIsFixedPath = "RobotScript/ExtraData/UnitTimeIsFixed";

// The kinds of the children of `element`, in order ("#cdata-section", "#text").
std::vector<std::string> ChildKinds(const xml::Node& element) {
  // A rewritten element and one that gained a second child can have the same joined text, so the
  // tests compare this list of kinds instead of text alone.
  std::vector<std::string> kinds;
  for (const xml::Node& child : element.childNodes()) kinds.push_back(child.nodeName());
  return kinds;
}

class DeadlineRobot : public testing::Test {
 protected:
  // A free definition with the four settings holding the texts given, in markup.
  void Give(const std::string& attribute, const std::string& unitAttribute, const std::string& unitValue,
            const std::string& isFixed) {
    // The four texts are pasted in unescaped, so a caller can pass markup: "a<![CDATA[b]]>c"
    // becomes three child nodes. A plain & or < would have to be escaped by the caller.
    ASSERT_TRUE(dom.loadXML(
        "<FreeDefinition><RobotScript><Script><EvalCode/><Language/></Script><ExtraData><AttributeValue>" +
        attribute + "</AttributeValue><UnitTimeAttribute>" + unitAttribute +
        "</UnitTimeAttribute><UnitTimeValue>" + unitValue + "</UnitTimeValue><UnitTimeIsFixed>" + isFixed +
        "</UnitTimeIsFixed></ExtraData></RobotScript></FreeDefinition>"));
    // Give may run several times in one test, and each load gives dom a new root, so the robot has
    // to be handed that root again before anything is read.
    robot.SetFreeDefinition(dom.documentElement());
  }
  xml::Node At(const std::string& path) const { return dom.documentElement().selectSingleNode(path); }

  xml::Document dom;
  cRobot robot;
};

TEST_F(DeadlineRobot, SettersPutOneCdataInAnEmptyElementAndRewriteTheFirstChildAfterwards) {
  Give("", "", "", "");
  // UnitTimeIsFixed has no child at this point, so this call has to add one. The second call finds
  // that child and changes its text in place, which keeps the list at one entry.
  robot.SetUnitTimeIsFixed(true);
  EXPECT_EQ(ChildKinds(At(kIsFixedPath)), std::vector<std::string>{"#cdata-section"});
  EXPECT_TRUE(robot.GetUnitTimeIsFixed());
  robot.SetUnitTimeIsFixed(false);
  EXPECT_EQ(ChildKinds(At(kIsFixedPath)), std::vector<std::string>{"#cdata-section"})
      << "rewritten, not doubled";
  EXPECT_EQ(At(kIsFixedPath).text(), "0");
  EXPECT_FALSE(robot.GetUnitTimeIsFixed());

  robot.SetAttributeValue("Amount");
  // The second text holds & and <, which a CDATA section can carry as they are. Writing twice also
  // repeats the check for a doubled child on a text setting.
  robot.SetAttributeValue("Days & <more>");
  robot.SetUnitTimeAttribute("Unit");
  robot.SetUnitTimeValue(-5);
  EXPECT_EQ(ChildKinds(At("RobotScript/ExtraData/AttributeValue")),
            std::vector<std::string>{"#cdata-section"});
  EXPECT_EQ(At("RobotScript/ExtraData/UnitTimeValue").text(), "-5");
  // The values are read back through a second document and a second robot, so they must have
  // survived being written out as markup and parsed again.
  xml::Document reloaded;
  ASSERT_TRUE(reloaded.loadXML(dom.xml()));
  cRobot reader;
  reader.SetFreeDefinition(reloaded.documentElement());
  EXPECT_EQ(reader.GetAttributeValue(), "Days & <more>");
  EXPECT_EQ(reader.GetUnitTimeAttribute(), "Unit");
  EXPECT_EQ(reader.GetUnitTimeValue(), -5);
  EXPECT_FALSE(reader.GetUnitTimeIsFixed());
}

TEST_F(DeadlineRobot, ATextChildStaysTextAndAGetterJoinsEveryChild) {
  // "Amount" arrives as a plain text node, so the setter's rewrite leaves the kind at #text and
  // adds no CDATA. The unit attribute has three children, a, b and c, and the getter returns them
  // joined as "abc".
  Give("Amount", "a<![CDATA[b]]>c", "2", "1");
  robot.SetAttributeValue("Other");
  EXPECT_EQ(ChildKinds(At("RobotScript/ExtraData/AttributeValue")), std::vector<std::string>{"#text"});
  EXPECT_EQ(robot.GetAttributeValue(), "Other");
  EXPECT_EQ(robot.GetUnitTimeAttribute(), "abc");
}

TEST_F(DeadlineRobot, TheSwitchIsANonZeroNumber) {
  // An empty text and a word both read as false without an error, unlike the unit code below,
  // which raises a type mismatch for the same two texts. "-1" counts as true because the test is
  // for non-zero, not for 1.
  const struct {
    const char* stored;
    bool fixed;
  } cases[] = {{"", false}, {"abc", false}, {"0", false}, {"-1", true}, {"1", true}, {"2", true}};
  for (const auto& c : cases) {
    Give("", "", "0", c.stored);
    EXPECT_EQ(robot.GetUnitTimeIsFixed(), c.fixed) << c.stored;
  }
}

TEST_F(DeadlineRobot, TheUnitCodeRoundsHalfToEvenAndRefusesWhatIsNoNumber) {
  // The pair 2.5 and 3.5 pins the rounding: half to even gives 2 and 4, rounding half up would
  // give 3 and 4, and cutting off would give 2 and 3. Blanks around the digits are accepted.
  const struct {
    const char* stored;
    int32_t code;
  } numbers[] = {{"3", 3}, {"2.5", 2}, {"3.5", 4}, {"-5", -5}, {" 1 ", 1}};
  for (const auto& c : numbers) {
    Give("", "", c.stored, "1");
    EXPECT_EQ(robot.GetUnitTimeValue(), c.code) << c.stored;
  }
  for (const char* stored : {"", "abc"}) {
    Give("", "", stored, "1");
    EXPECT_COM_ERROR(robot.GetUnitTimeValue(), com::kTypeMismatch, " cRobot.GetUnitTimeValue() ");
  }
}

TEST_F(DeadlineRobot, AMissingElementFailsWith91AndIsNeverCreated) {
  // Only UnitTimeValue is present, so the other three settings can be tried with both getter and
  // setter on the same document.
  ASSERT_TRUE(dom.loadXML(
      "<FreeDefinition><RobotScript><Script><EvalCode/><Language/></Script><ExtraData><UnitTimeValue>0"
      "</UnitTimeValue></ExtraData></RobotScript></FreeDefinition>"));
  robot.SetFreeDefinition(dom.documentElement());
  // Comparing the whole markup before and after catches a setter that creates its element and then
  // fails.
  const std::string before = dom.xml();
  EXPECT_COM_ERROR(robot.GetAttributeValue(), com::kObjectNotSet, " cRobot.GetAttributeValue() ");
  EXPECT_COM_ERROR(robot.SetAttributeValue("A"), com::kObjectNotSet, " cRobot.SetAttributeValue() ");
  EXPECT_COM_ERROR(robot.GetUnitTimeAttribute(), com::kObjectNotSet, " cRobot.GetUnitTimeAttribute() ");
  EXPECT_COM_ERROR(robot.SetUnitTimeAttribute("B"), com::kObjectNotSet, " cRobot.SetUnitTimeAttribute() ");
  EXPECT_COM_ERROR(robot.GetUnitTimeIsFixed(), com::kObjectNotSet, " cRobot.GetUnitTimeIsFixed() ");
  EXPECT_COM_ERROR(robot.SetUnitTimeIsFixed(true), com::kObjectNotSet, " cRobot.SetUnitTimeIsFixed() ");
  EXPECT_EQ(dom.xml(), before);

  // Here the whole ExtraData element is absent, so the path breaks one level higher. UnitTimeValue
  // is tried here because the first document had it.
  ASSERT_TRUE(dom.loadXML("<FreeDefinition><RobotScript><Script/></RobotScript></FreeDefinition>"));
  robot.SetFreeDefinition(dom.documentElement());
  EXPECT_COM_ERROR(robot.SetUnitTimeValue(1), com::kObjectNotSet, " cRobot.SetUnitTimeValue() ");
  EXPECT_COM_ERROR(robot.GetUnitTimeValue(), com::kObjectNotSet, " cRobot.GetUnitTimeValue() ");
}

}  // namespace
