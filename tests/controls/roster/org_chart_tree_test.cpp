/*
 * Runs the profile tree without any user interface: a fill from XML, ticks set from a chosen list,
 * then the verdict of Validate and the XML of GetProfilesChecked against fixed expectations. The
 * nodes form one flat list, so the tests address them by index, and Shown writes them in that
 * order as identifier and zero-based level. A tree has to be filled before it is ticked, because
 * ticks are found through the identifiers of its nodes. Failures surface as COM-style errors, and
 * several tests pin what the tree still holds after one.
 */
#include "org_chart_tree.h"

#include <gtest/gtest.h>

#include "roster_support.h"

using roster::OrgChartTree;
using roster_test::Chosen;
using roster_test::Element;
using roster_test::ProfileList;
using roster_test::Shown;

namespace {

using Strings = std::vector<std::string>;

// Top-level profiles come first; then each parent's group of children, in document order, before
// any of those children's own children. Unknown parents, a missing Parent and a parent that only
// differs in letter case keep a profile out.
TEST(OrgChartFill, AddsEachParentsChildrenAsOneGroupInDocumentOrder) {
  OrgChartTree tree;
  tree.FillProfiles(ProfileList());
  EXPECT_EQ(Shown(tree), (Strings{"A:0", "B:0", "A1:1", "A2:1", "A11:2", "A12:2", "A21:2", "B1:1"}));
  // A parent is an index into the same list: entry 4 is A11 and points at entry 2, A1, while entry
  // 7 is B1 and points at entry 1, B.
  EXPECT_EQ(tree.nodes()[4].parent, 2u);
  EXPECT_EQ(tree.nodes()[7].parent, 1u);
  // The answer is the deepest zero-based level, not a number of levels: levels 0, 1 and 2 give 2.
  EXPECT_EQ(tree.CalculateDeep(), 2);
}

// The second list holds A again, the identifier ticked before, so a tick carried over by
// identifier would show here.
TEST(OrgChartFill, ANewFillReplacesTheNodesAndTheirTicks) {
  OrgChartTree tree;
  tree.FillProfiles(ProfileList());
  tree.CheckItems(Chosen({"A"}));
  tree.FillProfiles(Element("<L><Profile><PrfId>A</PrfId><Parent/></Profile></L>"));
  EXPECT_EQ(Shown(tree), (Strings{"A:0"}));
  EXPECT_FALSE(tree.nodes()[0].checked);
}

// Lists that break the rule of unique, non-empty identifiers still give a finite tree: no profile
// is added twice and no profile is looked for under an empty identifier.
struct BrokenList {
  const char* name;
  // Inner XML of the list; the test wraps it in a root element before filling.
  const char* profiles;
  Strings shown;
  // googletest finds this function through the argument type and prints the case name instead of
  // the raw bytes.
  friend void PrintTo(const BrokenList& list, std::ostream* out) { *out << list.name; }
};

class OrgChartBrokenLists : public testing::TestWithParam<BrokenList> {};

// A fill that followed a cycle would hang here instead of failing an expectation, so reaching the
// comparison is half of the check.
TEST_P(OrgChartBrokenLists, FillEnds) {
  OrgChartTree tree;
  tree.FillProfiles(Element(std::string("<L>") + GetParam().profiles + "</L>"));
  EXPECT_EQ(Shown(tree), GetParam().shown);
}

// In CycleThroughARepeatedId, A lands on level 0, B under it on level 1 and the second A under B
// on level 2. The children of that second A would be B again, but B is already in, so the fill
// ends. In CycleWithoutTop neither profile has an empty Parent, so no starting point exists and
// nothing is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrgChartBrokenLists,
    testing::Values(BrokenList{"OwnParent",
                               "<Profile><PrfId>A</PrfId><Parent/></Profile><Profile><PrfId>A</"
                               "PrfId><Parent>A</Parent></Profile>",
                               {"A:0", "A:1"}},
                    BrokenList{
                        "EmptyId",
                        "<Profile><PrfId/><Parent/></Profile><Profile><PrfId>B</PrfId><Parent/></Profile>"
                        "<Profile><PrfId>C</PrfId><Parent>B</Parent></Profile>",
                        {":0", "B:0", "C:1"}},
                    BrokenList{"CycleThroughARepeatedId",
                               "<Profile><PrfId>A</PrfId><Parent/></Profile><Profile><PrfId>B</"
                               "PrfId><Parent>A</Parent></Profile>"
                               "<Profile><PrfId>A</PrfId><Parent>B</Parent></Profile>",
                               {"A:0", "B:1", "A:2"}},
                    BrokenList{"CycleWithoutTop",
                               "<Profile><PrfId>P</PrfId><Parent>Q</Parent></Profile><Profile><PrfId>Q</"
                               "PrfId><Parent>P</Parent></Profile>",
                               {}},
                    BrokenList{"NoProfile", "<Other/>", {}}),
    [](const testing::TestParamInfo<BrokenList>& info) { return std::string(info.param.name); });

// B is added under A before the profile without PrfId raises, and C, which follows it in the same
// group, is not reached. Nothing is rolled back.
TEST(OrgChartFill, AProfileWithoutIdStopsTheFillAndKeepsWhatWasAdded) {
  OrgChartTree tree;
  EXPECT_COM_ERROR(tree.FillProfiles(Element("<L><Profile><PrfId>A</PrfId><Parent/></Profile>"
                                             "<Profile><PrfId>B</PrfId><Parent>A</Parent></Profile>"
                                             "<Profile><Parent>A</Parent></Profile>"
                                             "<Profile><PrfId>C</PrfId><Parent>A</Parent></Profile></L>")),
                   com::kObjectNotSet, " PrfOrgChartCtl.FillChildrenOf() ");
  EXPECT_EQ(Shown(tree), (Strings{"A:0", "B:1"}));
}

// Unlike a failure in the middle of a fill, a null element is refused before the old nodes are
// dropped, so all 8 remain.
TEST(OrgChartFill, NoElementRaisesAndKeepsTheTree) {
  OrgChartTree tree;
  tree.FillProfiles(ProfileList());
  EXPECT_COM_ERROR(tree.FillProfiles(xml::Node()), com::kObjectNotSet, "");
  EXPECT_EQ(tree.nodes().size(), 8u);
}

TEST(OrgChartFill, TheStoredListIsACopy) {
  const xml::Node list = ProfileList();
  OrgChartTree tree;
  tree.FillProfiles(list);
  // The removed profile is A, the first in the list. The second fill has to read the caller's list
  // anew: a list remembered from the first fill would still put A in front.
  list.removeChild(list.selectSingleNode("Profile"));
  tree.FillProfiles(list);
  EXPECT_EQ(Shown(tree).front(), "B:0");
}

// Ticking by a chosen list: the first node showing an id, exactly compared; earlier ticks stay.
TEST(OrgChartCheckItems, TicksTheFirstNodeOfEachIdAndKeepsEarlierTicks) {
  OrgChartTree tree;
  // Gives X at index 0, Y at index 1 and a second X under Y at index 2.
  tree.FillProfiles(
      Element("<L><Profile><PrfId>X</PrfId><Parent/></Profile><Profile><PrfId>Y</PrfId><Parent/></Profile>"
              "<Profile><PrfId>X</PrfId><Parent>Y</Parent></Profile></L>"));
  tree.CheckItems(Chosen({"Y"}));
  // The lower-case and the unknown identifier match no node and raise nothing; X ticks index 0 and
  // leaves the repeated X at index 2 alone.
  tree.CheckItems(Chosen({"X", "x", "Unknown"}));
  std::vector<bool> ticks;
  for (const roster::ChartNode& node : tree.nodes()) ticks.push_back(node.checked);
  EXPECT_EQ(ticks, (std::vector<bool>{true, true, false}));
}

TEST(OrgChartCheckItems, AProfileWithoutIdStopsTheReadingAndKeepsTheTicksMade) {
  OrgChartTree tree;
  tree.FillProfiles(ProfileList());
  EXPECT_COM_ERROR(tree.CheckItems(Element("<P><Profile><PrfId>B</PrfId></Profile><Profile/>"
                                           "<Profile><PrfId>A</PrfId></Profile></P>")),
                   com::kObjectNotSet, "");
  // The list is read in order: B, at index 1, is ticked before the empty profile raises, and A, at
  // index 0, comes too late.
  EXPECT_TRUE(tree.nodes()[1].checked);
  EXPECT_FALSE(tree.nodes()[0].checked);
}

TEST(OrgChartCheckItems, UnCheckItemsClearsEveryTickAndExpandsEveryNode) {
  OrgChartTree tree;
  tree.FillProfiles(ProfileList());
  tree.CheckItems(Chosen({"A", "A1", "B1"}));
  tree.UnCheckItems();
  // Level -1 asks for the ticked nodes of all levels, so an empty answer covers A on level 0 as
  // well as A1 and B1 on level 1.
  EXPECT_TRUE(tree.GetTreeNodesCheckedOf(-1).empty());
}

struct TickCase {
  const char* name;
  Strings ticked;
  roster::ResultConstanst code;
  // Counted from one and filled for DuplicatedInLevel; the other results here carry 0.
  int32_t level;
  friend void PrintTo(const TickCase& tick, std::ostream* out) { *out << tick.name; }
};

class OrgChartValidate : public testing::TestWithParam<TickCase> {};

TEST_P(OrgChartValidate, JudgesTheTicks) {
  OrgChartTree tree;
  tree.FillProfiles(ProfileList());
  tree.CheckItems(Chosen(GetParam().ticked));
  const roster::ResultType result = tree.Validate();
  EXPECT_EQ(result.ResultCode, GetParam().code);
  EXPECT_EQ(result.TreeLevel, GetParam().level);
}

// With A1 and A2 on level 1 and A11 and A12 on level 2, the shallower crowded level is reported,
// as 2 in one-based counting. A with A11 is WrongParent because A11 hangs under the unticked A1. A
// chain may start below the top, as A2 with A21 does, but must have no gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrgChartValidate,
    testing::Values(
        TickCase{"Nothing", {}, roster::NotItemSelected, 0},
        TickCase{"TwoOnTop", {"A", "B"}, roster::DuplicatedInLevel, 1},
        TickCase{"TwoOnLevelTwoUnderAChain", {"A", "A1", "A11", "A12"}, roster::DuplicatedInLevel, 3},
        TickCase{"UpperOfTwoCrowdedLevels", {"A11", "A12", "A1", "A2"}, roster::DuplicatedInLevel, 2},
        TickCase{"LevelSkipped", {"A", "A11"}, roster::WrongParent, 0},
        TickCase{"TopIsNotTheParent", {"A1", "B"}, roster::WrongParent, 0},
        TickCase{"OneDeep", {"A12"}, roster::Ok, 0}, TickCase{"OneOnTop", {"B"}, roster::Ok, 0},
        TickCase{"WholeChain", {"A", "A1", "A11"}, roster::Ok, 0},
        TickCase{"ChainBelowTheTop", {"A2", "A21"}, roster::Ok, 0}),
    [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

// A list without profiles is a valid fill, not an error, and the depth of -1 tells it from a tree
// with top nodes alone, whose depth is 0.
TEST(OrgChartValidate, AnEmptyTreeHasNothingTicked) {
  OrgChartTree tree;
  tree.FillProfiles(Element("<L/>"));
  EXPECT_EQ(tree.CalculateDeep(), -1);
  EXPECT_EQ(tree.Validate().ResultCode, roster::NotItemSelected);
}

// The chain comes deepest first, each value one CDATA section, the shallowest Parent empty even
// when that profile has a parent.
TEST(OrgChartProfilesChecked, ChainBelowAnUntickedTopEndsWithAnEmptyParent) {
  OrgChartTree tree;
  tree.FillProfiles(
      Element("<L><Profile><PrfId>A</PrfId><Parent/></Profile>"
              "<Profile><PrfId>B</PrfId><Parent>A</Parent></Profile>"
              "<Profile><PrfId>C</PrfId><Parent>B</Parent></Profile></L>"));
  // A stays unticked, so B is the shallowest link and gets an empty Parent although the list names
  // A as its parent.
  tree.CheckItems(Chosen({"B", "C"}));
  const xml::Node profiles = tree.GetProfilesChecked();
  EXPECT_EQ(profiles.xml(),
            "<Profiles><Profile><PrfId><![CDATA[C]]></PrfId><Parent><![CDATA[B]]></Parent></Profile>"
            "<Profile><PrfId><![CDATA[B]]></PrfId><Parent><![CDATA[]]></Parent></Profile></Profiles>");
  for (const xml::Node& value : profiles.selectNodes("Profile/*")) {
    // Stops the test before firstChild is asked of an element without children. The empty Parent
    // must hold a CDATA section too.
    ASSERT_EQ(value.childNodes().size(), 1u);
    EXPECT_EQ(value.firstChild().nodeType(), xml::NodeType::CData);
  }
}

TEST(OrgChartProfilesChecked, SeveralTicksOnALevelTakeTheFirstAndTheListReadsBack) {
  OrgChartTree tree;
  tree.FillProfiles(ProfileList());
  // A11 and A12 share level 2. A12 is named first here, yet A11 is taken because it stands earlier
  // in the node list.
  tree.CheckItems(Chosen({"A", "A12", "A11", "A1"}));
  const xml::Node profiles = tree.GetProfilesChecked();
  EXPECT_EQ(profiles.selectNodes("Profile").size(), 3u);
  EXPECT_EQ(profiles.selectSingleNode("Profile/PrfId").text(), "A11");

  // The answered list has the shape CheckItems reads: ticking a fresh tree from it gives A, A1 and
  // A11 at indices 0, 2 and 4, without A12.
  OrgChartTree again;
  again.FillProfiles(ProfileList());
  again.CheckItems(profiles);
  EXPECT_EQ(again.GetTreeNodesCheckedOf(-1), (std::vector<size_t>{0, 2, 4}));
}

// No tick is an error rather than an empty Profiles element, so a caller needs at least one ticked
// node before asking.
TEST(OrgChartProfilesChecked, NothingTickedRaises) {
  OrgChartTree tree;
  tree.FillProfiles(ProfileList());
  EXPECT_COM_ERROR(tree.GetProfilesChecked(), com::kObjectNotSet, "");
}

}  // namespace
