/*
 * Checks three calls that empty a list, with one parameterized test body and a table of cases.
 * Each case names a fixture document, the path of the container in it and a callable that binds a
 * wrapper object to that container and empties it. The test finds the container, makes sure it
 * holds mixed content, clears it twice and looks at the XML node itself, while the callable checks
 * what the wrapper reports. Each run loads its own document, so cases don't affect each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cPosSubProcesses.h"
#include "cSubProcess.h"
#include "cWorkDays.h"
#include "model_fixture.h"

namespace {

struct ClearCase {
  const char* member;
  const char* fixture;
  const char* containerPath;
  // Binds an object of the class over the container and empties it.
  std::function<void(const xml::Node& container)> clear;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClearCase; without it a failing case would not be shown by its member name.
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.member; }

class ClearAll : public ::testing::TestWithParam<ClearCase> {};

// The members that empty a list remove every child node, of any kind: items, other elements,
// text and comments; the container itself stays where it was.
TEST_P(ClearAll, LeavesTheContainerWithNoChildNodes) {
  const ClearCase& c = GetParam();
  xml::Document doc = model_test::LoadFixture(c.fixture);
  xml::Node container = doc.selectSingleNode(c.containerPath);
  ASSERT_TRUE(container);
  std::vector<std::string> before = model_test::ChildNames(container);
  // Without a comment and a text child beforehand, a clear that removed only elements would pass
  // unnoticed.
  ASSERT_NE(std::find(before.begin(), before.end(), "#comment"), before.end());
  ASSERT_NE(std::find(before.begin(), before.end(), "#text"), before.end());

  c.clear(container);
  EXPECT_FALSE(container.hasChildNodes()) << container.xml();
  // Had the clear removed the container too, the path would no longer lead to the node held here.
  EXPECT_EQ(doc.selectSingleNode(c.containerPath), container);
  c.clear(container);  // an empty container stays empty
  EXPECT_FALSE(container.hasChildNodes());
}

INSTANTIATE_TEST_SUITE_P(Members, ClearAll,
                         ::testing::Values(ClearCase{"DeleteAllPosSubProcess", "activity_links.xml",
                                                     "/Process/Activity[1]/PosSubProcesses",
                                                     [](const xml::Node& c) {
                                                       cPosSubProcesses list;
                                                       list.SetPosSubProcessesXML(c);
                                                       // Success must be reported on the second pass too,
                                                       // when there is nothing left to delete.
                                                       EXPECT_TRUE(list.DeleteAllPosSubProcess());
                                                       EXPECT_TRUE(
                                                           list.GetPosSubProcessAsCollection().empty());
                                                     }},
                                           ClearCase{"DeleteAllWorkDays", "activity_links.xml",
                                                     "/Process/Activity[1]/Due/WorkDays",
                                                     [](const xml::Node& c) {
                                                       cWorkDays list;
                                                       list.SetWorkDaysXML(c);
                                                       list.DeleteAllWorkDays();
                                                       EXPECT_TRUE(list.GetWorkDaysAsCollection().empty());
                                                     }},
                                           ClearCase{"RemoveAllActivities", "subprocesses.xml",
                                                     "/BusinessProcess/SubProcesses/SubProcess[1]/Activities",
                                                     [](const xml::Node& c) {
                                                       cSubProcess owner;
                                                       // The activities are emptied through their owner, so
                                                       // the wrapper is bound to the parent SubProcess
                                                       // element, not to the container.
                                                       owner.SetSubProcessXML(c.parentNode());
                                                       owner.RemoveAllActivities();
                                                       EXPECT_TRUE(owner.GetActivitiesAsCollection().empty());
                                                       EXPECT_FALSE(owner.ExistActivity(4));
                                                     }}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in this
                           // suffix, and it must be unique, so a new row needs its own member
                           // name.
                           return std::string(info.param.member);
                         });

}  // namespace
