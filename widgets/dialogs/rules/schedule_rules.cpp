/*
 * Carries a schedule definition into a form of texts and numbers, checks that form and writes it
 * back. Loading lays the values of the schedule's own type over a cleared form; checking stops at
 * the first failure; writing rebuilds the chosen type's day list from the grid rows. Times and
 * dates stay shown texts in the form and are converted for comparing and for storing. The check
 * has to come before the write, because the monthly writer reads the chosen week day without
 * testing that there is one.
 */
#include "schedule_rules.h"

#include <cmath>
#include <functional>
#include <memory>

#include "com/com_error.h"
#include "com/convert.h"
#include "definitions/General.h"
#include "definitions/cSchedule.h"
#include "definitions/day_month.h"

namespace VireoWidgets {

namespace {

using com::Trim;

constexpr const char* kToFrom = "MsgToFrom";

// A time cell or field as seconds since midnight; a text that is no time raises 13.
int Seconds(const std::string& pShown) {
  const std::optional<com::TimeOfDay> time = com::ToTimeOfDay(pShown);
  if (!time) com::Raise(com::kTypeMismatch);
  // "08:30:15" gives (8 * 60 + 30) * 60 + 15 = 30615, so windows are compared as numbers and not
  // as texts.
  return (time->hour * 60 + time->minute) * 60 + time->second;
}

bool Ticked(const ScheduleRow& pRow, int pColumn) { return pRow[pColumn] == "1"; }

// The first row whose cell in `pColumn` holds the number `pValue`, or -1.
int FindRow(const ScheduleGrid& pGrid, int pColumn, double pValue) {
  // The comparison is exact, so a key such as 2.5 matches no row of whole numbers.
  for (size_t r = 0; r < pGrid.size(); ++r)
    if (com::ToDouble(pGrid[r][pColumn]) == pValue) return static_cast<int>(r);
  return -1;
}

// Puts a stored day's window into the row of `pGrid` whose `pKeyColumn` holds `pKey`, ticked;
// a key that names no row is left out.
void TickRow(ScheduleGrid& pGrid, int pKeyColumn, double pKey, int pTickColumn, int pFromColumn,
             const std::string& pFrom, const std::string& pTo) {
  // When two stored days have the same key, both land in this row and the later one's window
  // stays.
  const int row = FindRow(pGrid, pKeyColumn, pKey);
  if (row < 0) return;
  pGrid[row][pTickColumn] = "1";
  pGrid[row][pFromColumn] = ShownTime(pFrom);
  // The end time is taken to stand right after the start time; the column constants of both ticked
  // grids keep to that.
  pGrid[row][pFromColumn + 1] = ShownTime(pTo);
}

ScheduleRow DayListRow(const std::string& pDay, const std::string& pFrom, const std::string& pTo) {
  return {pDay, ShownTime(pFrom), ShownTime(pTo)};
}

void LoadMonthly(cMonthly& pMonthly, ScheduleForm& pForm) {
  pForm.everyMonthly = pMonthly.GetEvery();
  // Type 0 is the week-day option; any other number is loaded as ticked month days.
  pForm.monthlyFixed = pMonthly.GetType() == 0;
  if (pForm.monthlyFixed) {
    cMonthFixDay& fixed = *pMonthly.oFixDay;
    pForm.dayOrder = fixed.GetDayOrder();
    const double dayWeek = fixed.GetDayWeek();
    // A stored week day outside 1 to 7 matches nothing and leaves `dayWeek` empty, which
    // CheckMonthly then reports as "MsgDay".
    for (int position : kWeekOrder)
      if (position == dayWeek) pForm.dayWeek = position;
    pForm.fromMonthly = ShownTime(fixed.GetFrom());
    pForm.toMonthly = ShownTime(fixed.GetTo());
    return;
  }
  for (const auto& day : pMonthly.oVarDays->GetDaysAsCollection())
    TickRow(pForm.daysMonthly, DaysMonthlyColumn::kDay, day->GetDayNumber(), DaysMonthlyColumn::kTick,
            DaysMonthlyColumn::kFrom, day->GetFrom(), day->GetTo());
}

// The checks of the ticked rows of the week-day or month-day grid.
std::optional<ScheduleFailure> CheckTicked(const ScheduleGrid& pGrid, int pTickColumn, int pFromColumn,
                                           ScheduleControl pControl) {
  int row = GetNextRowChecked(pGrid, -1, pTickColumn);
  // With no row ticked there is no row to select, so the failure keeps the default row of -1.
  if (row < 0) return ScheduleFailure{"MsgOneDay", pControl};
  for (; row >= 0; row = GetNextRowChecked(pGrid, row, pTickColumn)) {
    const std::string& from = pGrid[row][pFromColumn];
    const std::string& to = pGrid[row][pFromColumn + 1];
    // Blank cells are tested before Seconds, which raises an error on a text that is no time; this
    // way they get a message of their own.
    if (Trim(from).empty()) return ScheduleFailure{"MsgFrom", pControl, row};
    if (Trim(to).empty()) return ScheduleFailure{"MsgTo", pControl, row};
    // Equal times pass. From "10:00:00" to "09:00:00" fails, as 32400 is less than 36000.
    if (Seconds(to) < Seconds(from)) return ScheduleFailure{kToFrom, pControl, row};
  }
  return std::nullopt;
}

// How the yearly and the fixed-dates grid tell two days apart and name a day in a message.
struct DayList {
  ScheduleControl control;
  // Both functions take the text of a day cell, so CheckDayList need not know whether its grid
  // holds days of the year or full dates.
  std::function<bool(const std::string&, const std::string&)> same;
  std::function<std::string(const std::string&)> named;
};

bool SameDayMonth(const std::string& pA, const std::string& pB) {
  const DayMonth a = ReadDayMonth(pA);
  const DayMonth b = ReadDayMonth(pB);
  // Comparing the parsed numbers makes two spellings of one day count as duplicates.
  return a.day == b.day && a.month == b.month;
}

std::string DayMonthName(const std::string& pDay) {
  const DayMonth day = ReadDayMonth(pDay);
  // Parsing and rewriting gives the message the standard form of the day and not the text as
  // typed.
  return DayMonthText(day.day, day.month);
}

// Three passes from the top: a row without its day, a row whose day comes again below it, a
// row whose window ends before it starts.
std::optional<ScheduleFailure> CheckDayList(const ScheduleGrid& pGrid, const DayList& pList) {
  const int rows = static_cast<int>(pGrid.size());
  // This pass is finished before days are compared, so `same` and `named` do not get a blank cell.
  for (int r = 0; r < rows; ++r)
    if (Trim(pGrid[r][DayListColumn::kDay]).empty()) return ScheduleFailure{"MsgDayEmpty", pList.control, r};
  for (int r = 0; r < rows; ++r) {
    const std::string& day = pGrid[r][DayListColumn::kDay];
    // The upper row of a pair is the one reported: "01/05", "02/05", "01/05" fails at row 0.
    for (int below = r + 1; below < rows; ++below)
      if (pList.same(day, pGrid[below][DayListColumn::kDay]))
        return ScheduleFailure{"MsgDayDuplicated", pList.control, r, pList.named(day)};
  }
  // Because this pass comes last, a duplicate further down is told before a wrong window in the
  // first row.
  for (int r = 0; r < rows; ++r)
    if (Seconds(pGrid[r][DayListColumn::kTo]) < Seconds(pGrid[r][DayListColumn::kFrom]))
      return ScheduleFailure{kToFrom, pList.control, r};
  return std::nullopt;
}

std::optional<ScheduleFailure> CheckMonthly(const ScheduleForm& pForm) {
  // Only the controls of the chosen option are checked, so leftovers in the other option's
  // controls cannot block OK.
  if (!pForm.monthlyFixed)
    return CheckTicked(pForm.daysMonthly, DaysMonthlyColumn::kTick, DaysMonthlyColumn::kFrom,
                       ScheduleControl::DaysMonthly);
  if (!pForm.dayWeek) return ScheduleFailure{"MsgDay", ScheduleControl::DaysMonthlyList};
  if (Seconds(pForm.toMonthly) < Seconds(pForm.fromMonthly))
    return ScheduleFailure{kToFrom, ScheduleControl::FromMonthly};
  return std::nullopt;
}

// Rebuilds `pDays` from the ticked rows of `pGrid`, from the top: one new day per row, its key
// (`pSetKey`) the number in `pKeyColumn`, its window the times from `pFromColumn` on.
template <class Day, class Days>
void RebuildTicked(const ScheduleGrid& pGrid, int pTickColumn, int pKeyColumn, int pFromColumn, Days& pDays,
                   void (Day::*pSetKey)(double)) {
  // Emptying the list first is what removes the days that are no longer ticked. The key setter
  // comes in as a member pointer because the two day classes name it differently.
  pDays.DeleteAllDays();
  for (int row = GetNextRowChecked(pGrid, -1, pTickColumn); row >= 0;
       row = GetNextRowChecked(pGrid, row, pTickColumn)) {
    // A new object for each row keeps the entries of the list from sharing one day.
    auto day = std::make_shared<Day>();
    day->Create();
    ((*day).*pSetKey)(com::ToDouble(pGrid[row][pKeyColumn]));
    day->SetFrom(StoredTime(pGrid[row][pFromColumn]));
    day->SetTo(StoredTime(pGrid[row][pFromColumn + 1]));
    pDays.AddDay(day);
  }
}

void WriteWeekly(const ScheduleForm& pForm, cWeekly& pWeekly) {
  using namespace WeekDaysColumn;
  pWeekly.SetEvery(pForm.everyWeekly);
  RebuildTicked(pForm.weekDays, kTick, kPosition, kFrom, *pWeekly.oDays, &cWeekDay::SetWeekPosition);
}

void WriteMonthly(const ScheduleForm& pForm, cMonthly& pMonthly) {
  using namespace DaysMonthlyColumn;
  if (pForm.monthlyFixed) {
    pMonthly.SetType(0);
    cMonthFixDay& fixed = *pMonthly.oFixDay;
    fixed.SetDayOrder(pForm.dayOrder);
    // Relies on CheckMonthly having refused a form without a week day; reading an empty optional
    // is undefined.
    fixed.SetDayWeek(*pForm.dayWeek);
    fixed.SetFrom(StoredTime(pForm.fromMonthly));
    fixed.SetTo(StoredTime(pForm.toMonthly));
    return;
  }
  // The week-day block is not touched here, just as the branch above leaves the stored month days
  // alone, so each option keeps its last values.
  pMonthly.SetType(1);
  RebuildTicked(pForm.daysMonthly, kTick, kDay, kFrom, *pMonthly.oVarDays, &cMonthVarDay::SetDayNumber);
}

void WriteYearly(const ScheduleForm& pForm, cYearly& pYearly) {
  using namespace DayListColumn;
  pYearly.SetEvery(pForm.everyYearly);
  pYearly.oDays->DeleteAllDays();
  // This grid has no tick column: every row is a day to store, and a deleted row is gone from the
  // list after the rebuild.
  for (const ScheduleRow& row : pForm.yearly) {
    // One cell feeds two stored numbers: "24/12" becomes day 24 and month 12.
    const DayMonth dayMonth = ReadDayMonth(row[kDay]);
    auto day = std::make_shared<cYearDay>();
    day->Create();
    day->SetDayNumber(dayMonth.day);
    day->SetMonthNumber(dayMonth.month);
    day->SetFrom(StoredTime(row[kFrom]));
    day->SetTo(StoredTime(row[kTo]));
    pYearly.oDays->AddDay(day);
  }
}

void WriteDates(const ScheduleForm& pForm, cFixedDates& pDates) {
  using namespace DayListColumn;
  // Fixed dates have no "every" value, so the list is all there is to write.
  pDates.DeleteAllDates();
  for (const ScheduleRow& row : pForm.dates) {
    auto date = std::make_shared<cFixedDate>();
    date->Create();
    date->SetDay(StoredDate(row[kDay]));
    date->SetFrom(StoredTime(row[kFrom]));
    date->SetTo(StoredTime(row[kTo]));
    pDates.AddDate(date);
  }
}

}  // namespace

ScheduleForm ScheduleRules::Cleared() {
  ScheduleForm form;
  // The first row is position 2 with the text at index 1, the last is position 1 with the text at
  // index 0. The position is kept in the row because the row number does not tell it.
  for (int position : kWeekOrder)
    form.weekDays.push_back({std::to_string(position), "0", General::WeekDayTexts[position - 1], "", ""});
  // Here the tick comes before the day, unlike in the week-day rows; the order has to match
  // DaysMonthlyColumn.
  for (int day = 1; day <= 31; ++day) form.daysMonthly.push_back({"0", std::to_string(day), "", ""});
  return form;
}

ScheduleForm ScheduleRules::Load() const {
  ScheduleForm form = Cleared();
  const int32_t type = schedule_.GetType();
  // The form goes back cleared with its type still -1, so a schedule of unknown type shows no
  // chosen frequency.
  if (type < 0 || type > 4) return form;
  form.type = type;
  switch (type) {
    case 0: {
      cDaily& daily = *schedule_.oDaily;
      form.everyDaily = daily.GetEvery();
      form.fromDaily = ShownTime(daily.GetFrom());
      form.toDaily = ShownTime(daily.GetTo());
      break;
    }
    case 1:
      form.everyWeekly = schedule_.oWeekly->GetEvery();
      for (const auto& day : schedule_.oWeekly->oDays->GetDaysAsCollection())
        TickRow(form.weekDays, WeekDaysColumn::kPosition, day->GetWeekPosition(), WeekDaysColumn::kTick,
                WeekDaysColumn::kFrom, day->GetFrom(), day->GetTo());
      break;
    case 2:
      LoadMonthly(*schedule_.oMonthly, form);
      break;
    case 3:
      form.everyYearly = schedule_.oYearly->GetEvery();
      // Rows follow the order of the stored list; nothing is sorted here or when writing back.
      for (const auto& day : schedule_.oYearly->oDays->GetDaysAsCollection())
        form.yearly.push_back(DayListRow(
            DayMonthText(static_cast<int>(day->GetDayNumber()), static_cast<int>(day->GetMonthNumber())),
            day->GetFrom(), day->GetTo()));
      break;
    case 4:
      for (const auto& date : schedule_.oFixedDates->GetDatesAsCollection())
        form.dates.push_back(DayListRow(ShownDate(date->GetDay()), date->GetFrom(), date->GetTo()));
      break;
  }
  return form;
}

std::optional<ScheduleFailure> ScheduleRules::Check(const ScheduleForm& pForm) {
  switch (pForm.type) {
    case 0:
      // The daily window must start strictly before it ends: equal times fail here, while the
      // other pages accept them.
      if (Seconds(pForm.fromDaily) < Seconds(pForm.toDaily)) return std::nullopt;
      return ScheduleFailure{kToFrom, ScheduleControl::FromDaily};
    case 1:
      return CheckTicked(pForm.weekDays, WeekDaysColumn::kTick, WeekDaysColumn::kFrom,
                         ScheduleControl::WeekDays);
    case 2:
      return CheckMonthly(pForm);
    case 3:
      return CheckDayList(pForm.yearly, {ScheduleControl::Yearly, SameDayMonth, DayMonthName});
    case 4:
      // Dates are compared by their day number, so differently written texts of one date count as
      // duplicates; the message names the date as it stands in the cell.
      return CheckDayList(pForm.dates, {ScheduleControl::Dates,
                                        [](const std::string& a, const std::string& b) {
                                          return StoredDate(a) == StoredDate(b);
                                        },
                                        [](const std::string& date) { return date; }});
    // With no frequency chosen nothing is checked, and WriteBack then returns without writing.
    default:
      return std::nullopt;
  }
}

void ScheduleRules::WriteBack(const ScheduleForm& pForm) const {
  if (pForm.type < 0 || pForm.type > 4) return;
  // WriteMonthly covers only the option with its days and times, so the monthly "every" is written
  // here, for both options.
  if (pForm.type == 2) schedule_.oMonthly->SetEvery(pForm.everyMonthly);
  schedule_.SetType(pForm.type);
  switch (pForm.type) {
    case 0: {
      cDaily& daily = *schedule_.oDaily;
      daily.SetEvery(pForm.everyDaily);
      daily.SetFrom(StoredTime(pForm.fromDaily));
      daily.SetTo(StoredTime(pForm.toDaily));
      break;
    }
    case 1:
      WriteWeekly(pForm, *schedule_.oWeekly);
      break;
    case 2:
      WriteMonthly(pForm, *schedule_.oMonthly);
      break;
    case 3:
      WriteYearly(pForm, *schedule_.oYearly);
      break;
    case 4:
      WriteDates(pForm, *schedule_.oFixedDates);
      break;
  }
}

std::optional<ScheduleFailure> ScheduleRules::SaveSchedule(const ScheduleForm& pForm) const {
  // The whole check runs before the first write, so a failure, or an error raised by an unreadable
  // time, leaves the schedule as it was.
  std::optional<ScheduleFailure> failure = Check(pForm);
  if (!failure) WriteBack(pForm);
  return failure;
}

// Callers loop by passing the returned row back in. With rows 1 and 4 ticked, -1 gives 1, 1 gives
// 4, and 4 gives -1, which ends the loop.
int GetNextRowChecked(const ScheduleGrid& pGrid, int pAfterRow, int pColumn) {
  for (int row = pAfterRow + 1; row < static_cast<int>(pGrid.size()); ++row)
    if (Ticked(pGrid[row], pColumn)) return row;
  return -1;
}

void SetTick(ScheduleRow& pRow, int pTickColumn, int pFromColumn, bool pTicked) {
  // Unticking discards the times that were entered; ticking again brings the whole day and not the
  // earlier window.
  pRow[pTickColumn] = pTicked ? "1" : "0";
  pRow[pFromColumn] = pTicked ? "00:00:00" : "";
  pRow[pFromColumn + 1] = pTicked ? "23:59:59" : "";
}

ScheduleRow NewDayListRow() { return {"", "00:00:00", "23:59:59"}; }

std::optional<bool> DaysMonthlyEnabled(int pIndex, bool pValue) {
  // Clicking one option on and the other off gives the same answer: (0, true) and (1, false) both
  // disable the grid.
  if (pIndex == 0) return !pValue;
  if (pIndex == 1) return pValue;
  return std::nullopt;
}

std::string ShownTime(const std::string& pStored) {
  // The stored text becomes a fraction of a day and then a clock time: "0.375" is 0.375 * 24 = 9
  // hours, shown as "09:00:00".
  return com::TimeText(com::TimeOfDayOfFraction(com::DayFractionOfTime(pStored)));
}

std::string StoredTime(const std::string& pShown) {
  std::string day, time;
  // The split yields a day part as well, which is dropped here; StoredDate keeps that part and
  // drops the time.
  General::SplitDateTime(pShown, day, time);
  return time;
}

// Rounding down removes a time of day from the serial, 45000.75 becoming 45000. A plain cast would
// round negative serials towards zero, to the following day.
std::string ShownDate(double pDay) { return com::DateText(static_cast<int64_t>(std::floor(pDay))); }

double StoredDate(const std::string& pShown) {
  std::string day, time;
  General::SplitDateTime(pShown, day, time);
  return com::ToDouble(day);
}

}  // namespace VireoWidgets
