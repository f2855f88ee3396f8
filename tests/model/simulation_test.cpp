/*
 * Tests the wrapper over a process's simulation block, starting from one freshly created from
 * templates. It checks where the distribution and schedule definitions are placed, how their
 * setters replace them, and that numbers survive a trip through XML text. Binding to an incomplete
 * block succeeds, and the gaps are reported when a value is used. The two kinds of definition
 * setter differ in ownership: distributions are copied, while the execution schedule is taken over
 * as the caller's own element.
 */
#include <gtest/gtest.h>

#include "cSimulation.h"
#include "model_fixture.h"

namespace {

using model_test::ChildNames;
using model_test::ErrorCase;
using model_test::ExpectErrors;
using model_test::TemplateHome;

// `home` stands before `simulation` and is complete before SetUp runs, as Create reads the
// templates through it.
class SimulationTest : public ::testing::Test {
 protected:
  void SetUp() override { simulation.Create(); }
  TemplateHome home;
  cSimulation simulation;
};

TEST_F(SimulationTest, CreatePlacesTheThreeNewDefinitionsLast) {
  xml::Node block = simulation.GetXMLNode();
  ASSERT_TRUE(block);
  EXPECT_EQ(ChildNames(block.selectSingleNode("General")).back(), "Distributions");
  EXPECT_EQ(ChildNames(block.selectSingleNode("General/Execution")).back(), "Schedule");
  EXPECT_EQ(ChildNames(block.selectSingleNode("Cost/Processing/Duration")).back(), "Distributions");
  // Nodes compare by identity, so this proves that the getter returns the element inside the block
  // and not an equal copy.
  EXPECT_EQ(simulation.GetDistributions(), block.selectSingleNode("General/Distributions"));
  EXPECT_EQ(simulation.GetExecutionSchedule().nodeName(), "Schedule");
  EXPECT_EQ(simulation.GetProcessingDurationDistributions().nodeName(), "Distributions");
  // Two elements share the name Distributions under different parents; a getter that searched by
  // name alone could return the wrong one.
  EXPECT_NE(simulation.GetDistributions(), simulation.GetProcessingDurationDistributions());
  ASSERT_TRUE(simulation.oResources);
  // The resource collection works directly on the block's own container, so what is added through
  // it becomes part of the block.
  EXPECT_EQ(simulation.oResources->GetResourcesXML(), block.selectSingleNode("ResourcesAssigned"));
}

TEST_F(SimulationTest, DefinitionSettersReplaceTheOldDefinition) {
  xml::Document other;
  ASSERT_TRUE(other.loadXML("<Distributions><Type>2</Type></Distributions>"));
  xml::Node first = other.documentElement();
  simulation.SetDistributions(first);
  // A deep, detached copy, so changing its type to 3 leaves `first` at 2.
  xml::Node second = first.cloneNode(true);
  second.selectSingleNode("Type").setText("3");
  simulation.SetDistributions(second);
  // Two calls on top of the created definition still leave one element.
  EXPECT_EQ(simulation.GetXMLNode().selectNodes("General/Distributions").size(), 1u);
  EXPECT_EQ(simulation.GetDistributions().selectSingleNode("Type").text(), "3");
  EXPECT_EQ(first.selectSingleNode("Type").text(), "2");  // the callers' elements are untouched
  // The element is still the root of its own document, so it was copied and not moved out.
  EXPECT_TRUE(first.parentNode().nodeType() == xml::NodeType::Document);

  // The schedule setter takes the element itself: later changes through it show in the block.
  xml::Document scheduleDoc;
  ASSERT_TRUE(scheduleDoc.loadXML("<Schedule><Type>1</Type></Schedule>"));
  xml::Node schedule = scheduleDoc.documentElement();
  simulation.SetExecutionSchedule(schedule);
  schedule.selectSingleNode("Type").setText("4");
  EXPECT_EQ(simulation.GetExecutionSchedule().selectSingleNode("Type").text(), "4");
  // The schedule that Create had placed was removed, so taking the element over leaves no
  // duplicate.
  EXPECT_EQ(simulation.GetXMLNode().selectNodes("General/Execution/Schedule").size(), 1u);
}

TEST_F(SimulationTest, NumbersAndDoublesRoundTripThroughSaveAndLoad) {
  // Setter and getter names don't always mirror each other: SetTokensMethod is read back by
  // GetGetTokensMethod, and SetUnitTimeDistributions by GetDistributionsUnitTime.
  simulation.SetPriority(-1);
  simulation.SetTokensMethod(2);
  simulation.SetUnitTimeDistributions(4);
  simulation.SetErrorLevel(7);
  simulation.SetStartUpDurationValue(0.1);
  simulation.SetOthersAmountValue(1.0 / 3.0);
  simulation.SetMaterialsAmountValue(-2.5e-7);
  xml::Document saved;
  // Passes through markup text, so the values read below come from parsing and not from anything
  // remembered by the first object.
  ASSERT_TRUE(saved.loadXML(simulation.GetXMLNode().xml()));
  cSimulation back;
  back.SetXMLNode(saved.documentElement());
  EXPECT_EQ(back.GetPriority(), -1);
  EXPECT_EQ(back.GetGetTokensMethod(), 2);
  EXPECT_EQ(back.GetDistributionsUnitTime(), 4);
  EXPECT_EQ(back.GetErrorLevel(), 7);
  EXPECT_EQ(back.GetStartUpDurationValue(), 0.1);
  // Exact equality needs enough digits in the text: one third written with six digits would come
  // back as 0.333333, a different double.
  EXPECT_EQ(back.GetOthersAmountValue(), 1.0 / 3.0);
  EXPECT_EQ(back.GetMaterialsAmountValue(), -2.5e-7);
}

TEST_F(SimulationTest, FailurePaths) {
  xml::Document bare;
  // Holds just an empty priority, which lets one block show both an element without a number and
  // elements that are absent.
  ASSERT_TRUE(bare.loadXML("<Simulation><General><Priority/></General></Simulation>"));
  cSimulation partial;
  partial.SetXMLNode(bare.documentElement());
  EXPECT_TRUE(partial.GetExecutionSchedule().isNull());  // a missing definition is no error
  // An empty element gives a type mismatch, an absent one an object-not-set error. The missing
  // resources container did not stop the binding above; it is reported when the collection is
  // read.
  ExpectErrors({
      {"empty number", [&] { partial.GetPriority(); }, com::kTypeMismatch, " cSimulation.GetPriority() "},
      {"missing element", [&] { partial.SetErrorLevel(1); }, com::kObjectNotSet, " cSimulation.SetErrorLevel() "},
      {"no resources container", [&] { partial.oResources->GetResourcesAsCollection(); }, com::kObjectNotSet, ""},
      {"no parent", [&] { partial.SetProcessingDurationDistributions(bare.documentElement()); }, com::kObjectNotSet,
       " cSimulation.SetProcessingDurationDistributions() "},
      {"no definition given", [&] { simulation.SetDistributions(xml::Node()); }, com::kObjectNotSet,
       " cSimulation.SetDistributions() "},
      {"unbound", [&] { cSimulation().GetErrorLevel(); }, com::kObjectNotSet, " cSimulation.GetErrorLevel() "},
  });
  // The refused null definition did not remove the existing one.
  EXPECT_EQ(simulation.GetXMLNode().selectNodes("General/Distributions").size(), 1u);

  home.useTemplates(testkit::Fixture("model/missing-templates"));
  com::ComError e = testkit::Catch([] { cSimulation().Create(); });
  EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
  // The whole source is compared, including the GetPattern entry that appears twice and the
  // missing blank before the first.
  EXPECT_EQ(e.source(), "cPatternEngine.GetPattern() cPatternEngine.GetPattern()  cSimulationCreate() ");
}

}  // namespace
