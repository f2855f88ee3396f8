/*
 * Exercises the two Engine calls that build a new schedule and a new distribution element from
 * template files. One table pairs each call with its template, and each test walks that table
 * under a different templates folder: the shipped one, a temporary one, a blank path and one
 * holding broken markup. The first test covers the independence of the results, the others where
 * the templates come from and how failures are reported.
 */
#include "definitions/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cCustomize.h"
#include "testkit.h"
#include "widgets_home.h"

namespace {

// One factory member: its name, the template it reads and the call.
struct Member {
  const char* name;
  // Serves both as the file name without ".xml" and as the expected name of the root element, so
  // the two must stay equal.
  const char* pattern;
  std::function<xml::Node()> call;
};

const Member kMembers[] = {
    {"GetNewScheduleDefinition", "Schedule",
     [] { return VireoWidgets::Engine().GetNewScheduleDefinition(); }},
    {"GetNewDistributionDefinition", "Distributions",
     [] { return VireoWidgets::Engine().GetNewDistributionDefinition(); }},
};

class EngineTest : public widgets_test::ShippedSettings {};

TEST_F(EngineTest, EveryCallHandsOutAFreshFreeElement) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    const std::string file = testkit::DataPath(std::string("templates/") + m.pattern + ".xml");
    const std::string shipped = testkit::ReadAll(file);
    xml::Node first = m.call();
    xml::Node second = m.call();
    EXPECT_EQ(first.nodeName(), m.pattern);
    EXPECT_TRUE(first.parentNode().isNull());
    EXPECT_FALSE(first == second);
    EXPECT_FALSE(first.ownerDocument().sameAs(second.ownerDocument()));
    EXPECT_EQ(first.xml(), second.xml());
    // Only the first element is edited. The second must still read 0 and the file must keep its
    // text, which rules out a shared node and a write back to the template.
    first.selectSingleNode("Type").setText("3");
    first.appendChild(first.ownerDocument().createElement("Extra"));
    EXPECT_EQ(second.selectSingleNode("Type").text(), "0");
    EXPECT_TRUE(second.selectSingleNode("Extra").isNull());
    EXPECT_EQ(testkit::ReadAll(file), shipped);
  }
}

TEST_F(EngineTest, TheTemplatesFolderIsReadAtEveryCall) {
  testkit::TempDir other;
  testkit::WriteAll(other.file("Schedule.xml"),
                    "<Schedule><Type>4</Type><Weekly/><Monthly/><Yearly/></Schedule>");
  testkit::WriteAll(other.file("Distributions.xml"), "<Distributions><Type>3</Type></Distributions>");
  cCustomize().SetTemplatesPath(other.path());
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    // One side is wrapped in std::string because == on two char pointers would compare addresses,
    // not text.
    EXPECT_EQ(m.call().selectSingleNode("Type").text(), m.pattern == std::string("Schedule") ? "4" : "3");
  }
}

TEST_F(EngineTest, ABlankTemplatesFolderFails9001) {
  cCustomize().SetTemplatesPath("  ");
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    com::ComError e = testkit::Catch([&] { m.call(); });
    EXPECT_EQ(e.number(), 9001);
    EXPECT_EQ(e.description(), "Template Path not exist in registry");
    const std::string owner = m.pattern == std::string("Schedule") ? "cSchedule" : "cDistributions";
    // Each routine adds its name with a space on both sides, innermost first, hence the double
    // spaces between names.
    EXPECT_TRUE(testkit::EndsWith(
        e.source(), " cPatternEngine.GetPattern()  " + owner + ".Create()  Engine." + m.name + "() "))
        << e.source();
  }
}

TEST_F(EngineTest, AMalformedTemplateFailsWithTheParserError) {
  testkit::TempDir broken;
  testkit::WriteAll(broken.file("Schedule.xml"), "<Schedule><Type>0</Schedule>");
  testkit::WriteAll(broken.file("Distributions.xml"), "<Distributions>");
  cCustomize().SetTemplatesPath(broken.path());
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    com::ComError e = testkit::Catch([&] { m.call(); });
    EXPECT_NE(e.number(), 0);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
    EXPECT_TRUE(testkit::EndsWith(e.source(), std::string(" Engine.") + m.name + "() ")) << e.source();
  }
}

}  // namespace
