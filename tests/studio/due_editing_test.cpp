/*
 * Checks how the due time and the work days of an activity are shown, checked and stored. The
 * table tests cover the free functions: the codec between "HH:MM" and a stored day fraction, the
 * reading of the due time, the row lookups and the refusals of CheckDue. DueOfActivity then puts a
 * prepared Due element into a loaded document and binds an activity to it. LoadWorkDays turns that
 * into seven rows plus the kept days, a test edits the rows, and StoreDue writes them back.
 */
#include "due_editing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "activity_editor_state.h"
#include "cActivity.h"
#include "com/com_error.h"
#include "studio_home.h"

namespace {

using VireoStudio::DueWorkDays;
using VireoStudio::WorkDayRow;
using VireoStudio::WorkDayRows;

// Seven rows Monday first, none worked, with `worked` laid over them by row.
WorkDayRows Week(const std::vector<std::pair<int, WorkDayRow>>& worked = {}) {
  // Rows and days are numbered differently: row 0 is Monday with day 2, and row 6 is Sunday with
  // day 1. The keys in `worked` are row indexes and must lie in 0 to 6.
  WorkDayRows rows;
  for (int32_t day : VireoStudio::kWorkDayOrder) rows.push_back(WorkDayRow{day, false, "", ""});
  // Takes the hours from the given row but keeps the day already in place, so the 0 that Hours
  // fills in never reaches the result.
  for (const auto& [row, values] : worked)
    rows[row] = WorkDayRow{rows[row].day, true, values.start, values.end};
  return rows;
}

WorkDayRow Hours(const char* start, const char* end) { return WorkDayRow{0, true, start, end}; }

// Formats without the codec under test, so the round trip has an independent expectation: 61 gives
// "01:01".
std::string Hhmm(int minutes) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

// The stored form is what follows the decimal point of time/24h. 09:00 is 9/24 = 0.375, stored as
// "375", and 01:12 is 72/1440 = 0.05, stored as "05", where dropping the zero would turn it into
// 12:00. Midnight has no digits at all. 08:00 is a third of a day and is cut off at fifteen
// digits.
TEST(WorkTimeCodec, StoresTheDigitsOfTheDayFractionAndShowsTheMinute) {
  struct Case {
    const char* shown;
    const char* stored;
  };
  for (const Case& c :
       {Case{"09:00", "375"}, Case{"18:00", "75"}, Case{"00:00", ""}, Case{"08:00", "333333333333333"},
        Case{"12:00", "5"}, Case{"01:12", "05"}, Case{"23:59", "999305555555556"}}) {
    EXPECT_EQ(VireoStudio::StoredWorkTime(c.shown), c.stored) << c.shown;
    EXPECT_EQ(VireoStudio::ShownWorkTime(c.stored), c.shown) << c.stored;
  }
}

TEST(WorkTimeCodec, EveryMinuteOfTheDayReopensAsEntered) {
  // Many minutes have no finite decimal fraction, so the stored digits are slightly off; the round
  // trip holds because reading goes to the nearest minute.
  for (int minutes = 0; minutes < 24 * 60; ++minutes) {
    const std::string shown = Hhmm(minutes);
    ASSERT_EQ(VireoStudio::ShownWorkTime(VireoStudio::StoredWorkTime(shown)), shown);
  }
}

TEST(WorkTimeCodec, ReadsStoredTimesRoundedAndFractionsWithTheirPoint) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // Stored times may carry seconds. 0.333796296296296 of 86400 seconds is 28840, or 08:00:40,
  // which shows as 08:01. 23:59:50 would round to 24:00, which is no time of the day, so it is
  // held at 23:59. A leading "0." or "0," is also accepted.
  for (const Case& c : {
           Case{"333796296296296", "08:01"},  // 08:00:40 rounds up
           Case{"333564814814815", "08:00"},  // 08:00:20 rounds down
           Case{"999884259259259", "23:59"},  // 23:59:50 stays within the day
           Case{"0.375", "09:00"},            // a fraction written with its point
           Case{"0,75", "18:00"},
       })
    EXPECT_EQ(VireoStudio::ShownWorkTime(c.stored), c.shown) << c.stored;
  // Text that is no number raises an error instead of showing some time, unlike DueTimeValue,
  // which gives 0.
  EXPECT_THROW(VireoStudio::ShownWorkTime("9h"), com::ComError);
}

TEST(DueTimeValue, IsTheLeadingWholeNumber) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Surrounding blanks and trailing text are ignored, and a sign counts when digits follow: "-3"
  // is -3, while "-" alone is 0. A negative value is thus possible and reaches CheckDue, which
  // treats it as no due time.
  for (const Case& c : {Case{"", 0}, Case{"5", 5}, Case{" 12 ", 12}, Case{"12abc", 12}, Case{"-3", -3},
                        Case{"x", 0}, Case{"+4", 4}, Case{"-", 0}})
    EXPECT_EQ(VireoStudio::DueTimeValue(c.text), c.value) << c.text;
}

TEST(WorkDayRowsLookUp, FindsRowsByDayAndTheNextWorkedRow) {
  // Row 1 is Tuesday and row 6 Sunday.
  const WorkDayRows rows = Week({{1, Hours("09:00", "17:00")}, {6, Hours("10:00", "12:00")}});
  EXPECT_EQ(VireoStudio::GetRowByDay(rows, 2), 0);
  EXPECT_EQ(VireoStudio::GetRowByDay(rows, 1), 6);
  // An unknown day also gives 0, the row of Monday, so a caller cannot tell from the result that
  // the day was not found.
  EXPECT_EQ(VireoStudio::GetRowByDay(rows, 9), 0);
  // The search starts after the given row: -1 takes in row 0, and passing the last result on walks
  // through the worked rows until -1 comes back.
  EXPECT_EQ(VireoStudio::GetNextRowChecked(rows, -1), 1);
  EXPECT_EQ(VireoStudio::GetNextRowChecked(rows, 1), 6);
  EXPECT_EQ(VireoStudio::GetNextRowChecked(rows, 6), -1);
  EXPECT_EQ(VireoStudio::GetNextRowChecked(Week(), -1), -1);
}

// The checks apply to type "N" with a due time above 0; other types and a due time of 0 or less
// pass even with faulty hours.
TEST(CheckDue, RefusesTheFirstFaultOfANormalActivityWithADueTime) {
  const VireoStudio::ActivityMessages messages;
  struct Case {
    const char* name;
    const char* type;
    int32_t due;
    WorkDayRows rows;
    // The row that follows is the index of the faulty row, or -1 when the fault is the whole week
    // having no worked day.
    std::optional<std::string> text;  // none when the data may be saved
    int row;
  };
  // Equal start and end times pass, as only a start later than the end is refused. A blank counts
  // as no time. Rows that are not worked have empty hours and are not held to these rules.
  const std::vector<Case> cases = {
      {"no worked day", "N", 5, Week(), messages.MsgMustHaveOneWorkDay, -1},
      {"negative due time, as none", "N", -2, Week(), std::nullopt, -1},
      {"no due time", "N", 0, Week({{0, Hours("18:00", "08:00")}}), std::nullopt, -1},
      {"initial activity", "I", 5, Week(), std::nullopt, -1},
      {"external process", "R", 5, Week({{0, Hours("", "")}}), std::nullopt, -1},
      {"ends before it starts", "N", 5, Week({{2, Hours("18:00", "08:00")}}),
       messages.MsgStartLowerEndWorkTime, 2},
      {"ends as it starts", "N", 5, Week({{2, Hours("09:00", "09:00")}}), std::nullopt, -1},
      {"no start", "N", 5, Week({{3, Hours(" ", "17:00")}}), messages.MsgStartWorkTime, 3},
      {"no end", "N", 5, Week({{4, Hours("09:00", "")}}), messages.MsgEndWorkTime, 4},
      {"first faulty row in row order", "N", 5,
       Week({{0, Hours("09:00", "17:00")}, {1, Hours("", "17:00")}, {6, Hours("18:00", "08:00")}}),
       messages.MsgStartWorkTime, 1},
      {"Sunday checked last", "N", 5, Week({{0, Hours("09:00", "17:00")}, {6, Hours("18:00", "08:00")}}),
       messages.MsgStartLowerEndWorkTime, 6},
  };
  for (const Case& c : cases) {
    const std::optional<VireoStudio::DueRefusal> refusal =
        VireoStudio::CheckDue(c.type, c.due, c.rows, messages);
    // Stops on a mismatch, so that past this line a refusal implies an expected text and *c.text
    // below is valid.
    ASSERT_EQ(refusal.has_value(), c.text.has_value()) << c.name;
    if (!refusal) continue;
    EXPECT_EQ(refusal->text, *c.text) << c.name;
    EXPECT_EQ(refusal->row, c.row) << c.name;
  }
}

// The example's activity 2 with these stored work days: Monday twice (the later wins), a day 9 and a day 0 of
// no week day, Sunday with a fraction written with its point.
class DueOfActivity : public studio_test::StudioHome {
 protected:
  // The base set-up runs first. A failed ASSERT_TRUE here makes googletest skip the test body, so
  // no test runs on an unbound activity.
  void SetUp() override {
    StudioHome::SetUp();
    ASSERT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz")));
    xml::Document due;
    // The first Monday reads 25 to 5, which is 06:00 to 12:00, and the later one 375 to 75, which
    // is 09:00 to 18:00, so a test can see which of the two was taken.
    ASSERT_TRUE(
        due.loadXML("<Due><DueTime>5</DueTime><UnitDueTime>2</UnitDueTime>"
                    "<WorkDays>"
                    "<WorkDay><WeekPosition>2</WeekPosition><StartWorkTime>25</StartWorkTime>"
                    "<EndWorkTime>5</EndWorkTime></WorkDay>"
                    "<WorkDay><WeekPosition>9</WeekPosition><StartWorkTime>1</StartWorkTime>"
                    "<EndWorkTime>2</EndWorkTime></WorkDay>"
                    "<WorkDay><WeekPosition>2</WeekPosition><StartWorkTime>375</StartWorkTime>"
                    "<EndWorkTime>75</EndWorkTime></WorkDay>"
                    "<WorkDay><WeekPosition>1</WeekPosition><StartWorkTime><![CDATA[0.375]]></StartWorkTime>"
                    "<EndWorkTime>0.5</EndWorkTime></WorkDay>"
                    "<WorkDay><WeekPosition>0</WeekPosition><StartWorkTime>3</StartWorkTime>"
                    "<EndWorkTime>4</EndWorkTime></WorkDay>"
                    "</WorkDays></Due>"));
    // The element is kept as a member so that tests can alter it and bind the activity again, or
    // compare its XML before and after a store.
    element = document.selectSingleNode("//Activities/Activity[ActId='2']");
    element.replaceChild(due.documentElement(), element.selectSingleNode("Due"));
    activity.SetActivityXML(element);
  }

  std::string workDays() { return activity.GetWorkDaysAsXML().xml(); }
  // Each stored work day as "position:start-end", in stored order.
  std::vector<std::string> stored() {
    std::vector<std::string> out;
    for (const auto& day : activity.GetWorkDaysAsCollection())
      out.push_back(std::to_string(day->GetWeekPosition()) + ":" + day->GetStartWorkTime() + "-" +
                    day->GetEndWorkTime());
    return out;
  }

  xml::Document document;
  xml::Node element;  // the activity's element in the document
  cActivity activity;
};

TEST_F(DueOfActivity, LoadsTheWeekMondayFirstAndKeepsDaysOfNoWeekDay) {
  const DueWorkDays days = VireoStudio::LoadWorkDays(activity);
  ASSERT_EQ(days.rows.size(), 7u);
  std::vector<std::string> shown;
  for (const WorkDayRow& row : days.rows)
    shown.push_back(std::to_string(row.day) + (row.worked ? " " + row.start + "-" + row.end : ""));
  EXPECT_EQ(shown, (std::vector<std::string>{"2 09:00-18:00", "3", "4", "5", "6", "7", "1 09:00-12:00"}));
  // Days that fit no row are carried along as nodes in stored order, so that a store can write
  // them back.
  ASSERT_EQ(days.kept.size(), 2u);
  EXPECT_EQ(days.kept[0].selectSingleNode("WeekPosition").text(), "9");
  EXPECT_EQ(days.kept[1].selectSingleNode("WeekPosition").text(), "0");
}

TEST_F(DueOfActivity, StoresTheWorkedRowsAndTheKeptDaysOnlyWithADueTime) {
  DueWorkDays days = VireoStudio::LoadWorkDays(activity);
  // Row 2 is Wednesday, day 4. Its end of 16:30 is 990/1440 = 0.6875, stored as "6875".
  days.rows[2] = WorkDayRow{4, true, "08:00", "16:30"};
  days.rows[6].worked = false;
  VireoStudio::StoreDue(activity, 7, 3, days);
  EXPECT_EQ(activity.GetDueTime(), 7);
  EXPECT_EQ(activity.GetUnitDueTime(), 3);
  // The worked rows come first in row order, then the kept days. Sunday is no longer worked and
  // loses its entry.
  EXPECT_EQ(stored(), (std::vector<std::string>{"2:375-75", "4:333333333333333-6875", "9:1-2", "0:3-4"}));

  // A due time of 0 removes every work day, the kept ones included, while a unit of nullopt leaves
  // the stored unit at 3.
  VireoStudio::StoreDue(activity, 0, std::nullopt, VireoStudio::LoadWorkDays(activity));
  EXPECT_EQ(activity.GetDueTime(), 0);
  EXPECT_EQ(activity.GetUnitDueTime(), 3);
  EXPECT_TRUE(activity.GetWorkDaysAsCollection().empty()) << workDays();
}

TEST_F(DueOfActivity, StoringWhatWasLoadedKeepsEveryTime) {
  const xml::Node days = element.selectSingleNode("Due/WorkDays");
  // Removes the two entries that a full store cannot give back unchanged: Sunday, whose fractions
  // are written with their point, and the earlier of the two Mondays, which loading drops. What
  // remains must come back exactly.
  days.removeChild(days.selectSingleNode("WorkDay[EndWorkTime='0.5']"));
  days.removeChild(days.selectSingleNode("WorkDay[1]"));
  activity.SetActivityXML(element);
  VireoStudio::StoreDue(activity, 5, 2, VireoStudio::LoadWorkDays(activity));
  EXPECT_EQ(stored(), (std::vector<std::string>{"2:375-75", "9:1-2", "0:3-4"}));
}

// Given what the tab showed when the editor opened, only what the user changed is written: a new
// due time leaves the work days as stored, and a changed row rewrites that day alone, a day
// shown as stored keeping its stored form ("0.375").
TEST_F(DueOfActivity, StoringAfterALoadWritesOnlyWhatChanged) {
  DueWorkDays days = VireoStudio::LoadWorkDays(activity);
  // Holds a copy of the rows, so the edit to days.rows further down leaves this record of what was
  // shown untouched and the difference can be found.
  const VireoStudio::DueShown loaded{5, 2, days.rows};
  const std::string before = element.xml();
  VireoStudio::StoreDue(activity, 5, 2, days, &loaded);
  // Nothing differs from `loaded`, so even the duplicate Monday stays in the element.
  EXPECT_EQ(element.xml(), before);

  const std::string workDaysBefore = workDays();
  VireoStudio::StoreDue(activity, 9, 2, days, &loaded);
  EXPECT_EQ(activity.GetDueTime(), 9);
  EXPECT_EQ(workDays(), workDaysBefore);

  days.rows[0].end = "17:00";
  VireoStudio::StoreDue(activity, 9, 2, days, &loaded);
  // 17:00 is 1020/1440, stored as "708333333333333". Once a row has changed, the list is put
  // together again: the earlier Monday disappears and the week days move ahead of days 9 and 0,
  // while Sunday keeps "0.375-0.5".
  EXPECT_EQ(stored(), (std::vector<std::string>{"2:375-708333333333333", "1:0.375-0.5", "9:1-2", "0:3-4"}));
}

}  // namespace
