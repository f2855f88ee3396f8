/*
 * Checks how Create fails when element templates are missing or incomplete. The fixture copies the
 * templates into a temporary folder and points the template home there, so a test can delete or
 * overwrite one and leave the source data alone. Between them the tests check the error number,
 * the chain of locations in the error's source, and the element the object holds after the
 * failure.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cAttribute.h"
#include "cCondition.h"
#include "cExtendedPropertyGroup.h"
#include "cPatternEngine.h"
#include "cState.h"
#include "cStateSimulation.h"
#include "model_fixture.h"

namespace {

// New elements come from templates; a template that cannot be loaded, or lacks what the
// class replaces, fails the Create with the class's location.
class CreateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::CopyTree(testkit::DataPath("templates"), templates.path());
    home.useTemplates(templates.path());
  }

  void removeTemplate(const char* name) {
    std::filesystem::remove(templates.file(std::string(name) + ".xml"));
  }

  model_test::TemplateHome home;
  testkit::TempDir templates;
};

TEST_F(CreateTest, MissingTemplateFailsEveryCreate) {
  struct Case {
    const char* removed;
    std::function<void()> create;
    // Locations run from the innermost call outward, and each brings its own blanks. With
    // SimulationState gone, cState.Create fails inside cStateSimulation.Create, so that location
    // comes before its own.
    const char* tail;
  };
  const Case cases[] = {
      {"Condition", [] { cCondition().Create(); }, " cCondition.Create() "},
      {"ExtendedPropertyGroup", [] { cExtendedPropertyGroup().Create(); },
       " cExtendedPropertyGroup.Create() "},
      {"SimulationState", [] { cStateSimulation().Create(); }, " cStateSimulation.Create() "},
      {"SimulationState", [] { cState().Create(); }, " cStateSimulation.Create()  cState.Create() "},
      {"State", [] { cState().Create(); }, " cState.Create() "},
      {"Attribute", [] { cAttribute().Create(xml::Node()); }, " cAttribute.Create() "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    // Puts back what the previous round removed, so that only one template is missing at a time.
    testkit::CopyTree(testkit::DataPath("templates"), templates.path());
    removeTemplate(c.removed);
    com::ComError e = testkit::Catch(c.create);
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
    EXPECT_TRUE(testkit::EndsWith(e.source(), std::string(" cPatternEngine.GetPattern() ") + c.tail))
        << e.source();
  }
}

TEST_F(CreateTest, MissingTemplatesFolderIsReported) {
  home.useTemplates("");
  EXPECT_COM_ERROR(cCondition().Create(), prefs::kTemplatePathNotSet, " cCondition.Create() ");
}

TEST_F(CreateTest, StateTemplateWithoutSimulationFailsAfterBinding) {
  testkit::WriteAll(templates.file("State.xml"), "<State><SttId>0</SttId><Conditions/></State>");
  cState state;
  EXPECT_COM_ERROR(state.Create(), com::kObjectNotSet, " cState.Create() ");
  EXPECT_EQ(state.GetXMLNode().nodeName(), "State");  // nothing undone: bound to the template element
  EXPECT_EQ(state.GetStateId(), 0);
}

TEST_F(CreateTest, FailedSimulationCreateKeepsTheEarlierElement) {
  cStateSimulation simulation;
  simulation.Create();
  // Held across the failing call: the second Create has to load its template before it lets go of
  // this element.
  xml::Node first = simulation.GetSimulationXML();
  removeTemplate("SimulationState");
  EXPECT_ANY_THROW(simulation.Create());
  EXPECT_EQ(simulation.GetSimulationXML(), first);
}

}  // namespace
