/*
 * Checks the rules that turn a schedule's XML into the plain values of a dialog's controls,
 * validate those values and write them back. The validation runs from a table of forms and needs
 * no XML. The load and save tests bind a schedule to a copy of a fixture element, change the form
 * or the schedule, and compare the resulting markup with the untouched original. A save writes the
 * chosen type with its block, and a failed check must leave the document as it was. The last test
 * covers the helpers for grid rows.
 */
#include "dialogs/rules/schedule_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>

#include "definitions/cSchedule.h"
#include "testkit.h"
#include "widgets_home.h"
#include "xml/xml.h"

namespace {

using VireoWidgets::ScheduleControl;
using VireoWidgets::ScheduleFailure;
using VireoWidgets::ScheduleForm;
using VireoWidgets::ScheduleRules;

// The schedule named `name` of the dialog fixture.
xml::Node FormSchedule(xml::Document& doc, const std::string& name) {
  // The fixture is loaded into the caller's document at first use; a second call with the same
  // document goes straight to the search. The checks use EXPECT because the ASSERT macros can't be
  // used in a function that returns a value.
  if (doc.documentElement().isNull()) {
    EXPECT_TRUE(doc.load(testkit::Fixture("widgets/schedule_forms.xml"))) << doc.parseError().reason;
  }
  // The name is pasted between single quotes, so it must not contain one.
  xml::Node schedule = doc.selectSingleNode("/Schedules/Schedule[@Name='" + name + "']");
  EXPECT_FALSE(schedule.isNull()) << name;
  return schedule;
}

// The markup with its CDATA sections written as plain text, as the day classes write their
// times into CDATA sections and the fixture has none.
std::string Plain(const std::string& markup) {
  // The shortest match is taken, so two sections in one text are unwrapped separately and the
  // markup between them survives.
  const std::string text = std::regex_replace(markup, std::regex(R"(<!\[CDATA\[(.*?)\]\]>)"), "$1");
  // Has to come second, because unwrapping an empty section is what leaves an empty pair: From
  // holding an empty CDATA section becomes <From></From> and then <From/>.
  return std::regex_replace(text, std::regex(R"(<(\w+)></\1>)"), "<$1/>");
}

// A schedule bound to a copy of a fixture schedule, with its rules.
struct Edited {
  explicit Edited(const std::string& name) : original(FormSchedule(doc, name)) {
    // The schedule works on a copy, so edits don't reach `original`, which the tests use as the
    // expected markup.
    schedule.SetScheduleXML(original.cloneNode(true));
  }
  std::string Text(const std::string& path) {
    return schedule.GetScheduleXML().selectSingleNode(path).text();
  }
  std::string Xml(const std::string& path) {
    return Plain(schedule.GetScheduleXML().selectSingleNode(path).xml());
  }
  std::string Whole() { return Plain(schedule.GetScheduleXML().xml()); }

  // The order of these members matters, as they are initialised from top to bottom: `original` is
  // read from `doc`, and `rules` is bound to `schedule`.
  xml::Document doc;
  xml::Node original;
  cSchedule schedule;
  ScheduleRules rules{schedule};
};

// The cleared controls with one frequency chosen.
ScheduleForm Chosen(int type) {
  // As the cases below use them, the types are 0 daily, 1 weekly, 2 monthly, 3 yearly and 4 fixed
  // dates; -1 means that none is chosen.
  ScheduleForm form = ScheduleRules::Cleared();
  form.type = type;
  return form;
}

// Marks a week day row, whose columns are the week position, the tick, the day's name, From and
// To. The times are set directly, so a case can leave one blank.
void Tick(ScheduleForm& form, int row, const char* from, const char* to) {
  form.weekDays[row][1] = "1";
  form.weekDays[row][3] = from;
  form.weekDays[row][4] = to;
}

// Marks a row of the monthly day grid. It has no name column and its tick comes first: tick, day
// number, From, To.
void TickDay(ScheduleForm& form, int row, const char* from, const char* to) {
  form.daysMonthly[row][0] = "1";
  form.daysMonthly[row][2] = from;
  form.daysMonthly[row][3] = to;
}

// `fill` changes a cleared form and `failure` is the expected outcome, empty when the form passes.
// Fields left out of a failure keep the defaults of ScheduleFailure, and those are compared too.
struct CheckCase {
  const char* name;
  int type;
  std::function<void(ScheduleForm&)> fill;
  std::optional<ScheduleFailure> failure;
};

// Equal times are judged by frequency: the daily check refuses them, while the weekly, monthly
// week day and yearly checks accept them and refuse only a To that lies before From.
const CheckCase kChecks[] = {
    {"daily From equal to To", 0, [](ScheduleForm& f) { f.fromDaily = f.toDaily = "08:00:00"; },
     ScheduleFailure{"MsgToFrom", ScheduleControl::FromDaily}},
    {"daily From after To", 0, [](ScheduleForm& f) { f.fromDaily = "10:00:00", f.toDaily = "09:59:59"; },
     ScheduleFailure{"MsgToFrom", ScheduleControl::FromDaily}},
    {"daily From before To", 0, [](ScheduleForm& f) { f.toDaily = "00:00:01"; }, std::nullopt},
    {"weekly without a tick", 1, [](ScheduleForm&) {},
     ScheduleFailure{"MsgOneDay", ScheduleControl::WeekDays}},
    {"weekly ticked without From", 1,
     [](ScheduleForm& f) { Tick(f, 0, "01:00:00", "02:00:00"), Tick(f, 3, " ", "02:00:00"); },
     ScheduleFailure{"MsgFrom", ScheduleControl::WeekDays, 3}},
    {"weekly ticked without To", 1, [](ScheduleForm& f) { Tick(f, 6, "01:00:00", ""); },
     ScheduleFailure{"MsgTo", ScheduleControl::WeekDays, 6}},
    {"weekly To before From", 1, [](ScheduleForm& f) { Tick(f, 2, "10:00:00", "09:00:00"); },
     ScheduleFailure{"MsgToFrom", ScheduleControl::WeekDays, 2}},
    {"weekly equal times", 1, [](ScheduleForm& f) { Tick(f, 2, "10:00:00", "10:00:00"); }, std::nullopt},
    {"weekly unticked rows are not checked", 1,
     [](ScheduleForm& f) {
       // Row 1 is valid and ticked. Row 4 has its times reversed but no tick, so it must not cause
       // a failure.
       Tick(f, 1, "01:00:00", "02:00:00");
       f.weekDays[4][3] = "10:00:00", f.weekDays[4][4] = "09:00:00";
     },
     std::nullopt},
    {"monthly days without a tick", 2, [](ScheduleForm& f) { f.monthlyFixed = false; },
     ScheduleFailure{"MsgOneDay", ScheduleControl::DaysMonthly}},
    {"monthly day without From", 2,
     [](ScheduleForm& f) { f.monthlyFixed = false, TickDay(f, 30, "", "01:00:00"); },
     ScheduleFailure{"MsgFrom", ScheduleControl::DaysMonthly, 30}},
    {"monthly day without To", 2,
     [](ScheduleForm& f) { f.monthlyFixed = false, TickDay(f, 4, "01:00:00", ""); },
     ScheduleFailure{"MsgTo", ScheduleControl::DaysMonthly, 4}},
    {"monthly day To before From", 2,
     [](ScheduleForm& f) { f.monthlyFixed = false, TickDay(f, 0, "01:00:00", "00:59:59"); },
     ScheduleFailure{"MsgToFrom", ScheduleControl::DaysMonthly, 0}},
    {"monthly week day not chosen", 2, [](ScheduleForm& f) { f.fromMonthly = "23:00:00"; },
     ScheduleFailure{"MsgDay", ScheduleControl::DaysMonthlyList}},
    {"monthly week day To before From", 2,
     [](ScheduleForm& f) { f.dayWeek = 3, f.fromMonthly = "23:59:59", f.toMonthly = "23:00:00"; },
     ScheduleFailure{"MsgToFrom", ScheduleControl::FromMonthly}},
    {"monthly week day equal times", 2, [](ScheduleForm& f) { f.dayWeek = 1, f.toMonthly = f.fromMonthly; },
     std::nullopt},
    {"yearly empty grid", 3, [](ScheduleForm&) {}, std::nullopt},
    {"yearly day twice", 3,
     [](ScheduleForm& f) {
       // "05/03" and "5/3" are one day in two spellings, so days are compared by value. The
       // failure names the first row of the pair, row 1, and carries that row's text.
       f.yearly = {{"01/01", "00:00:00", "01:00:00"},
                   {"05/03", "00:00:00", "01:00:00"},
                   {"10/10", "00:00:00", "01:00:00"},
                   {"5/3", "02:00:00", "03:00:00"}};
     },
     ScheduleFailure{"MsgDayDuplicated", ScheduleControl::Yearly, 1, "05/03"}},
    {"yearly empty day comes first", 3,
     [](ScheduleForm& f) {
       // Rows 0 and 1 repeat a day and row 0 has its times reversed, yet the empty day in row 2 is
       // reported. Empty days are therefore looked for in the whole grid before the other checks.
       f.yearly = {{"05/03", "09:00:00", "01:00:00"},
                   {"05/03", "00:00:00", "01:00:00"},
                   {" ", "00:00:00", "01:00:00"}};
     },
     ScheduleFailure{"MsgDayEmpty", ScheduleControl::Yearly, 2}},
    {"yearly To before From", 3,
     [](ScheduleForm& f) {
       // Row 0 has equal times and passes, so the failure belongs to row 1.
       f.yearly = {{"05/03", "09:00:00", "09:00:00"}, {"06/03", "09:00:00", "08:00:00"}};
     },
     ScheduleFailure{"MsgToFrom", ScheduleControl::Yearly, 1}},
    {"fixed dates empty grid", 4, [](ScheduleForm&) {}, std::nullopt},
    {"fixed date twice in two forms", 4,
     [](ScheduleForm& f) {
       f.dates = {{"01/01/2024", "00:00:00", "01:00:00"},
                  {"15/03/2023", "00:00:00", "01:00:00"},
                  {"15/3/2023", "00:00:00", "01:00:00"}};
     },
     ScheduleFailure{"MsgDayDuplicated", ScheduleControl::Dates, 1, "15/03/2023"}},
    {"fixed date 5 March is not 3 May", 4,
     [](ScheduleForm& f) {
       f.dates = {{"05/03/2024", "00:00:00", "01:00:00"}, {"03/05/2024", "00:00:00", "01:00:00"}};
     },
     std::nullopt},
    {"fixed date empty", 4,
     [](ScheduleForm& f) {
       // A new row starts with an empty day, so one that was added and never filled in stops the
       // save.
       f.dates = {{"01/01/2024", "00:00:00", "01:00:00"}, VireoWidgets::NewDayListRow()};
     },
     ScheduleFailure{"MsgDayEmpty", ScheduleControl::Dates, 1}},
    {"fixed date To before From", 4,
     [](ScheduleForm& f) {
       f.dates = {{"01/01/2024", "00:00:01", "00:00:00"}};
     },
     ScheduleFailure{"MsgToFrom", ScheduleControl::Dates, 0}},
    {"no frequency chosen", -1, [](ScheduleForm& f) { f.fromDaily = f.toDaily; }, std::nullopt},
};

TEST(ScheduleChecks, TheFirstFailedCheckNamesItsMessageControlAndRow) {
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(c.name);
    ScheduleForm form = Chosen(c.type);
    c.fill(form);
    const std::optional<ScheduleFailure> failure = ScheduleRules::Check(form);
    // Has to end the test on a mismatch, because the block below reads through both optionals.
    ASSERT_EQ(failure.has_value(), c.failure.has_value());
    if (failure) {
      EXPECT_EQ(failure->key, c.failure->key);
      EXPECT_EQ(failure->control, c.failure->control);
      EXPECT_EQ(failure->row, c.failure->row);
      EXPECT_EQ(failure->suffix, c.failure->suffix);
    }
  }
}

// Loading and saving run under each of these process locales, where installed.
class ScheduleFormsUnderLocale : public widgets_test::UnderLocale {};

// Loading and saving without a change must give back the same markup. This also covers times whose
// fraction doesn't end: 08:00:00 is a third of a day and has to return to the same fifteen digits
// after passing through the form's text.
TEST_P(ScheduleFormsUnderLocale, SavingWhatWasLoadedGivesTheSameSchedule) {
  for (const char* name : {"Thirds", "Weekly", "MonthlyFixed", "MonthlyDays", "Yearly", "Dates"}) {
    SCOPED_TRACE(name);
    Edited edited(name);
    // An empty result means that the form passed its check.
    EXPECT_EQ(edited.rules.SaveSchedule(edited.rules.Load()), std::nullopt);
    EXPECT_EQ(edited.Whole(), edited.original.xml());
  }
}

TEST_P(ScheduleFormsUnderLocale, TimesAndDatesShowInTheirFixedForms) {
  Edited thirds("Thirds");
  const ScheduleForm daily = thirds.rules.Load();
  EXPECT_EQ(daily.type, 0);
  EXPECT_EQ(daily.everyDaily, 2);
  EXPECT_EQ(daily.fromDaily, "08:00:00");
  EXPECT_EQ(daily.toDaily, "18:00:00");

  Edited dates("Dates");
  const ScheduleForm fixed = dates.rules.Load();
  ASSERT_EQ(fixed.dates.size(), 2u);
  EXPECT_EQ(fixed.dates[0], (VireoWidgets::ScheduleRow{"15/03/2023", "09:00:00", "18:00:00"}));
  EXPECT_EQ(fixed.dates[1], (VireoWidgets::ScheduleRow{"01/01/2024", "08:00:00", "12:00:00"}));
  ScheduleForm changed = fixed;
  // The day comes first: 05/03/2024 is 5 March, day 45356, five days after 29 February at 45351.
  // Read as 3 May it would be 45415. XPath counts from 1, so FixedDate[2] below is dates[1].
  changed.dates[1][0] = "05/03/2024";
  EXPECT_EQ(dates.rules.SaveSchedule(changed), std::nullopt);
  EXPECT_EQ(dates.Text("FixedDates/FixedDate[1]/Day"), "45000");
  EXPECT_EQ(dates.Text("FixedDates/FixedDate[2]/Day"), "45356");
}

INSTANTIATE_TEST_SUITE_P(Locales, ScheduleFormsUnderLocale,
                         ::testing::Values("C", "es_ES.UTF-8", "en_US.UTF-8"), [](const auto& info) {
                           // Gives the test names C, es and en, since the dots and hyphens of the
                           // locale names aren't allowed there.
                           return std::string(info.param).substr(0, 5) == "C"
                                      ? "C"
                                      : std::string(info.param).substr(0, 2);
                         });

TEST(ScheduleLoad, FillsOnlyTheControlsOfTheScheduleType) {
  Edited weekly("Weekly");
  const ScheduleForm form = weekly.rules.Load();
  const ScheduleForm cleared = ScheduleRules::Cleared();
  EXPECT_EQ(form.type, 1);
  EXPECT_EQ(form.everyWeekly, 3);
  // Monday, Wednesday and Sunday: rows 0, 2 and 6.
  EXPECT_EQ(form.weekDays[0], (VireoWidgets::ScheduleRow{"2", "1", "", "09:00:00", "18:00:00"}));
  // A day missing from the schedule keeps its cleared row, with neither a tick nor times.
  EXPECT_EQ(form.weekDays[1], cleared.weekDays[1]);
  EXPECT_EQ(form.weekDays[2], (VireoWidgets::ScheduleRow{"4", "1", "", "08:00:00", "12:00:00"}));
  EXPECT_EQ(form.weekDays[6], (VireoWidgets::ScheduleRow{"1", "1", "", "06:00:00", "23:59:59"}));
  EXPECT_EQ(form.fromDaily, "00:00:00");
  EXPECT_EQ(form.daysMonthly, cleared.daysMonthly);
  EXPECT_TRUE(form.monthlyFixed);
  EXPECT_EQ(form.dayWeek, std::nullopt);

  Edited monthly("MonthlyDays");
  const ScheduleForm days = monthly.rules.Load();
  EXPECT_FALSE(days.monthlyFixed);
  EXPECT_EQ(days.everyMonthly, 4);
  // The row is the day number less one, so day 1 is row 0 and day 31 is row 30.
  EXPECT_EQ(days.daysMonthly[0], (VireoWidgets::ScheduleRow{"1", "1", "09:00:00", "18:00:00"}));
  EXPECT_EQ(days.daysMonthly[30], (VireoWidgets::ScheduleRow{"1", "31", "12:00:00", "12:00:00"}));
  EXPECT_EQ(days.dayOrder, 1);

  Edited fixedDay("MonthlyFixed");
  const ScheduleForm fixed = fixedDay.rules.Load();
  EXPECT_TRUE(fixed.monthlyFixed);
  EXPECT_EQ(fixed.dayOrder, 3);
  EXPECT_EQ(fixed.dayWeek, 6);
  EXPECT_EQ(fixed.daysMonthly, cleared.daysMonthly);
}

TEST(ScheduleLoad, DaysThatNameNoRowAreLeftOutAndATypeOutOfRangeChoosesNothing) {
  Edited orphans("Orphans");
  const ScheduleForm form = orphans.rules.Load();
  // Of the days in this fixture schedule only one matches a grid row, row 1, which stands for week
  // position 3. The others are dropped without an error.
  for (int row = 0; row < 7; ++row) EXPECT_EQ(form.weekDays[row][1], row == 1 ? "1" : "0") << row;
  // The type is changed on the schedule itself, so the next load reads the monthly block of the
  // same document.
  orphans.schedule.SetType(2);
  const ScheduleForm monthly = orphans.rules.Load();
  EXPECT_EQ(monthly.daysMonthly, ScheduleRules::Cleared().daysMonthly);
  // Monthly type 0 selects the week day of the month. The value stored for it matches no choice,
  // so the form has none.
  orphans.schedule.oMonthly->SetType(0);
  EXPECT_EQ(orphans.rules.Load().dayWeek, std::nullopt);
  // This type and the schedule's own, set back to 1 further down, restore the document for the
  // comparison at the end. That comparison then shows that neither the loads nor the save changed
  // anything.
  orphans.schedule.oMonthly->SetType(1);

  // Type 7 lies outside 0 to 4 and loads as -1. Saving such a form reports no failure, but it
  // writes nothing either.
  orphans.schedule.SetType(7);
  const ScheduleForm none = orphans.rules.Load();
  EXPECT_EQ(none.type, -1);
  EXPECT_EQ(orphans.rules.SaveSchedule(none), std::nullopt);
  orphans.schedule.SetType(1);
  EXPECT_EQ(orphans.Whole(), orphans.original.xml());
}

TEST(ScheduleSave, WritesOnlyTheChosenBlockAndType) {
  Edited edited("Weekly");
  // Taken before the save, to show afterwards that a save as daily leaves the weekly block as it
  // was.
  const std::string weeklyDays = edited.Xml("Weekly");
  ScheduleForm form = edited.rules.Load();
  form.type = 0;
  form.everyDaily = 7;
  form.fromDaily = "08:00:00";
  form.toDaily = "12:00:00";
  ASSERT_EQ(edited.rules.SaveSchedule(form), std::nullopt);
  EXPECT_EQ(edited.Text("Type"), "0");
  // 08:00:00 is 28800 / 86400, stored as fifteen threes, and 12:00:00 is half a day, stored as 5.
  EXPECT_EQ(edited.Xml("Daily"), "<Daily><Every>7</Every><From>333333333333333</From><To>5</To></Daily>");
  EXPECT_EQ(edited.Xml("Weekly"), weeklyDays);
  EXPECT_EQ(edited.Xml("Monthly"), edited.original.selectSingleNode("Monthly").xml());
}

TEST(ScheduleSave, RebuildsTheDayListsFromTheGridsInRowOrder) {
  Edited edited("Weekly");
  ScheduleForm form = edited.rules.Load();
  // Unticking row 0 removes its day from the saved list, and ticking row 5 adds week position 7.
  // The saved order follows the rows 2, 5 and 6, giving positions 4, 7 and 1, and isn't sorted by
  // position.
  VireoWidgets::SetTick(form.weekDays[0], 1, 3, false);
  Tick(form, 5, "12:00:00", "18:00:00");
  ASSERT_EQ(edited.rules.SaveSchedule(form), std::nullopt);
  EXPECT_EQ(edited.Xml("Weekly/Days"),
            "<Days><Day><WeekPosition>4</WeekPosition><From>333333333333333</From><To>5</To></Day>"
            "<Day><WeekPosition>7</WeekPosition><From>5</From><To>75</To></Day>"
            "<Day><WeekPosition>1</WeekPosition><From>25</From><To>999988425925926</To></Day></Days>");

  Edited monthly("MonthlyFixed");
  ScheduleForm days = monthly.rules.Load();
  days.monthlyFixed = false;
  // Row 9 is day 10. Midnight has no digits after the point, so From is saved as an empty element.
  TickDay(days, 9, "00:00:00", "12:00:00");
  ASSERT_EQ(monthly.rules.SaveSchedule(days), std::nullopt);
  EXPECT_EQ(monthly.Text("Monthly/Type"), "1");
  EXPECT_EQ(monthly.Xml("Monthly/Variable/Days"),
            "<Days><Day><DayNumber>10</DayNumber><From/><To>5</To></Day></Days>");
  // The week day of the month is kept.
  EXPECT_EQ(monthly.Xml("Monthly/Fixed"), monthly.original.selectSingleNode("Monthly/Fixed").xml());

  Edited yearly("Yearly");
  ScheduleForm year = yearly.rules.Load();
  // The new grid replaces the stored days and keeps its own order, with December ahead of January.
  // Each day is split into two numbers without leading zeros, so "01/01" becomes 1 and 1.
  year.yearly = {{"31/12", "00:00:00", "23:59:59"}, {"01/01", "12:00:00", "12:00:00"}};
  ASSERT_EQ(yearly.rules.SaveSchedule(year), std::nullopt);
  EXPECT_EQ(
      yearly.Xml("Yearly/Days"),
      "<Days><Day><DayNumber>31</DayNumber><MonthNumber>12</MonthNumber><From/><To>999988425925926</To></Day>"
      "<Day><DayNumber>1</DayNumber><MonthNumber>1</MonthNumber><From>5</From><To>5</To></Day></Days>");
}

TEST(ScheduleSave, AFailedMonthlyCheckWritesNothing) {
  Edited edited("Thirds");
  ScheduleForm form = edited.rules.Load();
  form.type = 2;
  form.everyMonthly = 6;
  // Without a week day the check fails. The type and the interval were already changed in the
  // form, so a save that wrote them before checking would show up in the comparison.
  form.dayWeek.reset();
  EXPECT_EQ(edited.rules.SaveSchedule(form), (ScheduleFailure{"MsgDay", ScheduleControl::DaysMonthlyList}));
  EXPECT_EQ(edited.Whole(), edited.original.xml());
  // The same form passes once a week day is chosen, and now the type and interval set above are
  // written as well.
  form.dayWeek = 7;
  EXPECT_EQ(edited.rules.SaveSchedule(form), std::nullopt);
  EXPECT_EQ(edited.Text("Type"), "2");
  EXPECT_EQ(edited.Text("Monthly/Every"), "6");
  EXPECT_EQ(edited.Text("Monthly/Fixed/DayWeek"), "7");
}

TEST(ScheduleGrids, TicksNewRowsAndTheMonthlyOptions) {
  VireoWidgets::ScheduleRow row = {"3", "0", "Tuesday", "", ""};
  // The numbers are the tick's column and the From column; To is the column after it. Ticking
  // fills in the whole day, and unticking empties both times again.
  VireoWidgets::SetTick(row, 1, 3, true);
  EXPECT_EQ(row, (VireoWidgets::ScheduleRow{"3", "1", "Tuesday", "00:00:00", "23:59:59"}));
  VireoWidgets::SetTick(row, 1, 3, false);
  EXPECT_EQ(row, (VireoWidgets::ScheduleRow{"3", "0", "Tuesday", "", ""}));
  EXPECT_EQ(VireoWidgets::NewDayListRow(), (VireoWidgets::ScheduleRow{"", "00:00:00", "23:59:59"}));

  const VireoWidgets::ScheduleGrid grid = {{"1"}, {"0"}, {"1"}, {"1"}};
  // The search starts after the given row, so -1 includes the first one. Passing each result back
  // in visits rows 0, 2 and 3 and then ends with -1.
  EXPECT_EQ(VireoWidgets::GetNextRowChecked(grid, -1, 0), 0);
  EXPECT_EQ(VireoWidgets::GetNextRowChecked(grid, 0, 0), 2);
  EXPECT_EQ(VireoWidgets::GetNextRowChecked(grid, 2, 0), 3);
  EXPECT_EQ(VireoWidgets::GetNextRowChecked(grid, 3, 0), -1);

  // For index 0 the answer is the opposite of the flag, for index 1 it is the flag itself, and
  // index 2 gives no answer.
  EXPECT_EQ(VireoWidgets::DaysMonthlyEnabled(0, true), false);
  EXPECT_EQ(VireoWidgets::DaysMonthlyEnabled(1, false), false);
  EXPECT_EQ(VireoWidgets::DaysMonthlyEnabled(0, false), true);
  EXPECT_EQ(VireoWidgets::DaysMonthlyEnabled(1, true), true);
  EXPECT_EQ(VireoWidgets::DaysMonthlyEnabled(2, true), std::nullopt);

  const ScheduleForm cleared = ScheduleRules::Cleared();
  ASSERT_EQ(cleared.weekDays.size(), 7u);
  // Rows 0 to 5 hold the week positions 2 to 7 and row 6 holds 1, so the week starts on Monday and
  // Sunday comes last.
  for (int r = 0; r < 7; ++r) EXPECT_EQ(cleared.weekDays[r][0], std::to_string(r < 6 ? r + 2 : 1));
  ASSERT_EQ(cleared.daysMonthly.size(), 31u);
  EXPECT_EQ(cleared.daysMonthly[30], (VireoWidgets::ScheduleRow{"0", "31", "", ""}));
}

}  // namespace
