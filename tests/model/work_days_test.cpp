/*
 * Binds cWorkDays to a container node of an XML fixture and checks how its cWorkDay objects read
 * and write that node's children in place. SetUp loads the document before each test, so a test
 * starts from the stored list and not from another test's edits. Lookups are judged by position
 * and order, writes by the resulting XML, and failures by error number together with the location
 * text. The tests that build new days also need a template, which a derived fixture provides.
 */
#include <gtest/gtest.h>

#include "cPatternEngine.h"
#include "cWorkDays.h"
#include "case_name.h"
#include "model_fixture.h"
#include "testkit.h"

namespace {

using model_test::LoadFixture;

class WorkDaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = LoadFixture("activity_links.xml");
    container = doc.selectSingleNode("/Process/Activity[1]/Due/WorkDays");
    days.SetWorkDaysXML(container);
  }

  // Asks the container again on each call, so the result shows the list as it stands after an
  // edit.
  std::vector<int32_t> positions() {
    std::vector<int32_t> out;
    for (auto& day : days.GetWorkDaysAsCollection()) out.push_back(day->GetWeekPosition());
    return out;
  }

  // Members are destroyed in reverse order, so days and container go before the document they
  // refer to.
  xml::Document doc;
  xml::Node container;
  cWorkDays days;
};

struct DayLookup {
  int32_t weekPosition;
  // An empty string is a different case from nullptr: the day exists but its start time is blank,
  // as for position 4.
  const char* start;  // nullptr when no day has the position
};

void PrintTo(const DayLookup& c, std::ostream* os) { *os << "WeekPosition " << c.weekPosition; }

class WorkDayByPosition : public WorkDaysTest, public ::testing::WithParamInterface<DayLookup> {};

// The lookup matches the stored text against the number's decimal form, so 3 misses the day stored
// as "03". Of the two days stored with 2, the first one, starting at "375", is returned.
TEST_P(WorkDayByPosition, FirstDayWhosePositionTextIsTheDecimalForm) {
  const DayLookup& c = GetParam();
  std::shared_ptr<cWorkDay> day = days.GetWorkDay(c.weekPosition);
  // This has to be fatal: if a day turned up for a nullptr case, the comparison below would be
  // handed a null C string.
  ASSERT_EQ(day != nullptr, c.start != nullptr);
  if (day) {
    EXPECT_EQ(day->GetStartWorkTime(), c.start);
    EXPECT_EQ(day->GetWeekPosition(), c.weekPosition);
  }
}

// Monday (2) is stored twice, Tuesday as "03", Wednesday with empty times; no Sunday.
INSTANTIATE_TEST_SUITE_P(Cases, WorkDayByPosition,
                         ::testing::Values(DayLookup{2, "375"}, DayLookup{3, nullptr}, DayLookup{4, ""},
                                           DayLookup{6, "oldtail"}, DayLookup{1, nullptr},
                                           DayLookup{7, nullptr}),
                         [](const auto& info) {
                           // gtest needs a unique name of letters, digits and underscores for each
                           // case, which the position supplies.
                           return "Position" + testkit::NumberName(info.param.weekPosition);
                         });

TEST_F(WorkDaysTest, CollectionReadsPositionsByValueInDocumentOrder) {
  // Here the text is converted, so "03" counts as 3 although GetWorkDay(3) does not find it.
  EXPECT_EQ(positions(), (std::vector<int32_t>{2, 3, 4, 2, 6}));
  auto first = days.GetWorkDaysAsCollection();
  auto second = days.GetWorkDaysAsCollection();
  // Each call makes new cWorkDay objects around the same XML nodes, so a write through one object
  // is seen through the other.
  EXPECT_NE(first[0], second[0]);
  EXPECT_EQ(first[0]->GetXMLNode(), second[0]->GetXMLNode());
  // A container without days gives an empty collection. Only a container that was not found is an
  // error, as the last test shows.
  cWorkDays empty;
  empty.SetWorkDaysXML(doc.selectSingleNode("/Process/Activity[2]/Due/WorkDays"));
  EXPECT_TRUE(empty.GetWorkDaysAsCollection().empty());
}

TEST_F(WorkDaysTest, DeleteRemovesTheFirstOfTwoAndIgnoresAbsentPositions) {
  const std::string before = container.xml();
  // The result is true even when no day matched, so it does not tell whether anything was removed;
  // the unchanged XML does.
  EXPECT_TRUE(days.DeleteWorkDay(1));
  EXPECT_TRUE(days.DeleteWorkDay(3));  // stored as "03"
  EXPECT_EQ(container.xml(), before);
  EXPECT_TRUE(days.DeleteWorkDay(2));
  EXPECT_EQ(positions(), (std::vector<int32_t>{3, 4, 2, 6}));
  // The day left with position 2 is the second stored one, which starts at "5".
  EXPECT_EQ(days.GetWorkDay(2)->GetStartWorkTime(), "5");
}

struct TimeWrite {
  const char* what;
  int32_t weekPosition;
  const char* value;
  const char* stored;  // the `StartWorkTime` element afterwards
};

// One value in, the same value out: the first text or CDATA child takes it, other text goes.
TEST_F(WorkDaysTest, WorkTimesKeepExactlyTheTextWritten) {
  // The rows run in order on one document, so the last one clears the "5" that the first one
  // wrote. Position 6 holds a text child followed by a section and first reads "oldtail"; the
  // write puts 375 in the text child and drops the section.
  for (const TimeWrite& c :
       {TimeWrite{"section rewritten", 2, "5", "<StartWorkTime><![CDATA[5]]></StartWorkTime>"},
        TimeWrite{"empty gets a section", 4, "375", "<StartWorkTime><![CDATA[375]]></StartWorkTime>"},
        TimeWrite{"text then section", 6, "375", "<StartWorkTime>375</StartWorkTime>"},
        TimeWrite{"cleared", 2, "", "<StartWorkTime><![CDATA[]]></StartWorkTime>"}}) {
    SCOPED_TRACE(c.what);
    auto day = days.GetWorkDay(c.weekPosition);
    day->SetStartWorkTime(c.value);
    EXPECT_EQ(day->GetStartWorkTime(), c.value);
    EXPECT_EQ(day->GetXMLNode().selectSingleNode("StartWorkTime").xml(), c.stored);
  }
  // Writing an empty value still leaves a section in the element, and the next write fills it.
  auto wednesday = days.GetWorkDay(4);
  wednesday->SetEndWorkTime("");
  EXPECT_EQ(wednesday->GetXMLNode().selectSingleNode("EndWorkTime").xml(),
            "<EndWorkTime><![CDATA[]]></EndWorkTime>");
  wednesday->SetEndWorkTime("75");
  EXPECT_EQ(days.GetWorkDay(4)->GetEndWorkTime(), "75");
  // The position is written as plain text, not as a section. The day is then found under 5 and no
  // longer under 4, with its end time intact.
  wednesday->SetWeekPosition(5);
  EXPECT_EQ(wednesday->GetXMLNode().selectSingleNode("WeekPosition").xml(), "<WeekPosition>5</WeekPosition>");
  EXPECT_FALSE(days.GetWorkDay(4));
  EXPECT_EQ(days.GetWorkDay(5)->GetEndWorkTime(), "75");
}

// Adds the template setup that cWorkDay::Create loads its pattern from.
class NewWorkDays : public WorkDaysTest {
 protected:
  model_test::TemplateHome templates;
};

// The editor's OK: the whole list replaced, one day per marked day, Monday to Saturday and
// then Sunday; each day from the template, filled in, then added as a copy.
TEST_F(NewWorkDays, EditorReplacesTheWholeList) {
  // The list must be emptied first: AddWorkDay appends without looking for the same position, and
  // lookups return the first match, so old days would hide the new ones.
  days.DeleteAllWorkDays();
  auto day = std::make_shared<cWorkDay>();
  // Position 7 is left out so that the lookup below has an absent day to ask for.
  for (int32_t position : {2, 3, 4, 5, 6, 1}) {
    // One cWorkDay serves all six rounds, because Create binds it to a new node each time.
    xml::Node made = day->Create();
    EXPECT_EQ(made.parentNode().nodeType(), xml::NodeType::Document);  // outside the process document
    day->SetWeekPosition(position);
    day->SetStartWorkTime(position == 1 ? "" : "375");
    day->SetEndWorkTime("75");
    EXPECT_TRUE(days.AddWorkDay(day));
  }
  // The object is still bound to its own node, not to the copy in the list, so the stored day
  // keeps its end time of "75".
  day->SetEndWorkTime("5");
  EXPECT_EQ(positions(), (std::vector<int32_t>{2, 3, 4, 5, 6, 1}));
  EXPECT_EQ(days.GetWorkDay(1)->GetEndWorkTime(), "75");
  EXPECT_EQ(days.GetWorkDay(1)->GetStartWorkTime(), "");
  EXPECT_EQ(days.GetWorkDay(3)->GetStartWorkTime(), "375");
  EXPECT_FALSE(days.GetWorkDay(7));
  EXPECT_EQ(container.lastChild().xml(),
            "<WorkDay><WeekPosition>1</WeekPosition><StartWorkTime><![CDATA[]]></StartWorkTime>"
            "<EndWorkTime><![CDATA[75]]></EndWorkTime></WorkDay>");

  EXPECT_TRUE(days.AddWorkDay(day));  // no test for a stored position
  EXPECT_EQ(positions().size(), 7u);
  // The lookup still gives the first day with position 1, not the one just added with the end time
  // "5".
  EXPECT_EQ(days.GetWorkDay(1)->GetEndWorkTime(), "75");
}

TEST_F(NewWorkDays, FailedTemplateLoadReachesTheCaller) {
  templates.useTemplates("");
  auto day = days.GetWorkDay(2);
  // The location text grows on the way out, with the innermost method first.
  EXPECT_COM_ERROR(day->Create(), prefs::kTemplatePathNotSet,
                   " cPatternEngine.GetPattern()  cWorkDay.Create() ");
  // A failed Create leaves the day bound to the node it had before.
  EXPECT_EQ(day->GetXMLNode(), container.firstChild().nextSibling());
}

TEST_F(WorkDaysTest, FailuresCarryTheirNumberAndLocations) {
  cWorkDays faulty;
  faulty.SetWorkDaysXML(doc.selectSingleNode("/Process/Faulty/WorkDays"));
  // Building the collection does not convert the positions, so even a day with an unreadable one
  // is handed out; the error comes when GetWeekPosition is called.
  auto monday = faulty.GetWorkDaysAsCollection()[0];
  cWorkDays unbound;
  cWorkDays missing;
  // Binding a node that was not found is accepted here, and the error is raised only by the first
  // method that uses it.
  missing.SetWorkDaysXML(doc.selectSingleNode("/Process/Activity[1]/Due/Nothing"));
  model_test::ExpectErrors({
      {"not a number", [&] { monday->GetWeekPosition(); }, com::kTypeMismatch,
       " cWorkDay.GetWeekPosition() "},
      {"no StartWorkTime", [&] { monday->GetStartWorkTime(); }, com::kObjectNotSet,
       " cWorkDay.GetStartWorkTime() "},
      {"set no EndWorkTime", [&] { monday->SetEndWorkTime("5"); }, com::kObjectNotSet,
       " cWorkDay.SetEndWorkTime() "},
      {"unbound day", [&] { cWorkDay().SetWeekPosition(2); }, com::kObjectNotSet,
       " cWorkDay.SetWeekPosition() "},
      {"unbound days", [&] { unbound.GetWorkDay(2); }, com::kObjectNotSet, " cWorkDays.GetWorkDay() "},
      {"unbound delete all", [&] { unbound.DeleteAllWorkDays(); }, com::kObjectNotSet,
       " cWorkDays.DeleteAllWorkDays() "},
      {"missing container", [&] { missing.GetWorkDaysAsCollection(); }, com::kObjectNotSet,
       " cWorkDays.GetWorkDaysAsCollection() "},
      {"missing delete", [&] { missing.DeleteWorkDay(2); }, com::kObjectNotSet,
       " cWorkDays.DeleteWorkDay() "},
      {"add none", [&] { days.AddWorkDay(nullptr); }, com::kObjectNotSet, " cWorkDays.AddWorkDay() "},
      {"add unbound", [&] { days.AddWorkDay(std::make_shared<cWorkDay>()); }, com::kObjectNotSet,
       " cWorkDays.AddWorkDay() "},
  });
  // The refused additions have left the five stored days as they were.
  EXPECT_EQ(positions().size(), 5u);
  // An unbound day may be asked for its node, which is null, while setting a value on it raises an
  // error.
  EXPECT_TRUE(cWorkDay().GetXMLNode().isNull());
}

}  // namespace
