#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "xml/xml.h"

class cActivity;

namespace VireoStudio {

struct ActivityMessages;

// The days of the work-day grid in row order, Monday first (1 is Sunday, 7 Saturday).
inline constexpr std::array<int32_t, 7> kWorkDayOrder = {2, 3, 4, 5, 6, 7, 1};

// One row of the work-day grid: the day, whether it is worked and its start and end written
// "HH:MM" (both empty on a day that is not worked).
struct WorkDayRow {
  int32_t day = 0;
  bool worked = false;
  std::string start;
  std::string end;

  bool operator==(const WorkDayRow&) const = default;
};
using WorkDayRows = std::vector<WorkDayRow>;

// What the due tab shows of an activity's work days: the seven rows, and the stored work days
// whose day is none of the week's (outside 1-7), kept as copies so that OK writes them back
// untouched.
struct DueWorkDays {
  WorkDayRows rows;
  std::vector<xml::Node> kept;
};

// A stored work time as the grid shows it, "HH:MM" rounded to the nearest minute. The stored
// text is the digits of the day fraction ("375" is 09:00, "" midnight); a text that carries its
// decimal point ("0.375") is read as the fraction it spells.
std::string ShownWorkTime(const std::string& pStored);
// The digits of the day fraction of a time "HH:MM", the form the activity keeps work times in.
std::string StoredWorkTime(const std::string& pShown);

// The due time a field's text stands for: its leading whole number, 0 when it has none.
int32_t DueTimeValue(const std::string& pText);

// The seven rows, none worked, and the activity's work days laid over them in stored order (a
// later day of the same week position wins).
DueWorkDays LoadWorkDays(cActivity& pActivity);

// The row of the day, 0 when no row holds it.
int GetRowByDay(const WorkDayRows& pRows, int32_t pDay);
// The first worked row after `pRow` (from the first row when `pRow` is -1), -1 when none is.
int GetNextRowChecked(const WorkDayRows& pRows, int pRow);

// Why the due data cannot be saved: the message and the row it is about (-1 for none).
struct DueRefusal {
  std::string text;
  int row = -1;
};
// The check before saving: only an activity of type "N" with a due time above 0 needs a worked
// day, and every worked day a start and an end not before it. Stops at the first fault, rows in
// grid order.
std::optional<DueRefusal> CheckDue(const std::string& pActivityType, int32_t pDueTime,
                                   const WorkDayRows& pRows, const ActivityMessages& pMessages);

// What the due tab shows: the due time, the unit chosen (none when no entry is) and the rows.
struct DueShown {
  int32_t dueTime = 0;
  std::optional<int32_t> unit;
  WorkDayRows rows;
};

// Writes the due time, the unit (left as stored when `pUnit` is none) and the work days: every
// stored day goes, and with a due time above 0 the worked rows and the kept days come back; a
// row that shows as a stored day of its week position keeps that day as stored. With `pLoaded`,
// what the tab showed when the editor opened, only what differs from it is written: the work
// days stay as stored while the rows are as loaded and the due time stays on the same side of 0.
void StoreDue(cActivity& pActivity, int32_t pDueTime, std::optional<int32_t> pUnit, const DueWorkDays& pDays,
              const DueShown* pLoaded = nullptr);

}  // namespace VireoStudio
