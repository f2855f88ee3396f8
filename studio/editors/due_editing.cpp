/*
 * Moves an activity's due time, unit and work days between the stored form and the grid's rows.
 * LoadWorkDays fills the rows, CheckDue looks for a reason to refuse them, and StoreDue writes
 * them back, replacing the work days as a whole when they have to be written. Stored days that fit
 * no row travel beside the rows in DueWorkDays::kept. CheckDue belongs before StoreDue, which does
 * not check the times itself.
 */
#include "due_editing.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "General.h"
#include "activity_editor_state.h"
#include "cActivity.h"
#include "cWorkDay.h"
#include "cWorkDays.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace VireoStudio {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Minutes since midnight of a time "HH:MM"; none for any other text.
std::optional<int> MinutesOf(const std::string& pTime) {
  const std::optional<com::TimeOfDay> time = com::ToTimeOfDay(pTime);
  if (!time) return std::nullopt;
  return time->hour * 60 + time->minute;
}

bool InWeek(int32_t pDay) { return pDay >= 1 && pDay <= 7; }

// An empty time is a refusal the user can mend, but a text that is no time raises a type mismatch.
// Start and end may be equal: only an end such as "08:00" (480) against a start of "09:00" (540)
// is refused.
std::optional<DueRefusal> CheckRow(const WorkDayRow& pRow, int pIndex, const ActivityMessages& pMessages) {
  if (com::Trim(pRow.start).empty()) return DueRefusal{pMessages.MsgStartWorkTime, pIndex};
  if (com::Trim(pRow.end).empty()) return DueRefusal{pMessages.MsgEndWorkTime, pIndex};
  const std::optional<int> start = MinutesOf(com::Trim(pRow.start));
  const std::optional<int> end = MinutesOf(com::Trim(pRow.end));
  if (!start || !end) com::Raise(com::kTypeMismatch);
  if (*end < *start) return DueRefusal{pMessages.MsgStartLowerEndWorkTime, pIndex};
  return std::nullopt;
}

// The stored work day of the row's day whose times show as the row does, or none: a day the user
// left as it was keeps its element, so that times stored in another form stay as they were.
xml::Node StoredAsShown(const std::vector<xml::Node>& pStored, const WorkDayRow& pRow) {
  for (const xml::Node& stored : pStored) {
    cWorkDay day;
    day.SetWorkDayXML(stored);
    // Both sides are compared in the shown form, so a stored "375" as well as a stored "0.375"
    // matches a row that reads "09:00".
    if (day.GetWeekPosition() == pRow.day && ShownWorkTime(day.GetStartWorkTime()) == com::Trim(pRow.start) &&
        ShownWorkTime(day.GetEndWorkTime()) == com::Trim(pRow.end))
      return stored;
  }
  return {};
}

// Reusing the stored element also keeps precision: a start stored as a fraction between two
// minutes would otherwise be replaced by the rounded time in the row.
void AddWorkDay(cWorkDays& pDays, const WorkDayRow& pRow, const std::vector<xml::Node>& pStored) {
  auto day = std::make_shared<cWorkDay>();
  if (const xml::Node same = StoredAsShown(pStored, pRow)) {
    day->SetWorkDayXML(same);
  } else {
    day->Create();
    day->SetWeekPosition(pRow.day);
    day->SetStartWorkTime(StoredWorkTime(pRow.start));
    day->SetEndWorkTime(StoredWorkTime(pRow.end));
  }
  pDays.AddWorkDay(day);
}

// Every stored day goes; with a due time above 0 the worked rows, each as the stored day it shows
// or as a new one, and the kept days come back.
void StoreWorkDays(cActivity& pActivity, int32_t pDueTime, const DueWorkDays& pDays) {
  // The copies must be taken before the deletion below, since StoredAsShown searches them
  // afterwards for days the user left alone.
  std::vector<xml::Node> stored;
  for (const std::shared_ptr<cWorkDay>& day : pActivity.GetWorkDaysAsCollection())
    stored.push_back(day->GetXMLNode().cloneNode(true));
  pActivity.DeleteAllWorkDays();
  // The days are already deleted here, so a due time of 0 or less leaves the activity without any,
  // the kept ones included.
  if (pDueTime <= 0) return;
  const std::shared_ptr<cWorkDays> workDays = pActivity.GetWorkDays();
  for (int row = GetNextRowChecked(pDays.rows, -1); row >= 0; row = GetNextRowChecked(pDays.rows, row))
    AddWorkDay(*workDays, pDays.rows[row], stored);
  for (const xml::Node& kept : pDays.kept) {
    auto day = std::make_shared<cWorkDay>();
    // A further clone is handed over, so the nodes in pDays remain the caller's own and can serve
    // another store.
    day->SetWorkDayXML(kept.cloneNode(true));
    workDays->AddWorkDay(day);
  }
}

}  // namespace

std::string ShownWorkTime(const std::string& pStored) {
  return com::WithLocation(" frmEditActivity.ShownWorkTime() ", [&] {
    // "7291" is 0.7291 of a day, or 1049.904 minutes, which rounds to 1050 and shows as 17:30;
    // cutting off the decimals would show 17:29.
    const int minutes = static_cast<int>(std::lround(com::DayFractionOfTime(pStored) * kMinutesPerDay));
    // Rounding can reach the next midnight: 0.9999 of a day is 1439.856 minutes and rounds to
    // 1440. The limit makes that 23:59, as 24:00 is no time of day.
    const int clamped = minutes < 0 ? 0 : minutes >= kMinutesPerDay ? kMinutesPerDay - 1 : minutes;
    return com::HourMinuteText(com::TimeOfDay{clamped / 60, clamped % 60, 0});
  });
}

std::string StoredWorkTime(const std::string& pShown) {
  std::string date;
  std::string time;
  General::SplitDateTime(com::Trim(pShown), date, time);
  return time;
}

// " 12 days" gives 12, "-3" gives -3, and "abc", "-" or an empty text gives 0.
int32_t DueTimeValue(const std::string& pText) {
  const std::string text = com::Trim(pText);
  size_t end = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  // from_chars accepts a leading minus but no plus, so a plus is stepped over. In "+-5" the digit
  // scan has already stopped at the minus, which leaves nothing to read and gives 0.
  const size_t first = !text.empty() && text[0] == '+' ? 1 : 0;
  int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + first, text.data() + end, value);
  // A number beyond 32 bits, such as 3000000000, raises an overflow instead of passing for 0.
  if (ec == std::errc::result_out_of_range) com::Raise(com::kOverflow);
  return ec == std::errc() ? value : 0;
}

DueWorkDays LoadWorkDays(cActivity& pActivity) {
  return com::WithLocation(" frmEditActivity.FillWorkDays() ", [&] {
    DueWorkDays days;
    for (int32_t day : kWorkDayOrder) days.rows.push_back(WorkDayRow{day, false, "", ""});
    for (const std::shared_ptr<cWorkDay>& stored : pActivity.GetWorkDaysAsCollection()) {
      const int32_t position = stored->GetWeekPosition();
      // This test must precede GetRowByDay, which answers 0 for an unknown day. Without it a day 9
      // would overwrite Monday's row.
      if (!InWeek(position)) {
        days.kept.push_back(stored->GetXMLNode().cloneNode(true));
        continue;
      }
      WorkDayRow& row = days.rows[GetRowByDay(days.rows, position)];
      row.worked = true;
      row.start = ShownWorkTime(stored->GetStartWorkTime());
      row.end = ShownWorkTime(stored->GetEndWorkTime());
    }
    return days;
  });
}

int GetRowByDay(const WorkDayRows& pRows, int32_t pDay) {
  for (size_t row = 0; row < pRows.size(); ++row)
    if (pRows[row].day == pDay) return static_cast<int>(row);
  return 0;
}

// To walk the worked rows, start with -1 and pass each result back in until -1 returns. With rows
// 0 and 2 worked the calls give 0, 2 and -1.
int GetNextRowChecked(const WorkDayRows& pRows, int pRow) {
  for (int row = pRow < 0 ? 0 : pRow + 1; row < static_cast<int>(pRows.size()); ++row)
    if (pRows[row].worked) return row;
  return -1;
}

std::optional<DueRefusal> CheckDue(const std::string& pActivityType, int32_t pDueTime,
                                   const WorkDayRows& pRows, const ActivityMessages& pMessages) {
  return com::WithLocation(" frmEditActivity.ValidateData() ", [&]() -> std::optional<DueRefusal> {
    // A due time not above 0 is none: the grid is off for it and OK stores no work day with it.
    if (pActivityType != "N" || pDueTime <= 0) return std::nullopt;
    int row = GetNextRowChecked(pRows, -1);
    // No row can be named when none is worked, so the refusal carries -1.
    if (row < 0) return DueRefusal{pMessages.MsgMustHaveOneWorkDay, -1};
    for (; row >= 0; row = GetNextRowChecked(pRows, row))
      if (std::optional<DueRefusal> refusal = CheckRow(pRows[row], row, pMessages)) return refusal;
    return std::nullopt;
  });
}

void StoreDue(cActivity& pActivity, int32_t pDueTime, std::optional<int32_t> pUnit, const DueWorkDays& pDays,
              const DueShown* pLoaded) {
  com::WithLocation(" frmEditActivity.StoreDue() ", [&] {
    if (!pLoaded || pDueTime != pLoaded->dueTime) pActivity.SetDueTime(pDueTime);
    // A unit loaded as none differs from any chosen one, so a first choice is written.
    if (pUnit && (!pLoaded || pUnit != pLoaded->unit)) pActivity.SetUnitDueTime(*pUnit);
    // Crossing 0 counts as a change even with equal rows, because StoreWorkDays drops the days on
    // one side and writes them on the other. Going from 5 to 8 leaves the days alone; going from 5
    // to 0 removes them.
    if (!pLoaded || pDays.rows != pLoaded->rows || (pDueTime > 0) != (pLoaded->dueTime > 0))
      StoreWorkDays(pActivity, pDueTime, pDays);
  });
}

}  // namespace VireoStudio
