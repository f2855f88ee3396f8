#include "simulation_editing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cSimulation.h"
#include "resource_assignments.h"
#include "studio_home.h"
#include "testkit.h"

namespace {

using VireoStudio::ResourceNode;
using VireoStudio::SimulationValues;

// Each node as "<text>/<key>/<structure id>", a resource marked "R:", its children indented.
void Flatten(const std::vector<ResourceNode>& nodes, const std::string& indent,
             std::vector<std::string>& out) {
  for (const ResourceNode& node : nodes) {
    out.push_back(indent + (node.isResource ? "R:" : "") + node.text + "/" + node.key + "/" +
                  std::to_string(node.structureId));
    Flatten(node.children, indent + "  ", out);
  }
}

std::vector<std::string> Flat(const std::vector<ResourceNode>& nodes) {
  std::vector<std::string> out;
  Flatten(nodes, "", out);
  return out;
}

// The example's activity 2 (simulation with two assignments) in a loaded copy of the example.
class SimulationEditing : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(example.load(testkit::DataPath("examples/Claims.wfz")));
    process.SetBPXml(example.documentElement().selectSingleNode("KorvanBPEngine/BusinessProcess"));
    simulation = process.GetActivities()->GetActivity("2")->GetSimulation();
  }
  std::string Stored(const char* path) const {
    return simulation->GetXMLNode().selectSingleNode(path).text();
  }
  std::vector<std::string> Assignments() const {
    std::vector<std::string> out;
    for (const xml::Node& item : simulation->GetXMLNode().selectNodes("ResourcesAssigned/ResourceAssigned"))
      out.push_back(
          item.selectSingleNode("StructureKey").text() + "=" + item.selectSingleNode("ResourceId").text() +
          "," + item.selectSingleNode("StructureId").text() + "," + item.selectSingleNode("Quantity").text() +
          "," + item.selectSingleNode("Participation").text());
    return out;
  }

  xml::Document example;
  cBusinessProcess process;
  std::shared_ptr<cSimulation> simulation;
};

TEST_F(SimulationEditing, TheTreeListsResourcesBeforeChildStructuresKeyedByTheirOwnStructure) {
  xml::Document structures;
  ASSERT_TRUE(structures.load(testkit::Fixture("studio/simulation/structures.xml")));
  cBusinessProcess nested;
  nested.SetBPXml(structures.documentElement());
  EXPECT_EQ(Flat(VireoStudio::ResourceTree(nested)), (std::vector<std::string>{
                                                         "Head office/S1/1",
                                                         "  R:Clerk/S1|Clerk/1",
                                                         "  R:Printer/S1|Printer/1",
                                                         "  Branch/S2/2",
                                                         "    R:Clerk/S2|Clerk/2",
                                                         "    Desk/S3/3",
                                                         "Store/S4/4",
                                                     }));
  EXPECT_EQ(Flat(VireoStudio::ResourceTree(process)),
            (std::vector<std::string>{"Sales department/Sales/1", "  R:Manager/Sales|Manager/1",
                                      "  North office/Sales|North/2", "    R:Clerk/Sales|North|Clerk/2",
                                      "Warehouse/Store/3", "  R:Printer/Store|Printer/3"}));

  structures.documentElement().selectSingleNode("ResourceStructures").setText("");
  nested.SetBPXml(structures.documentElement());
  EXPECT_TRUE(VireoStudio::ResourceTree(nested).empty());
}

// Every assignment the example holds is one its resource tree offers, so that the pruning the
// resource manager runs when it closes keeps them all.
TEST_F(SimulationEditing, TheExamplesAssignmentsAreAllHeldByItsStructures) {
  const size_t assigned = example.selectNodes("//ResourcesAssigned/ResourceAssigned").size();
  ASSERT_EQ(assigned, 3u);
  EXPECT_EQ(VireoStudio::PruneResourceAssignments(process), 0);
  EXPECT_EQ(example.selectNodes("//ResourcesAssigned/ResourceAssigned").size(), assigned);
}

TEST_F(SimulationEditing, AssignmentsAreAddedRemovedAndFiguredByTheirKey) {
  const std::vector<std::string> stored = {"Sales|North|Clerk=Clerk,2,1,100",
                                           "Store|Printer=Printer,3,0.5,25"};
  ASSERT_EQ(Assignments(), stored);
  ResourceNode first{true, "Clerk", "S1|Clerk", 1, "Clerk", {}};
  ResourceNode second{true, "Clerk", "S2|Clerk", 2, "Clerk", {}};
  VireoStudio::AssignResource(*simulation, first);
  VireoStudio::AssignResource(*simulation, second);
  EXPECT_EQ(Assignments(), (std::vector<std::string>{stored[0], stored[1], "S1|Clerk=Clerk,1,1,100",
                                                     "S2|Clerk=Clerk,2,1,100"}));

  VireoStudio::SetFigures(*simulation, "S2|Clerk", {2.5, 40});
  const auto figures = VireoStudio::FiguresOf(*simulation, "S2|Clerk");
  ASSERT_TRUE(figures.has_value());
  EXPECT_EQ(figures->quantity, 2.5);
  EXPECT_EQ(figures->participation, 40);
  EXPECT_FALSE(VireoStudio::FiguresOf(*simulation, "S3|Clerk").has_value());
  // Keys match whole and exactly.
  EXPECT_FALSE(VireoStudio::FiguresOf(*simulation, "s2|clerk").has_value());

  VireoStudio::UnassignResource(*simulation, "S1|Clerk");
  VireoStudio::UnassignResource(*simulation, "S9|Nobody");
  EXPECT_EQ(Assignments(), (std::vector<std::string>{stored[0], stored[1], "S2|Clerk=Clerk,2,2.5,40"}));

  const std::string before = simulation->GetXMLNode().xml();
  const com::ComError e = testkit::Catch([&] { VireoStudio::SetFigures(*simulation, "S1|Clerk", {9, 9}); });
  EXPECT_EQ(e.number(), 91);
  EXPECT_EQ(simulation->GetXMLNode().xml(), before);
}

TEST_F(SimulationEditing, ReadingShowsTheStoredValuesAndANeverSetQueueAsFifo) {
  SimulationValues values = VireoStudio::ReadSimulation(*simulation, false);
  EXPECT_EQ(values.priority, 2);
  EXPECT_EQ(values.errorLevel, 5);
  EXPECT_EQ(values.tokensMethod, 1);
  EXPECT_FALSE(values.generationUnit.has_value());
  EXPECT_EQ(values.startUpDuration, 0.25);
  EXPECT_EQ(values.startUpUnit, 1);
  EXPECT_EQ(values.startUpCost, 10);
  EXPECT_EQ(values.processingUnit, 1);
  EXPECT_EQ(values.processingCost, 7.5);
  EXPECT_EQ(values.othersDuration, 0);
  EXPECT_EQ(values.othersUnit, 0);
  EXPECT_EQ(values.othersCost, 1.25);
  EXPECT_EQ(values.materialsCost, 3);
  EXPECT_EQ(VireoStudio::ReadSimulation(*simulation, true).generationUnit, 1);

  struct Case {
    const char* stored;
    int32_t shown;     // 0: the read fails with 9
    const char* kept;  // what the simulation holds afterwards
  };
  for (const Case& c : {Case{"0", 1, "0"}, Case{"3", 3, "3"}, Case{"4", 0, "4"}, Case{"-1", 0, "-1"}}) {
    SCOPED_TRACE(c.stored);
    simulation->GetXMLNode().selectSingleNode("General/GetTokensMethod").setText(c.stored);
    if (c.shown == 0)
      EXPECT_EQ(testkit::Catch([&] { VireoStudio::ReadSimulation(*simulation, false); }).number(), 9);
    else
      EXPECT_EQ(VireoStudio::ReadSimulation(*simulation, false).tokensMethod, c.shown);
    EXPECT_EQ(Stored("General/GetTokensMethod"), c.kept);
  }
}

TEST_F(SimulationEditing, WritingStoresEveryValueAndLeavesUnitsWithoutAValue) {
  SimulationValues values;
  values.priority = 7;
  values.errorLevel = 12;
  values.tokensMethod = 3;
  values.generationUnit = 2;
  values.startUpDuration = 1.5;
  values.startUpUnit = 4;
  values.startUpCost = 20;
  values.processingUnit = std::nullopt;
  values.processingCost = 8.25;
  values.othersDuration = 3;
  values.othersUnit = 6;
  values.othersCost = 0.5;
  values.materialsCost = 99;
  VireoStudio::WriteSimulation(*simulation, values, false);
  struct Expected {
    const char* path;
    const char* text;
  };
  for (const Expected& e :
       {Expected{"General/Priority", "7"}, Expected{"General/ErrorLevel", "12"},
        Expected{"General/GetTokensMethod", "3"}, Expected{"General/UnitTime", "1"},
        Expected{"Cost/StartUp/Duration/Value", "1.5"}, Expected{"Cost/StartUp/Duration/UnitTime", "4"},
        Expected{"Cost/StartUp/Amount/Value", "20"}, Expected{"Cost/Processing/Duration/UnitTime", "1"},
        Expected{"Cost/Processing/Amount/Value", "8.25"}, Expected{"Cost/Others/Duration/Value", "3"},
        Expected{"Cost/Others/Duration/UnitTime", "6"}, Expected{"Cost/Others/Amount/Value", "0.5"},
        Expected{"Cost/Materials/Amount/Value", "99"}})
    EXPECT_EQ(Stored(e.path), e.text) << e.path;

  // The generation unit goes in for an initial activity only; no queue option writes nothing.
  values.tokensMethod = 0;
  VireoStudio::WriteSimulation(*simulation, values, true);
  EXPECT_EQ(Stored("General/UnitTime"), "2");
  EXPECT_EQ(Stored("General/GetTokensMethod"), "3");

  // A stored unit outside its list reads as none and stays as it was.
  simulation->GetXMLNode().selectSingleNode("Cost/Others/Duration/UnitTime").setText("9");
  const SimulationValues read = VireoStudio::ReadSimulation(*simulation, false);
  EXPECT_FALSE(read.othersUnit.has_value());
  VireoStudio::WriteSimulation(*simulation, read, false);
  EXPECT_EQ(Stored("Cost/Others/Duration/UnitTime"), "9");
}

// Given the values read when the editor opened, only a value shown otherwise is written: a queue
// never set and numbers stored in another form stay as stored.
TEST_F(SimulationEditing, WritingAfterALoadWritesOnlyTheChangedValues) {
  simulation->GetXMLNode().selectSingleNode("General/GetTokensMethod").setText("0");
  simulation->GetXMLNode().selectSingleNode("Cost/StartUp/Amount/Value").setText("10.00");
  const SimulationValues loaded = VireoStudio::ReadSimulation(*simulation, true);
  const std::string before = simulation->GetXMLNode().xml();
  VireoStudio::WriteSimulation(*simulation, loaded, true, &loaded);
  EXPECT_EQ(simulation->GetXMLNode().xml(), before);

  SimulationValues shown = loaded;
  shown.othersCost = 2.5;
  VireoStudio::WriteSimulation(*simulation, shown, true, &loaded);
  EXPECT_EQ(Stored("Cost/Others/Amount/Value"), "2.5");
  simulation->GetXMLNode().selectSingleNode("Cost/Others/Amount/Value").setText("1.25");
  EXPECT_EQ(simulation->GetXMLNode().xml(), before);
}

TEST_F(SimulationEditing, TypesAreReadFromCopiesOfTheDefinitions) {
  const std::string before = simulation->GetXMLNode().xml();
  EXPECT_EQ(VireoStudio::DistributionsType(simulation->GetDistributions()), 1);
  EXPECT_EQ(VireoStudio::DistributionsType(simulation->GetProcessingDurationDistributions()), 0);
  EXPECT_EQ(VireoStudio::ScheduleType(simulation->GetExecutionSchedule()), 1);
  EXPECT_EQ(simulation->GetXMLNode().xml(), before);
}

}  // namespace
