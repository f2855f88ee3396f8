/*
 * Checks cSchedule, its daily, weekly, monthly, yearly and fixed-date wrappers, and their day
 * collections against the XML they are bound to. The fixture binds one schedule to a known
 * element, and the tests then change either side and look at the other, because wrappers and DOM
 * share the same nodes. Two tables of getter, setter and path entries drive the same checks over
 * the number and text fields. The remaining tests cover creation from a template, copies versus
 * live elements, lookup by key, deletion, saving, rebinding, and the error number and call chain a
 * failure carries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "case_name.h"
#include "com/convert.h"
#include "definitions/cSchedule.h"
#include "testkit.h"
#include "widgets_home.h"

namespace {

using widgets_test::ChildNames;
using widgets_test::FixtureSchedule;

// Keeps the bound element beside the schedule, so a test can write through a wrapper and read the
// raw XML, or the reverse. GoogleTest builds a new fixture for each test, so changes to the tree
// don't leak into the next one.
class ScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    element = FixtureSchedule(doc, "Full");
    // A fatal failure here ends SetUp before binding, and GoogleTest then skips the test body, so
    // no test runs on an unbound schedule.
    ASSERT_TRUE(element);
    schedule.SetScheduleXML(element);
  }

  xml::Document doc;
  xml::Node element;
  cSchedule schedule;
};

// Kept apart from ScheduleTest because these tests start from an unbound cSchedule and let Create
// supply the element.
class ScheduleFromTemplate : public widgets_test::ShippedSettings {};

TEST_F(ScheduleFromTemplate, CreateBindsAFreeCopyOfTheTemplate) {
  cSchedule schedule;
  schedule.Create("");
  xml::Node root = schedule.GetScheduleXML();
  EXPECT_EQ(root.nodeName(), "Schedule");
  // Without a parent the element belongs to no tree, so the caller can place it in a document of
  // its own.
  EXPECT_TRUE(root.parentNode().isNull());
  EXPECT_EQ(schedule.GetType(), 0);
  EXPECT_EQ(schedule.oDaily->GetEvery(), 1);
  EXPECT_EQ(schedule.oDaily->GetFrom(), "375");
  EXPECT_EQ(schedule.oMonthly->oFixDay->GetDayWeek(), 2);
  EXPECT_TRUE(schedule.oWeekly->oDays->GetDaysAsCollection().empty());
  // Node equality means the same node, not equal content, so this proves the collection is bound
  // inside the created element rather than to a second copy.
  EXPECT_EQ(schedule.oMonthly->oVarDays->GetDaysXML(), root.selectSingleNode("Monthly/Variable/Days"));
  // The block wrappers write into the schedule's own element.
  schedule.oYearly->SetEvery(4);
  EXPECT_EQ(root.selectSingleNode("Yearly/Every").text(), "4");

  xml::Document shipped;
  // Loaded from disk only after SetEvery(4) has run: the file still says 1 while the created
  // schedule says 4, so the edit stayed in the copy.
  ASSERT_TRUE(shipped.load(testkit::DataPath("templates/Schedule.xml")));
  EXPECT_EQ(shipped.selectSingleNode("/Schedule/Yearly/Every").text(), "1");

  cSchedule explicitFolder;
  explicitFolder.Create(testkit::DataPath("templates"));
  // The two elements live in different trees and can't be the same node, so their serialised text
  // is compared.
  EXPECT_EQ(explicitFolder.GetScheduleXML().xml(), shipped.documentElement().xml());
}

TEST_F(ScheduleFromTemplate, CreatePassesTemplateErrorsOn) {
  testkit::TempDir empty;
  cSchedule schedule;
  com::ComError e = testkit::Catch([&] { schedule.Create(empty.path()); });
  EXPECT_NE(e.number(), 0);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test; the
  // description is streamed to show the real text on failure.
  EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
  // Locations are appended as the error travels outwards, innermost first. Each name has a space
  // on both sides, which gives the double space between neighbours. Only the end is compared, so
  // deeper locations may come before it.
  EXPECT_TRUE(testkit::EndsWith(e.source(), " cPatternEngine.GetPattern()  cSchedule.Create() "))
      << e.source();
}

struct TypeCase {
  const char* text;
  int32_t type;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TypeCase. Without it a failing parameter would print as raw bytes.
void PrintTo(const TypeCase& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.text << "\""; }

// Adds the parameter through WithParamInterface because ScheduleTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class ScheduleType : public ScheduleTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ScheduleType, ReadsTheRoundedNumber) {
  // The text changes after the schedule was bound, so GetType must read the element on each call
  // and not a value remembered from binding.
  element.selectSingleNode("Type").setText(GetParam().text);
  EXPECT_EQ(schedule.GetType(), GetParam().type);
}

// Halves go to the even neighbour: 2.5 gives 2 while 3.5 gives 4, and -0.5 gives 0. A comma is not
// a thousands separator, since "2,5" gives 2 and not 25. Surrounding blanks and exponents are
// accepted.
INSTANTIATE_TEST_SUITE_P(Cases, ScheduleType,
                         ::testing::Values(TypeCase{"2", 2}, TypeCase{"2.5", 2}, TypeCase{"3.5", 4},
                                           TypeCase{"2,5", 2}, TypeCase{" 4 ", 4}, TypeCase{"1e0", 1},
                                           TypeCase{"-0.5", 0}),
                         [](const auto& info) { return testkit::TextName(info.param.text); });

TEST_F(ScheduleTest, SetTypeWritesLocaleFreeNumbers) {
  schedule.SetType(4);
  EXPECT_EQ(element.selectSingleNode("Type").xml(), "<Type>4</Type>");
  // The fraction is stored as given and rounding happens only on reading: the element holds 2.5
  // while GetType returns 2.
  schedule.SetType(2.5);
  EXPECT_EQ(element.selectSingleNode("Type").xml(), "<Type>2.5</Type>");
  EXPECT_EQ(schedule.GetType(), 2);
}

// One numeric field of some block or day: how to read it and write it, and where it lives
// below the schedule.
struct NumberField {
  const char* name;
  // Relative to the schedule element. Where several items match, selectSingleNode takes the first
  // in document order, which is the same item the accessors reach with front().
  const char* path;
  // Takes the schedule as an argument instead of capturing one, so the table holds no fixture
  // state and can be shared between tests.
  std::function<double(cSchedule&)> get;
  std::function<void(cSchedule&, double)> set;
};

// One time-window field, read and written as text.
struct TextField {
  const char* name;
  const char* path;
  std::function<std::string(cSchedule&)> get;
  std::function<void(cSchedule&, const std::string&)> set;
};

// Built once, on the first call. Accessors for repeated items call front(), which is undefined on
// an empty vector, so the schedule passed in must hold at least one item in each collection.
const std::vector<NumberField>& NumberFields() {
  static const std::vector<NumberField> fields = {
      {"Daily.Every", "Daily/Every", [](cSchedule& s) { return s.oDaily->GetEvery(); },
       [](cSchedule& s, double v) { s.oDaily->SetEvery(v); }},
      {"Weekly.Every", "Weekly/Every", [](cSchedule& s) { return s.oWeekly->GetEvery(); },
       [](cSchedule& s, double v) { s.oWeekly->SetEvery(v); }},
      {"WeekDay.WeekPosition", "Weekly/Days/Day/WeekPosition",
       [](cSchedule& s) { return s.oWeekly->oDays->GetDaysAsCollection().front()->GetWeekPosition(); },
       [](cSchedule& s, double v) { s.oWeekly->oDays->GetDaysAsCollection().front()->SetWeekPosition(v); }},
      {"Monthly.Every", "Monthly/Every", [](cSchedule& s) { return s.oMonthly->GetEvery(); },
       [](cSchedule& s, double v) { s.oMonthly->SetEvery(v); }},
      {"Monthly.Type", "Monthly/Type", [](cSchedule& s) { return s.oMonthly->GetType(); },
       [](cSchedule& s, double v) { s.oMonthly->SetType(v); }},
      {"MonthFixDay.DayOrder", "Monthly/Fixed/DayOrder",
       [](cSchedule& s) { return s.oMonthly->oFixDay->GetDayOrder(); },
       [](cSchedule& s, double v) { s.oMonthly->oFixDay->SetDayOrder(v); }},
      {"MonthFixDay.DayWeek", "Monthly/Fixed/DayWeek",
       [](cSchedule& s) { return s.oMonthly->oFixDay->GetDayWeek(); },
       [](cSchedule& s, double v) { s.oMonthly->oFixDay->SetDayWeek(v); }},
      {"MonthVarDay.DayNumber", "Monthly/Variable/Days/Day/DayNumber",
       [](cSchedule& s) { return s.oMonthly->oVarDays->GetDaysAsCollection().front()->GetDayNumber(); },
       [](cSchedule& s, double v) { s.oMonthly->oVarDays->GetDaysAsCollection().front()->SetDayNumber(v); }},
      {"Yearly.Every", "Yearly/Every", [](cSchedule& s) { return s.oYearly->GetEvery(); },
       [](cSchedule& s, double v) { s.oYearly->SetEvery(v); }},
      {"YearDay.DayNumber", "Yearly/Days/Day/DayNumber",
       [](cSchedule& s) { return s.oYearly->oDays->GetDaysAsCollection().front()->GetDayNumber(); },
       [](cSchedule& s, double v) { s.oYearly->oDays->GetDaysAsCollection().front()->SetDayNumber(v); }},
      {"YearDay.MonthNumber", "Yearly/Days/Day/MonthNumber",
       [](cSchedule& s) { return s.oYearly->oDays->GetDaysAsCollection().front()->GetMonthNumber(); },
       [](cSchedule& s, double v) { s.oYearly->oDays->GetDaysAsCollection().front()->SetMonthNumber(v); }},
      {"FixedDate.Day", "FixedDates/FixedDate/Day",
       [](cSchedule& s) { return s.oFixedDates->GetDatesAsCollection().front()->GetDay(); },
       [](cSchedule& s, double v) { s.oFixedDates->GetDatesAsCollection().front()->SetDay(v); }},
  };
  return fields;
}

// Values travel as strings from end to end, so blanks and leading zeros that a trip through a
// number would lose are kept. The front() accessors need non-empty collections here as well.
const std::vector<TextField>& TextFields() {
  static const std::vector<TextField> fields = {
      {"Daily.From", "Daily/From", [](cSchedule& s) { return s.oDaily->GetFrom(); },
       [](cSchedule& s, const std::string& v) { s.oDaily->SetFrom(v); }},
      {"Daily.To", "Daily/To", [](cSchedule& s) { return s.oDaily->GetTo(); },
       [](cSchedule& s, const std::string& v) { s.oDaily->SetTo(v); }},
      {"WeekDay.From", "Weekly/Days/Day/From",
       [](cSchedule& s) { return s.oWeekly->oDays->GetDaysAsCollection().front()->GetFrom(); },
       [](cSchedule& s, const std::string& v) {
         // The collection is a temporary, but the write outlasts it because its items wrap the
         // stored nodes. The text field test relies on this when it reads the value back through a
         // fresh collection.
         s.oWeekly->oDays->GetDaysAsCollection().front()->SetFrom(v);
       }},
      {"WeekDay.To", "Weekly/Days/Day/To",
       [](cSchedule& s) { return s.oWeekly->oDays->GetDaysAsCollection().front()->GetTo(); },
       [](cSchedule& s, const std::string& v) { s.oWeekly->oDays->GetDaysAsCollection().front()->SetTo(v); }},
      {"MonthFixDay.From", "Monthly/Fixed/From", [](cSchedule& s) { return s.oMonthly->oFixDay->GetFrom(); },
       [](cSchedule& s, const std::string& v) { s.oMonthly->oFixDay->SetFrom(v); }},
      {"MonthFixDay.To", "Monthly/Fixed/To", [](cSchedule& s) { return s.oMonthly->oFixDay->GetTo(); },
       [](cSchedule& s, const std::string& v) { s.oMonthly->oFixDay->SetTo(v); }},
      {"MonthVarDay.From", "Monthly/Variable/Days/Day/From",
       [](cSchedule& s) { return s.oMonthly->oVarDays->GetDaysAsCollection().front()->GetFrom(); },
       [](cSchedule& s, const std::string& v) {
         s.oMonthly->oVarDays->GetDaysAsCollection().front()->SetFrom(v);
       }},
      {"MonthVarDay.To", "Monthly/Variable/Days/Day/To",
       [](cSchedule& s) { return s.oMonthly->oVarDays->GetDaysAsCollection().front()->GetTo(); },
       [](cSchedule& s, const std::string& v) {
         s.oMonthly->oVarDays->GetDaysAsCollection().front()->SetTo(v);
       }},
      {"YearDay.From", "Yearly/Days/Day/From",
       [](cSchedule& s) { return s.oYearly->oDays->GetDaysAsCollection().front()->GetFrom(); },
       [](cSchedule& s, const std::string& v) {
         s.oYearly->oDays->GetDaysAsCollection().front()->SetFrom(v);
       }},
      {"YearDay.To", "Yearly/Days/Day/To",
       [](cSchedule& s) { return s.oYearly->oDays->GetDaysAsCollection().front()->GetTo(); },
       [](cSchedule& s, const std::string& v) { s.oYearly->oDays->GetDaysAsCollection().front()->SetTo(v); }},
      {"FixedDate.From", "FixedDates/FixedDate/From",
       [](cSchedule& s) { return s.oFixedDates->GetDatesAsCollection().front()->GetFrom(); },
       [](cSchedule& s, const std::string& v) { s.oFixedDates->GetDatesAsCollection().front()->SetFrom(v); }},
      {"FixedDate.To", "FixedDates/FixedDate/To",
       [](cSchedule& s) { return s.oFixedDates->GetDatesAsCollection().front()->GetTo(); },
       [](cSchedule& s, const std::string& v) { s.oFixedDates->GetDatesAsCollection().front()->SetTo(v); }},
  };
  return fields;
}

TEST_F(ScheduleTest, EveryNumberFieldReadsAndWritesItsOwnElement) {
  for (const NumberField& f : NumberFields()) {
    SCOPED_TRACE(f.name);
    xml::Node target = element.selectSingleNode(f.path);
    ASSERT_TRUE(target);
    // Compares with the converted raw text, so a getter that reads a neighbouring element with
    // another value is caught.
    EXPECT_EQ(f.get(schedule), com::ToDouble(target.text()));
    double value = f.get(schedule);
    // A quarter is exact in binary, so adding it brings no rounding noise into the expected text.
    // For Daily.Every, 3 becomes 3.25 and the element must read <Every>3.25</Every>.
    f.set(schedule, value + 0.25);
    // Comparing the whole element, not just its text, also shows that the write left no extra
    // child or attribute behind.
    EXPECT_EQ(target.xml(), "<" + target.nodeName() + ">" + com::DoubleToText(value + 0.25) + "</" +
                                target.nodeName() + ">");
    f.set(schedule, value);
    // The original spelling need not return: a number stored as "4.0" is written back in the form
    // DoubleToText gives it, so that form is expected.
    EXPECT_EQ(target.text(), com::DoubleToText(value));
    EXPECT_EQ(f.get(schedule), value);
  }
}

TEST_F(ScheduleTest, EveryTextFieldKeepsTheTextUnchangedByTheValueRule) {
  for (const TextField& f : TextFields()) {
    SCOPED_TRACE(f.name);
    xml::Node target = element.selectSingleNode(f.path);
    ASSERT_TRUE(target);
    EXPECT_EQ(f.get(schedule), target.text());
    f.set(schedule, " 12:00 ");  // no check of the form
    EXPECT_EQ(f.get(schedule), " 12:00 ");
    // A single child means the new value replaced the old one and was not added next to it.
    EXPECT_EQ(target.childNodes().size(), 1u);
  }
  // The value rule: the first text or CDATA child takes the value and keeps its kind.
  EXPECT_EQ(element.selectSingleNode("Daily/To").xml(), "<To><![CDATA[ 12:00 ]]></To>");
  xml::Node from = element.selectSingleNode("Daily/From");
  // Gives the element a second text-like child. The write that follows must remove this one too,
  // or "second" would still show up in the element and in GetFrom.
  from.appendChild(doc.createCDATASection("second"));
  schedule.oDaily->SetFrom("");
  EXPECT_EQ(from.xml(), "<From></From>");
  EXPECT_EQ(schedule.oDaily->GetFrom(), "");
}

// Create makes a detached element whose children have a fixed order. Only the week day starts with
// usable values; the other three start with empty children.
TEST_F(ScheduleTest, DayCreatesBuildFreeElementsInTheirOrder) {
  cWeekDay week;
  week.Create();
  EXPECT_EQ(week.GetWeekPosition(), 1);
  EXPECT_EQ(week.GetFrom(), "0");
  EXPECT_EQ(week.GetTo(), "0");
  EXPECT_EQ(week.GetDayXML().xml(), "<Day><WeekPosition>1</WeekPosition><From>0</From><To>0</To></Day>");

  cMonthVarDay month;
  month.Create();
  // An empty DayNumber can't be read as a number, while an empty From reads as plain text. A new
  // month day therefore needs SetDayNumber before its number is read.
  EXPECT_COM_ERROR(month.GetDayNumber(), com::kTypeMismatch, " cMonthVarDay.GetDayNumber() ");
  EXPECT_EQ(month.GetFrom(), "");
  EXPECT_EQ(month.GetDayXML().xml(), "<Day><DayNumber/><From/><To/></Day>");
  EXPECT_TRUE(month.GetDayXML().parentNode().isNull());

  cYearDay year;
  year.Create();
  EXPECT_EQ(year.GetDayXML().xml(), "<Day><DayNumber/><MonthNumber/><From/><To/></Day>");
  cFixedDate date;
  date.Create();
  EXPECT_EQ(date.GetDayXML().xml(), "<FixedDate><Day/><From/><To/></FixedDate>");
}

TEST_F(ScheduleTest, WeekDayHandsOutACopyTheOthersTheElement) {
  std::shared_ptr<cWeekDay> week = schedule.oWeekly->oDays->GetDay(2);
  // The content is equal, as the next check shows, but the node is another one. Changes made to
  // the element returned by cWeekDay.GetDayXML therefore don't reach the schedule, whereas for the
  // other item types it is the stored element itself.
  EXPECT_FALSE(week->GetDayXML() == element.selectSingleNode("Weekly/Days/Day"));
  EXPECT_EQ(week->GetDayXML().xml(), element.selectSingleNode("Weekly/Days/Day").xml());
  EXPECT_EQ(schedule.oMonthly->oVarDays->GetDay(15)->GetDayXML(),
            element.selectSingleNode("Monthly/Variable/Days/Day"));
  // The arguments are day first, then month: this is 1 March.
  EXPECT_EQ(schedule.oYearly->oDays->GetDay(1, 3)->GetDayXML(), element.selectSingleNode("Yearly/Days/Day"));
  EXPECT_EQ(schedule.oFixedDates->GetDate(45000)->GetDayXML(),
            element.selectSingleNode("FixedDates/FixedDate"));
}

TEST_F(ScheduleTest, AddedDaysAreCopiesAndDuplicatesAreKept) {
  cWeekDays& days = *schedule.oWeekly->oDays;
  auto day = std::make_shared<cWeekDay>();
  day->Create();
  day->SetWeekPosition(6);
  day->SetFrom("375");
  // AddDay stores a copy, so the same object can be changed and added again. The two adds leave
  // days with From "375" and "5", and the later "changed after the adds" reaches neither.
  days.AddDay(day);
  day->SetFrom("5");
  days.AddDay(day);
  day->SetFrom("changed after the adds");

  std::vector<std::string> froms;
  // GetDay would return only one of the two days with position 6, so the test walks the collection
  // to see both and their order.
  for (const auto& d : days.GetDaysAsCollection())
    if (d->GetDayXML().selectSingleNode("WeekPosition").text() == "6") froms.push_back(d->GetFrom());
  EXPECT_EQ(froms, (std::vector<std::string>{"375", "5"}));
  EXPECT_TRUE(days.ExistDay(6));

  days.GetDay(6)->SetTo("25");  // through a lookup: the stored day changes
  // With two days on position 6, the lookup must have reached the first in document order, which
  // is index 0 here.
  EXPECT_EQ(element.selectNodes("Weekly/Days/Day[WeekPosition='6']/To")[0].text(), "25");

  // Removes one match per call, the first: "375" goes and "5" stays. Clearing a duplicated key
  // takes as many calls as there are duplicates.
  days.DeleteDay(6);
  ASSERT_TRUE(days.ExistDay(6));
  EXPECT_EQ(days.GetDay(6)->GetFrom(), "5");
  days.DeleteDay(6);
  EXPECT_FALSE(days.ExistDay(6));
}

TEST_F(ScheduleTest, CollectionsListEveryItemInDocumentOrder) {
  std::vector<std::string> weeks;
  for (const auto& d : schedule.oWeekly->oDays->GetDaysAsCollection()) weeks.push_back(d->GetFrom());
  EXPECT_EQ(weeks, (std::vector<std::string>{"375", "5", "1"}));
  std::vector<double> months;
  for (const auto& d : schedule.oMonthly->oVarDays->GetDaysAsCollection())
    months.push_back(d->GetDayNumber());
  EXPECT_EQ(months, (std::vector<double>{15, 31}));
  std::vector<double> years;
  // Months come out as 3, then 1, so the list follows the document and is not sorted by date.
  for (const auto& d : schedule.oYearly->oDays->GetDaysAsCollection()) years.push_back(d->GetMonthNumber());
  EXPECT_EQ(years, (std::vector<double>{3, 1}));
  std::vector<double> dates;
  for (const auto& d : schedule.oFixedDates->GetDatesAsCollection()) dates.push_back(d->GetDay());
  EXPECT_EQ(dates, (std::vector<double>{45000, 45292}));
}

TEST_F(ScheduleTest, KeysMatchAsNumbers) {
  cWeekDays& weeks = *schedule.oWeekly->oDays;
  // Keys are compared as numbers, not as text; a text comparison would miss this day.
  EXPECT_TRUE(weeks.ExistDay(4));  // stored as "4.0"
  EXPECT_FALSE(weeks.ExistDay(4.5));
  EXPECT_EQ(weeks.GetDay(4)->GetFrom(), "5");
  EXPECT_TRUE(schedule.oMonthly->oVarDays->ExistDay(31));  // stored as " 31 "
  // A key that is no number matches nothing and raises nothing.
  EXPECT_FALSE(weeks.ExistDay(0));
  // Listing does not depend on keys, so a day that no lookup can match still appears.
  EXPECT_EQ(weeks.GetDaysAsCollection().size(), 3u);
}

TEST_F(ScheduleTest, MissingKeysGiveUnboundItemsAndDeleteNothing) {
  cWeekDays& weeks = *schedule.oWeekly->oDays;
  std::shared_ptr<cWeekDay> missing = weeks.GetDay(5);
  // A failed lookup never shows as a null pointer. Callers have to test node(), or call ExistDay
  // first, because the error comes only when the item is used.
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->node().isNull());
  EXPECT_COM_ERROR(missing->GetFrom(), com::kObjectNotSet, " cWeekDay.GetFrom() ");
  // A snapshot of the whole schedule, so that a delete hitting the wrong item in any block would
  // show.
  std::string before = element.xml();
  weeks.DeleteDay(5);
  schedule.oMonthly->oVarDays->DeleteDay(16);
  schedule.oFixedDates->DeleteDate(1);
  // Day and month are swapped on purpose: the fixture holds day 1 of month 3, and day 3 of month 1
  // must not match it.
  schedule.oYearly->oDays->DeleteDay(3, 1);
  EXPECT_EQ(element.xml(), before);
  EXPECT_TRUE(schedule.oFixedDates->GetDate(1)->node().isNull());
}

TEST_F(ScheduleTest, YearDaysMatchBothNumbers) {
  cYearDays& years = *schedule.oYearly->oDays;  // holds 1 March and 2 January
  EXPECT_FALSE(years.ExistDay(1, 2));
  // Day 2 and month 3 both occur, but in different entries. Testing each number separately over
  // the collection would wrongly report a match.
  EXPECT_FALSE(years.ExistDay(2, 3));
  EXPECT_TRUE(years.ExistDay(1, 3));
  EXPECT_TRUE(years.ExistDay(2, 1));
  EXPECT_EQ(years.GetDay(2, 1)->GetFrom(), "5");
  years.DeleteDay(1, 3);
  EXPECT_FALSE(years.ExistDay(1, 3));
  EXPECT_TRUE(years.ExistDay(2, 1));
}

// Each collection's "delete everything" and the container it empties.
struct DeleteAllCase {
  const char* name;
  const char* container;
  // Run twice per case, so it must also accept a container it has already emptied.
  std::function<void(cSchedule&)> deleteAll;
};

TEST_F(ScheduleTest, DeleteAllLeavesNoChildNodeOfAnyKind) {
  const DeleteAllCase cases[] = {
      {"week days", "Weekly/Days", [](cSchedule& s) { s.oWeekly->oDays->DeleteAllDays(); }},
      {"month days", "Monthly/Variable/Days", [](cSchedule& s) { s.oMonthly->oVarDays->DeleteAllDays(); }},
      {"year days", "Yearly/Days", [](cSchedule& s) { s.oYearly->oDays->DeleteAllDays(); }},
      {"fixed dates", "FixedDates", [](cSchedule& s) { s.oFixedDates->DeleteAllDates(); }},
  };
  for (const DeleteAllCase& c : cases) {
    SCOPED_TRACE(c.name);
    xml::Node container = element.selectSingleNode(c.container);
    // DOM names for comments and text start with "#". Without such a node in the container, a
    // delete that removes only the item elements would pass unnoticed.
    ASSERT_NE(ChildNames(container).find("#"), std::string::npos) << "the fixture holds a comment or text";
    c.deleteAll(schedule);
    EXPECT_FALSE(container.hasChildNodes()) << ChildNames(container);
    c.deleteAll(schedule);  // on an empty container too
  }
}

TEST_F(ScheduleTest, ASavedScheduleReadsBackTheSame) {
  schedule.SetType(1);
  auto day = std::make_shared<cWeekDay>();
  day->Create();
  day->SetWeekPosition(7);
  // The leading zeros would vanish if the value were ever converted to a number, so this shows the
  // text surviving the add, the save and the load.
  day->SetFrom("0000115740740740741");
  schedule.oWeekly->oDays->AddDay(day);
  auto date = std::make_shared<cFixedDate>();
  date->Create();
  // A negative day must work as a lookup key after reloading, too.
  date->SetDay(-1);
  date->SetFrom("5");
  schedule.oFixedDates->AddDate(date);

  testkit::TempDir dir;
  doc.save(dir.file("schedule.xml"));
  // A separate document, so nothing read below can come from the nodes still in memory.
  xml::Document reloaded;
  ASSERT_TRUE(reloaded.load(dir.file("schedule.xml")));
  cSchedule again;
  again.SetScheduleXML(FixtureSchedule(reloaded, "Full"));
  EXPECT_EQ(again.GetType(), 1);
  EXPECT_EQ(again.oWeekly->oDays->GetDay(7)->GetFrom(), "0000115740740740741");
  EXPECT_EQ(again.oFixedDates->GetDate(-1)->GetFrom(), "5");
  // Compares the full text, which covers the blocks not checked one by one above.
  EXPECT_EQ(again.GetScheduleXML().xml(), element.xml());
}

TEST_F(ScheduleTest, RebindingReplacesTheBlockWrappers) {
  // This shared pointer keeps the old wrapper alive once the schedule drops it, which also lets
  // the test compare the two addresses reliably.
  std::shared_ptr<cDaily> oldDaily = schedule.oDaily;
  xml::Node other = FixtureSchedule(doc, "NoDaily");
  schedule.SetScheduleXML(other);
  EXPECT_NE(schedule.oDaily, oldDaily);
  EXPECT_EQ(oldDaily->GetEvery(), 3);  // still bound to the first schedule
  EXPECT_EQ(schedule.GetType(), 4);
  // A missing Daily fails only when used.
  EXPECT_COM_ERROR(schedule.oDaily->GetEvery(), com::kObjectNotSet, " cDaily.GetEvery() ");
  EXPECT_COM_ERROR(schedule.oFixedDates->ExistDate(1), com::kObjectNotSet, " cFixedDates.ExistDate() ");
  // Assigning a block field touches no XML.
  std::string before = other.xml();
  // Only the pointer changes. The schedule now reaches the first schedule's Daily through oDaily
  // while its own element stays as it was.
  schedule.oDaily = oldDaily;
  EXPECT_EQ(other.xml(), before);
}

// Unlike a missing Daily, a missing Monthly fails while binding, because cMonthly sets up its own
// children at that point. The error passes through four methods, and each adds its name after the
// inner ones.
TEST_F(ScheduleTest, BindingWithoutMonthlyFailsWithTheWholeChain) {
  cSchedule broken;
  com::ComError e = testkit::Catch([&] { broken.SetScheduleXML(FixtureSchedule(doc, "NoMonthly")); });
  EXPECT_EQ(e.number(), com::kObjectNotSet);
  EXPECT_EQ(e.source(),
            " cMonthly.MakeCollections()  cMonthly.SetMonthlyXML()  cSchedule.MakeCollections() "
            " cSchedule.SetScheduleXML() ");
}

// A failing call, the error it raises and the tail of its source.
struct FailureCase {
  const char* name;
  std::function<void(cSchedule&)> call;
  int32_t number;
  const char* tail;
};

TEST_F(ScheduleTest, FailuresCarryTheirNumberAndLocations) {
  // The damage is done after binding and directly in the tree. Binding has already succeeded, so
  // each error must come from the call that reads the bad value.
  element.selectSingleNode("Monthly/Variable/Days/Day/DayNumber").setText("fifteen");
  element.selectSingleNode("Yearly/Every").setText("");
  // Far beyond 32 bits, as is the Type value below, but only Type is read as an integer. The same
  // kind of text is therefore valid here and an overflow there.
  element.selectSingleNode("Weekly/Every").setText("1e12");
  element.selectSingleNode("Type").setText("3e9");
  // XPath positions start at 1, so this is the second date, 45292, which the missing-child cases
  // look up.
  xml::Node noTo = element.selectSingleNode("FixedDates/FixedDate[2]");
  noTo.removeChild(noTo.selectSingleNode("To"));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Cases about unbound objects ignore the schedule they are given and build a temporary wrapper.
  // The others share the damaged one, so no call may change what a later case relies on.
  const FailureCase cases[] = {
      {"unbound schedule", [](cSchedule&) { cSchedule().GetType(); }, com::kObjectNotSet,
       " cSchedule.GetType() "},
      {"unbound schedule element", [](cSchedule&) { cSchedule().GetScheduleXML(); }, com::kObjectNotSet,
       " cSchedule.GetScheduleXML() "},
      {"unbound block", [](cSchedule&) { cWeekly().SetEvery(1); }, com::kObjectNotSet,
       " cWeekly.SetEvery() "},
      {"binding nothing", [](cSchedule&) { cSchedule().SetScheduleXML({}); }, com::kObjectNotSet,
       " cSchedule.MakeCollections()  cSchedule.SetScheduleXML() "},
      {"unbound collection", [](cSchedule&) { cYearDays().ExistDay(1, 1); }, com::kObjectNotSet,
       " cYearDays.ExistDay() "},
      {"unbound collection element", [](cSchedule&) { cWeekDays().GetDaysXML(); }, com::kObjectNotSet,
       " cWeekDays.GetDaysXML() "},
      {"no day to add", [](cSchedule& s) { s.oWeekly->oDays->AddDay(nullptr); }, com::kObjectNotSet,
       " cWeekDays.AddDay() "},
      {"unbound day to add",
       [](cSchedule& s) { s.oMonthly->oVarDays->AddDay(std::make_shared<cMonthVarDay>()); },
       com::kObjectNotSet, " cMonthVarDay.GetDayXML()  cMonthVarDays.AddDay() "},
      {"unbound week day copy", [](cSchedule&) { cWeekDay().GetDayXML(); }, com::kObjectNotSet,
       " cWeekDay.GetDayXML() "},
      {"missing child read", [](cSchedule& s) { s.oFixedDates->GetDate(45292)->GetTo(); }, com::kObjectNotSet,
       " cFixedDate.GetTo() "},
      {"missing child write", [](cSchedule& s) { s.oFixedDates->GetDate(45292)->SetTo("5"); },
       com::kObjectNotSet, " cFixedDate.SetTo() "},
      {"unbound collection delete", [](cSchedule&) { cMonthVarDays().DeleteAllDays(); }, com::kObjectNotSet,
       " cMonthVarDays.DeleteAllDays() "},
      {"text that is no number",
       [](cSchedule& s) { s.oMonthly->oVarDays->GetDaysAsCollection().front()->GetDayNumber(); },
       com::kTypeMismatch, " cMonthVarDay.GetDayNumber() "},
      {"empty number", [](cSchedule& s) { s.oYearly->GetEvery(); }, com::kTypeMismatch,
       " cYearly.GetEvery() "},
      {"type beyond 32 bits", [](cSchedule& s) { s.GetType(); }, com::kOverflow, " cSchedule.GetType() "},
      {"number that is no number", [nan](cSchedule& s) { s.oDaily->SetEvery(nan); }, com::kOverflow,
       " cDaily.SetEvery() "},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_COM_ERROR(c.call(schedule), c.number, c.tail);
  }
  EXPECT_EQ(schedule.oWeekly->GetEvery(), 1e12);                   // a double: no 32-bit limit
  // Checked after the loop because the not-a-number write is one of the cases: the value must be
  // rejected before the element is touched.
  EXPECT_EQ(element.selectSingleNode("Daily/Every").text(), "3");  // the failed write changed nothing
  EXPECT_TRUE(element.selectSingleNode("FixedDates/FixedDate[2]/To").isNull());  // nothing repaired
}

}  // namespace
