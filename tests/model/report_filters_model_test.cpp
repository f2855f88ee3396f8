/*
 * Exercises the report filter collections over small XML documents held in memory, comparing
 * either the values read back or the serialised markup. A container is bound to a document element
 * first; reports are then fetched from it, and nets, entities and profiles are reached through the
 * members of the report or net that owns them. Adding a row stores a copy, while a lookup gives a
 * view of the stored element, so edits through a looked-up object show in the document and in
 * later lookups. The final test covers what happens when that binding or a required id is absent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cReportsFilter.h"
#include "case_name.h"
#include "model_fixture.h"

namespace {

using model_test::ErrorCase;

// Report 1 has net 4 with shapes (the graphic id 3 twice, the process id 12 shared by an
// activity and a state), profiles that differ only in case and one with an apostrophe;
// report 5 is empty.
const char* const kFilters =
    "<ReportsFilter>"
    "<ReportFilter><ReportId>1</ReportId><Description>All</Description>"
    "<Nets><Net><Entities>"
    "<Entity><EntityId>3</EntityId><BPEntityId>12</BPEntityId><Type>State</Type><Order>1</Order></Entity>"
    "<Entity><EntityId>3</EntityId><BPEntityId>40</BPEntityId><Type>Activity</Type><Order>2</Order></Entity>"
    "<Entity><EntityId>8</EntityId><BPEntityId>12</BPEntityId><Type>Activity</Type><Order>3</Order></Entity>"
    "</Entities><Order>1</Order><NetId>4</NetId></Net></Nets>"
    "<Profiles><Profile><PfrId>ABC</PfrId></Profile><Profile><PfrId>Boss's desk</PfrId></Profile></Profiles>"
    "</ReportFilter>"
    "<ReportFilter><ReportId>5</ReportId><Description>Empty</Description><Nets/><Profiles/></ReportFilter>"
    "</ReportsFilter>";

// GoogleTest builds a new fixture object for each test, so edits to the document in one test
// cannot reach another.
class ReportFiltersModelTest : public ::testing::Test {
 protected:
  // A failed ASSERT here ends the setup and GoogleTest skips the test body, so no test runs
  // against an unbound container.
  void SetUp() override {
    ASSERT_TRUE(doc.loadXML(kFilters)) << doc.parseError().reason;
    filters.SetReportFiltersXML(doc.documentElement());
  }

  // Looks the net up afresh on each call and dereferences both results unchecked, so it may only
  // be used while report 1 and net 4 are present.
  std::shared_ptr<cReportNet> net4() { return filters.GetReport(1)->oNets->GetNet(4); }
  std::shared_ptr<cReportEntities> shapes() { return net4()->oEntities; }

  // The Order values identify the rows here, since graphic id 3 and process id 12 both occur twice
  // while the orders 1, 2 and 3 are distinct.
  static std::vector<int32_t> orders(cReportEntities& of) {
    std::vector<int32_t> out;
    for (auto& e : of.GetEntitiesAsCollection()) out.push_back(e->GetOrder());
    return out;
  }

  // Members are constructed in declaration order and destroyed in reverse, so this one exists
  // before the document and the filters and outlasts them.
  model_test::TemplateHome home;
  xml::Document doc;
  cReportsFilter filters;
};

// The rows an editor adds, in its calling order, land in the element order the documentation
// generator reads, with every number as plain decimal text.
TEST_F(ReportFiltersModelTest, NewRowsSerialiseInTheGeneratorsElementOrder) {
  xml::Document empty;
  ASSERT_TRUE(empty.loadXML("<ReportsFilter/>"));
  cReportsFilter made;
  made.SetReportFiltersXML(empty.documentElement());

  auto report = std::make_shared<cReportFilter>();
  report->Create();
  // A created report has its own element but no parent; it joins the container only through
  // AddReport.
  EXPECT_TRUE(report->GetReportFilterXML().parentNode().isNull());
  // The container is still empty, so the next id is 1, which is the number the lookup below uses.
  report->SetReportId(made.GetNextReportId());
  report->SetReportDescription("Claims & <notes>");
  made.AddReport(report);
  // The rows below must go into this stored report: AddReport took a copy, so nets added to the
  // original object would not appear in the document.
  std::shared_ptr<cReportFilter> stored = made.GetReport(1);

  auto net = std::make_shared<cReportNet>();
  net->Create();
  EXPECT_EQ(net->GetNetXML().xml(), "<Net><Entities/><Order>0</Order><NetId/></Net>");
  net->SetNetId(4);
  // Seven digits would expose a thousands separator or an exponent in the number's text.
  net->SetOrder(1234567);
  stored->oNets->AddNet(net);

  auto shape = std::make_shared<cReportEntity>();
  shape->Create();
  EXPECT_EQ(shape->GetEntityXML().xml(), "<Entity><EntityId/><BPEntityId/><Type/><Order>0</Order></Entity>");
  // The setters run in a different order from the elements: Order is set before Type and
  // BPEntityId yet is written last. Position comes from the created element, not from the calls.
  shape->SetEntityId(3);
  shape->SetOrder(-2);
  shape->SetType("Activity");
  shape->SetBPEntityId(12);
  // The net is fetched again because the stored copy, not the local object, has to receive the
  // shape.
  stored->oNets->GetNet(4)->oEntities->AddEntity(shape);

  auto profile = std::make_shared<cReportProfile>();
  profile->Create();
  profile->SetProfileId("Clerk");
  stored->oProfiles->AddProfile(profile);

  EXPECT_EQ(empty.documentElement().xml(),
            "<ReportsFilter><ReportFilter><ReportId>1</ReportId>"
            "<Description>Claims &amp; &lt;notes&gt;</Description><Nets><Net><Entities>"
            "<Entity><EntityId>3</EntityId><BPEntityId>12</BPEntityId><Type>Activity</Type><Order>-2</Order>"
            "</Entity></Entities><Order>1234567</Order><NetId>4</NetId></Net></Nets>"
            "<Profiles><Profile><PfrId>Clerk</PfrId></Profile></Profiles></ReportFilter></ReportsFilter>");
  // The description is escaped in the markup above but reads back as the original characters.
  EXPECT_EQ(made.GetReport(1)->GetReportDescription(), "Claims & <notes>");
}

struct NextIdCase {
  std::vector<std::string> ids;
  std::optional<int32_t> next;  // none: the call raises 6
};

void PrintTo(const NextIdCase& pCase, std::ostream* pOut) { *pOut << testing::PrintToString(pCase.ids); }

class NextReportId : public ::testing::TestWithParam<NextIdCase> {
 protected:
  model_test::TemplateHome home;
};

TEST_P(NextReportId, IsOneAboveTheHighestPositiveId) {
  std::string markup = "<ReportsFilter>";
  // The id text goes into the markup unescaped, so the table may only hold ids without markup
  // characters.
  for (const std::string& id : GetParam().ids)
    markup += "<ReportFilter><ReportId>" + id + "</ReportId><Description/><Nets/><Profiles/></ReportFilter>";
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML(markup + "</ReportsFilter>"));
  cReportsFilter filters;
  filters.SetReportFiltersXML(doc.documentElement());
  if (GetParam().next)
    EXPECT_EQ(filters.GetNextReportId(), *GetParam().next);
  else
    EXPECT_COM_ERROR(filters.GetNextReportId(), com::kOverflow, " cReportsFilter.GetNextReportId() ");
}

// The pair 7, 3 gives 8 just as 3, 7 does, so the highest id counts and not the last. With 0 or -4
// alone the answer is 1, as the search never starts below zero. After 2147483647 the next number
// no longer fits in 32 bits, which raises the overflow error.
INSTANTIATE_TEST_SUITE_P(Table, NextReportId,
                         ::testing::Values(NextIdCase{{}, 1}, NextIdCase{{"3", "7"}, 8},
                                           NextIdCase{{"7", "3"}, 8}, NextIdCase{{"0"}, 1},
                                           NextIdCase{{"-4"}, 1},
                                           NextIdCase{{"1", "2147483647"}, std::nullopt}),
                         [](const auto& info) { return testkit::TextsName(info.param.ids); });

TEST_F(ReportFiltersModelTest, AddedRowsAreCopiesAndLookupsAreTheStoredRows) {
  auto net = std::make_shared<cReportNet>();
  net->Create();
  net->SetNetId(9);
  std::shared_ptr<cReportNets> nets = filters.GetReport(5)->oNets;
  nets->AddNet(net);
  // This changes only the local object; the stored copy keeps the order 0 it had when it was
  // added.
  net->SetOrder(5);
  EXPECT_EQ(nets->GetNet(9)->GetOrder(), 0);
  nets->GetNet(9)->SetOrder(5);
  // A second lookup path sees the 5 because both objects stand for the same stored element.
  EXPECT_EQ(filters.GetReport(5)->oNets->GetNet(9)->GetOrder(), 5);

  // Changes through a listed report reach the container at once.
  filters.GetReportsAsCollection().front()->SetReportDescription("Renamed");
  EXPECT_EQ(doc.selectSingleNode("/ReportsFilter/ReportFilter/Description").text(), "Renamed");
}

TEST_F(ReportFiltersModelTest, ReplacingAReportMovesItLast) {
  // The object keeps its element after the removal, which is what allows it to be added again.
  std::shared_ptr<cReportFilter> first = filters.GetReport(1);
  filters.RemoveReport(1);
  filters.AddReport(first);
  std::vector<int32_t> ids;
  for (auto& report : filters.GetReportsAsCollection()) ids.push_back(report->GetReportId());
  // The added copy is appended, so ids 1, 5 become 5, 1. The three entities below net 4 come along
  // with it.
  EXPECT_EQ(ids, (std::vector<int32_t>{5, 1}));
  EXPECT_EQ(filters.GetReport(1)->oNets->GetNet(4)->oEntities->GetEntitiesAsCollection().size(), 3u);
}

// Ids are compared as numbers, the first row in document order winning whatever its kind.
TEST_F(ReportFiltersModelTest, LookupsTakeTheFirstRowWithTheNumber) {
  EXPECT_EQ(shapes()->GetEntityByProcessId(12)->GetType(), "State");
  EXPECT_EQ(shapes()->GetEntityByGraphicId(3)->GetBPEntityId(), 12);
  EXPECT_EQ(shapes()->GetEntityByGraphicId(99), nullptr);
  EXPECT_EQ(filters.GetReport(1)->oNets->GetNet(7), nullptr);
  EXPECT_TRUE(shapes()->ExistBPEntity(40));
  // 40 is a process id in this data, and ExistEntity looks only at graphic ids.
  EXPECT_FALSE(shapes()->ExistEntity(40));

  // The text "04" still matches 4, which a comparison of the raw text would miss.
  doc.selectSingleNode("//NetId").setText("04");
  EXPECT_TRUE(filters.GetReport(1)->oNets->ExistNet(4));

  // Only the first row with process id 12 goes, the state of order 1; the activity of order 3
  // shares the id and stays. Removing graphic id 3 then takes order 2, its one remaining row.
  shapes()->RemoveEntityByProcessId(12);
  EXPECT_EQ(orders(*shapes()), (std::vector<int32_t>{2, 3}));
  shapes()->RemoveEntityByGraphicId(3);
  EXPECT_EQ(orders(*shapes()), (std::vector<int32_t>{3}));
}

TEST_F(ReportFiltersModelTest, RemovingAnAbsentIdChangesNothing) {
  // Comparing the whole document's markup catches a stray change anywhere, not just in the list
  // that was asked to remove something.
  const std::string before = doc.xml();
  std::shared_ptr<cReportFilter> report = filters.GetReport(1);
  filters.RemoveReport(2);
  report->oNets->RemoveNet(3);
  shapes()->RemoveEntityByGraphicId(4);
  shapes()->RemoveEntityByProcessId(41);
  report->oProfiles->RemoveProfile("abc");
  // A leading part of "Boss's desk" is not a match either.
  report->oProfiles->RemoveProfile("Boss");
  EXPECT_EQ(doc.xml(), before);
}

// Profile ids are exact text: case counts, and an apostrophe is a character like any other.
TEST_F(ReportFiltersModelTest, ProfileIdsMatchAsExactText) {
  std::shared_ptr<cReportProfiles> profiles = filters.GetReport(1)->oProfiles;
  EXPECT_TRUE(profiles->ExistProfile("ABC"));
  EXPECT_FALSE(profiles->ExistProfile("abc"));
  EXPECT_FALSE(profiles->ExistProfile("ABC "));
  EXPECT_TRUE(profiles->ExistProfile("Boss's desk"));
  profiles->RemoveProfile("Boss's desk");
  ASSERT_EQ(profiles->GetProfilesAsCollection().size(), 1u);
  EXPECT_EQ(profiles->GetProfilesAsCollection().front()->GetProfileId(), "ABC");
}

TEST_F(ReportFiltersModelTest, RemovingAllRowsLeavesNoChildNodeOfAnyKind) {
  // Blanks, a comment and loose text sit among the rows, so a removal that took only row elements
  // would leave a first child behind.
  xml::Document spaced;
  ASSERT_TRUE(
      spaced.loadXML("<ReportsFilter>\n  <ReportFilter><ReportId>1</ReportId><Nets>\n"
                     "  <Net><Entities>\n    <Entity><EntityId>1</EntityId></Entity>\n"
                     "    <!-- kept? -->text\n  </Entities><NetId>1</NetId></Net>\n  </Nets>"
                     "<Profiles> <Profile><PfrId>A</PfrId></Profile> </Profiles></ReportFilter>\n"
                     "</ReportsFilter>"));
  cReportsFilter all;
  all.SetReportFiltersXML(spaced.documentElement());
  std::shared_ptr<cReportFilter> report = all.GetReport(1);
  std::shared_ptr<cReportEntities> entities = report->oNets->GetNet(1)->oEntities;
  // The containers are emptied from the innermost outwards, because clearing the nets first would
  // take the entities under test away with them.
  entities->RemoveAllEntities();
  EXPECT_TRUE(entities->GetEntitiesXML().firstChild().isNull());
  report->oProfiles->RemoveAllProfiles();
  EXPECT_TRUE(report->oProfiles->GetReportProfilesXML().firstChild().isNull());
  report->oNets->RemoveAllNets();
  EXPECT_TRUE(report->oNets->GetReportNetsXML().firstChild().isNull());
  all.RemoveAllReports();
  EXPECT_EQ(spaced.documentElement().xml(), "<ReportsFilter/>");
}

TEST_F(ReportFiltersModelTest, MisuseRaisesWithTheOperationsLocation) {
  // Created but without an id: its EntityId element exists and is empty, so reading it is a type
  // mismatch. The unbound net below has no element at all and raises object not set instead.
  auto fresh = std::make_shared<cReportEntity>();
  fresh->Create();
  auto unbound = std::make_shared<cReportNet>();
  cReportsFilter none;
  // An unknown report id raises an error, whereas an unknown net id gives a null pointer. The
  // blanks around each location belong to the expected text.
  model_test::ExpectErrors({
      {"unknown report", [&] { filters.GetReport(2); }, com::kObjectNotSet, " cReportsFilter.GetReport() "},
      {"id not set yet", [&] { fresh->GetEntityId(); }, com::kTypeMismatch, " cReportEntity.GetEntityId() "},
      {"unbound net", [&] { unbound->GetOrder(); }, com::kObjectNotSet, " cReportNet.GetOrder() "},
      {"unbound container", [&] { none.ExistReport(1); }, com::kObjectNotSet,
       " cReportsFilter.ExistReport() "},
      {"no net given", [&] { filters.GetReport(5)->oNets->AddNet(nullptr); }, com::kObjectNotSet,
       " cReportNets.AddNet() "},
  });
}

}  // namespace
