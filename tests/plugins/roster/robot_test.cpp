// The organisation-chart dispatcher's free definition through its accessor, and the support
// procedures it raises through: what each setter leaves in the element, what the send-mail
// option reads as, independent copies of the profile chain, and errors for missing elements, a
// malformed template and a component that does not exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cRobot.h"
#include "com/com_error.h"
#include "kit/General.h"
#include "kit/modFnc.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoRoster::cRobot;

// The kinds of the children of `element`, in order ("#cdata-section", "#text").
std::vector<std::string> ChildKinds(const xml::Node& element) {
  // The whole list of kinds is compared, so one expectation covers both the kind of a child and
  // the absence of a second one.
  std::vector<std::string> kinds;
  for (const xml::Node& child : element.childNodes()) kinds.push_back(child.nodeName());
  return kinds;
}

// The robot works on the nodes of dom itself, so tests read dom directly to see what a setter did,
// without relying on the matching getter.
class RosterRobot : public testing::Test {
 protected:
  // A free definition with `script` inside `Script` and `extra` inside `ExtraData`.
  void Give(const std::string& script, const std::string& extra) {
    // Both strings are pasted in as markup and must be well formed. A failed ASSERT leaves only
    // this helper, before the robot gets the new definition.
    ASSERT_TRUE(dom.loadXML("<FreeDefinition><RobotScript><Script>" + script + "</Script><ExtraData>" +
                            extra + "</ExtraData></RobotScript></FreeDefinition>"));
    robot.SetFreeDefinition(dom.documentElement());
  }
  xml::Node At(const std::string& path) const { return dom.documentElement().selectSingleNode(path); }

  xml::Document dom;
  cRobot robot;
};

TEST_F(RosterRobot, TextSettersKeepTheKindOfTheFirstChildAndAddOneCdataOnlyToAnEmptyElement) {
  Give("<EvalCode/><Language/>", "<Profiles/><SendMail>0</SendMail>");
  robot.SetEvalCode("x = 1");
  // The first call adds a CDATA section to the empty element and the second must reuse it, so one
  // child is expected after both. The text holds characters that markup would otherwise have to
  // escape.
  robot.SetEvalCode("If a < b Then x = \"&\"");
  EXPECT_EQ(ChildKinds(At("RobotScript/Script/EvalCode")), std::vector<std::string>{"#cdata-section"});
  EXPECT_EQ(robot.GetEvalCode(), "If a < b Then x = \"&\"");
  // An empty text still adds the CDATA section, though the getter reads "" either way.
  robot.SetLanguage("");
  EXPECT_EQ(ChildKinds(At("RobotScript/Script/Language")), std::vector<std::string>{"#cdata-section"});
  EXPECT_EQ(robot.GetLanguage(), "");

  Give("<EvalCode>old</EvalCode><Language>VBScript</Language>", "<Profiles/><SendMail/>");
  robot.SetEvalCode("<&>");
  EXPECT_EQ(ChildKinds(At("RobotScript/Script/EvalCode")), std::vector<std::string>{"#text"});
  xml::Document reloaded;
  // A plain text child stays one, so "<&>" has to be escaped when the document is written. Reading
  // it back through a second robot shows that it survives saving and loading.
  ASSERT_TRUE(reloaded.loadXML(dom.xml()));
  cRobot reader;
  reader.SetFreeDefinition(reloaded.documentElement());
  EXPECT_EQ(reader.GetEvalCode(), "<&>");

  // The element has three children, text, CDATA and text, and the getter joins them in order to
  // "abc".
  Give("<EvalCode>a<![CDATA[b]]>c</EvalCode><Language/>", "");
  EXPECT_EQ(robot.GetEvalCode(), "abc");
}

TEST_F(RosterRobot, SendMailIsANonZeroNumberAndIsStoredAsOneOrZero) {
  // Any number but zero counts as on, even a negative one. Empty or non-numeric text reads as off
  // and raises no error.
  const struct {
    const char* stored;
    bool sendMail;
  } cases[] = {{"1", true}, {"2", true}, {"-3", true}, {"0", false}, {"", false}, {"abc", false}};
  for (const auto& c : cases) {
    Give("<EvalCode/><Language/>", std::string("<Profiles/><SendMail>") + c.stored + "</SendMail>");
    EXPECT_EQ(robot.GetSendMail(), c.sendMail) << c.stored;
  }
  // The document still holds "abc" from the last row, so the first setter call has to overwrite
  // text that is no number.
  for (const bool value : {true, false}) {
    robot.SetSendMail(value);
    EXPECT_EQ(At("RobotScript/ExtraData/SendMail").text(), value ? "1" : "0");
    EXPECT_EQ(robot.GetSendMail(), value);
  }
}

TEST_F(RosterRobot, ProfileCopiesAreIndependentAndAStoredChainIsACopyOfTheOneGiven) {
  Give("<EvalCode/><Language/>",
       "<Profiles><Profile><PrfId>Clerk</PrfId><Parent>Boss</Parent></Profile></Profiles><SendMail>0</"
       "SendMail>");
  const xml::Node first = robot.GetProfilesChecked();
  const xml::Node second = robot.GetProfilesChecked();
  // The change is made in one copy and must reach neither the other copy nor the stored chain.
  first.selectSingleNode("Profile/PrfId").setText("Changed");
  EXPECT_EQ(second.selectSingleNode("Profile/PrfId").text(), "Clerk");
  EXPECT_EQ(At("RobotScript/ExtraData/Profiles/Profile/PrfId").text(), "Clerk");

  // The altered copy is stored and then altered again. "Changed" in the document shows that the
  // set took effect, and the absence of "Later" shows that the element was copied rather than
  // linked.
  robot.SetProfilesChecked(first);
  first.selectSingleNode("Profile/PrfId").setText("Later");
  EXPECT_EQ(At("RobotScript/ExtraData/Profiles/Profile/PrfId").text(), "Changed");
  // The new chain takes the place of the old one ahead of SendMail; it is neither added as a
  // second Profiles nor moved to the end.
  EXPECT_EQ(ChildKinds(At("RobotScript/ExtraData")), (std::vector<std::string>{"Profiles", "SendMail"}));
  EXPECT_EQ(robot.GetFreeDefinition(), dom.documentElement()) << "the very node it was given";
}

TEST_F(RosterRobot, AMissingElementFailsWith91AndIsNeverCreated) {
  Give("<EvalCode/><Language/>", "<Profiles/>");
  const std::string before = dom.xml();
  EXPECT_COM_ERROR(robot.GetSendMail(), com::kObjectNotSet, " cRobot.GetSendMail() ");
  EXPECT_COM_ERROR(robot.SetSendMail(true), com::kObjectNotSet, " cRobot.SetSendMail() ");
  // Here the element exists but the chain given is null. That fails with the same number, and the
  // comparison of the whole document shows that the old Profiles was not removed first.
  EXPECT_COM_ERROR(robot.SetProfilesChecked({}), com::kObjectNotSet, " cRobot.SetProfilesChecked() ");
  EXPECT_EQ(dom.xml(), before);

  ASSERT_TRUE(dom.loadXML("<FreeDefinition><RobotScript><Script/></RobotScript></FreeDefinition>"));
  // loadXML has replaced the document's content, so the robot must be given the new root. This one
  // lacks both EvalCode and ExtraData, so the chain setter fails even with a valid chain.
  robot.SetFreeDefinition(dom.documentElement());
  const std::string bare = dom.xml();
  xml::Document chain;
  ASSERT_TRUE(chain.loadXML("<Profiles/>"));
  EXPECT_COM_ERROR(robot.SetProfilesChecked(chain.documentElement()), com::kObjectNotSet,
                   " cRobot.SetProfilesChecked() ");
  EXPECT_COM_ERROR(robot.SetEvalCode("x"), com::kObjectNotSet, " cRobot.SetEvalCode() ");
  EXPECT_COM_ERROR(robot.GetProfilesChecked(), com::kObjectNotSet, " cRobot.GetProfilesChecked() ");
  EXPECT_EQ(dom.xml(), bare);

  // A robot that was never given a definition fails when a value is read, but handing back the
  // definition itself yields an empty node without an error.
  cRobot empty;
  EXPECT_COM_ERROR(empty.GetLanguage(), com::kObjectNotSet, " cRobot.GetLanguage() ");
  EXPECT_FALSE(empty.GetFreeDefinition());
}

TEST(RosterSupport, AMalformedTemplateReportsTheParserWithTheProcedureTwice) {
  testkit::TempDir dir;
  testkit::WriteAll(dir.file("Bad.xml"), "<FreeDefinition><RobotScript>");
  // Parsing the same text directly supplies the expected code and reason, so the test does not
  // depend on the parser's own wording.
  xml::Document parsed;
  ASSERT_FALSE(parsed.loadXML("<FreeDefinition><RobotScript>"));
  const com::ComError error = testkit::Catch([&] { kit::General::GetPattern("Bad", dir.path(), true); });
  EXPECT_EQ(error.number(), parsed.parseError().errorCode);
  // The comparison above would also hold if both codes were zero, so this requires a real error
  // number.
  EXPECT_NE(error.number(), 0);
  EXPECT_EQ(error.description(), "DOM : " + parsed.parseError().reason);
  EXPECT_EQ(error.source(), " General.GetPattern()  General.GetPattern() ");
  // Leaving out the third argument gives the procedure's name once; passing true, as above, gives
  // it twice.
  EXPECT_EQ(testkit::Catch([&] { kit::General::GetPattern("Bad", dir.path()); }).source(),
            " General.GetPattern() ")
      << "the other plug-ins name it once";
}

TEST(RosterSupport, AComponentThatDoesNotExistNamesItsClass) {
  const com::ComError error = testkit::Catch([] { kit::modFnc::CreateObject("Foo.Bar", ""); });
  EXPECT_NE(error.number(), 0);
  // Only the end of the description and of the source is fixed here. What comes before may vary,
  // so the test asks for the class line and the procedure name at the end and for any number but
  // zero.
  EXPECT_TRUE(testkit::EndsWith(error.description(), "\r\n Class : Foo.Bar")) << error.description();
  EXPECT_TRUE(testkit::EndsWith(error.source(), " modFnc.CreateObject() ")) << error.source();
}

}  // namespace
