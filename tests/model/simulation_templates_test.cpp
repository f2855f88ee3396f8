/*
 * Checks the classes that build their element from a template, with one table of cases for all of
 * them. Each case creates an object, hands out its element and checks the starting values. The
 * first test compares that element with the template, and the second runs the same cases with an
 * unusable template folder to see the error pass through Create. The last shows that a failed
 * Create leaves an object on the element it had before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cBPResourceAssigned.h"
#include "cDeepView.h"
#include "cPatternEngine.h"
#include "cResStructures.h"
#include "cResource.h"
#include "model_fixture.h"
#include "round_trip.h"

namespace {

// One class that builds its element from a template: how to create it, what it then holds.
struct TemplateCase {
  // Serves both as the key for GetPattern and, with ".xml" added, as the name of the file that the
  // failure test writes.
  const char* templateName;
  // The text that this class's Create adds to the error source, compared character for character,
  // so its blanks and punctuation count.
  const char* location;
  // The reference is assigned only after Create has returned, so a throwing Create leaves it as it
  // was. The element outlives the object, which ends with the call.
  std::function<void(xml::Node& bound)> create;  // creates a new object, hands out its element
};

std::vector<TemplateCase> Cases() {
  return {
      {"BPResourceAssigned", " cBPResourceAssignedCreate() ",
       [](xml::Node& bound) {
         cBPResourceAssigned a;
         a.Create();
         bound = a.GetXMLNode();
         EXPECT_EQ(a.GetResourceId(), "");
         EXPECT_EQ(a.GetStructureId(), 0);
         EXPECT_EQ(a.GetQuantity(), 1);
         EXPECT_EQ(a.GetParticipation(), 100);
       }},
      {"DeepView", " cDeepView.Create() ",
       [](xml::Node& bound) {
         cDeepView v;
         v.Create();
         bound = v.GetDeepViewXML();
         EXPECT_EQ(v.GetAnInstancesEnabled(), 0);
         EXPECT_EQ(v.GetAnTimeEnabled(), 0);
       }},
      {"Resource", " cResource.Create() ",
       [](xml::Node& bound) {
         cResource r;
         r.Create();
         bound = r.GetXMLNode();
         EXPECT_EQ(r.GetQuantity(), 1);
         EXPECT_EQ(r.GetConsumable(), 0);
         EXPECT_EQ(r.GetAmountUnitTime(), 0);
         EXPECT_EQ(r.GetSchedule().selectSingleNode("Type").text(), "0");
         EXPECT_TRUE(r.GetDocumentation().selectSingleNode("Languages"));
       }},
      {"ResStructure", " cResStructure.Create() ",
       [](xml::Node& bound) {
         cResStructure s;
         s.Create();
         bound = s.GetResStructureXML();
         EXPECT_EQ(s.GetStructureId(), 0);
         EXPECT_EQ(s.GetKey(), "");
         EXPECT_TRUE(s.oResources->GetResourcesAsCollection().empty());
         // With no structures present yet, the first number to be given out is 1.
         EXPECT_EQ(s.oStructures->GetNewStructureId(), 1);
       }},
  };
}

TEST(SimulationTemplates, CreateBindsToTheShippedTemplate) {
  model_test::TemplateHome home;
  for (const TemplateCase& c : Cases()) {
    SCOPED_TRACE(c.templateName);
    xml::Node bound;
    c.create(bound);
    ASSERT_TRUE(bound);
    // The template is fetched again for comparison after the getters ran, so this also shows that
    // reading the starting values changed nothing.
    EXPECT_EQ(bound.xml(), cPatternEngine().GetPattern(c.templateName).xml());
  }
}

TEST(SimulationTemplates, CreatePassesTheTemplateFailuresOn) {
  model_test::TemplateHome home;
  testkit::TempDir broken;
  for (const TemplateCase& c : Cases()) {
    SCOPED_TRACE(c.templateName);
    // A path of one blank is treated as not set. It is set again in each round because the round
    // before ended on the broken folder.
    home.useTemplates(" ");
    xml::Node bound;
    com::ComError e = testkit::Catch([&] { c.create(bound); });
    EXPECT_EQ(e.number(), prefs::kTemplatePathNotSet);
    EXPECT_EQ(e.description(), "Template Path not exist in registry");
    EXPECT_TRUE(testkit::EndsWith(e.source(), std::string(" cPatternEngine.GetPattern() ") + c.location))
        << e.source();

    // The tag is never closed, so the file exists but can't be parsed. It is written before the
    // path is switched to its folder.
    testkit::WriteAll(broken.file(std::string(c.templateName) + ".xml"), "<Broken>");
    home.useTemplates(broken.path());
    e = testkit::Catch([&] { c.create(bound); });
    // The parser's own number is passed on, so the test asks only that there is one and that the
    // description has the DOM prefix.
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
    // Just the end is compared, which leaves room for what the parser puts in front.
    EXPECT_TRUE(testkit::EndsWith(e.source(), std::string(" cPatternEngine.GetPattern() ") + c.location))
        << e.source();
  }
}

TEST(SimulationTemplates, AFailedCreateKeepsTheEarlierElement) {
  model_test::TemplateHome home;
  xml::Document doc = model_test::LoadFixture("deep_view.xml");
  cDeepView view;
  view.SetDeepViewXML(doc.selectSingleNode("/Activities/Activity[1]/DeepView"));
  cResource resource;
  resource.SetResourceXML(model_test::LoadFixture("resources.xml").selectSingleNode("//Resource"));
  // Emptied only after both objects are bound, so that each has an earlier element to lose.
  home.useTemplates("");
  EXPECT_COM_ERROR(view.Create(), prefs::kTemplatePathNotSet, " cDeepView.Create() ");
  // Still the value from the fixture, so the wrapper was not rebound or cleared before the
  // template was loaded.
  EXPECT_EQ(view.GetAnTimeUnitTime(), 4);
  EXPECT_COM_ERROR(resource.Create(), prefs::kTemplatePathNotSet, " cResource.Create() ");
  EXPECT_EQ(resource.GetResourceId(), "R1");
}

}  // namespace
