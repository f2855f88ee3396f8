#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class cSchedule;

namespace VireoWidgets {

// One grid of the schedule dialog as the texts of its cells, row by row. A tick cell holds "1"
// or "0"; a time cell "HH:MM:SS" or nothing.
using ScheduleRow = std::vector<std::string>;
using ScheduleGrid = std::vector<ScheduleRow>;

// The columns of the four grids.
namespace WeekDaysColumn {
constexpr int kPosition = 0, kTick = 1, kName = 2, kFrom = 3, kTo = 4;
}
namespace DaysMonthlyColumn {
constexpr int kTick = 0, kDay = 1, kFrom = 2, kTo = 3;
}
// `dtYearly` ("dd/mm") and `dtDates` ("dd/mm/yyyy").
namespace DayListColumn {
constexpr int kDay = 0, kFrom = 1, kTo = 2;
}

// The week positions in the order the week-day grid and the week-day list of the monthly page
// show them: Monday (2) first, Sunday (1) last.
inline constexpr std::array<int, 7> kWeekOrder = {2, 3, 4, 5, 6, 7, 1};

// What the schedule dialog's controls hold, one field per control.
struct ScheduleForm {
  // The chosen frequency (the schedule type 0 to 4); -1 when none is chosen.
  int type = -1;
  double everyDaily = 1;
  std::string fromDaily = "00:00:00";
  std::string toDaily = "23:59:59";
  double everyWeekly = 1;
  ScheduleGrid weekDays;
  double everyMonthly = 1;
  // Option "The" (a week day of the month) rather than "Days" (ticked day numbers).
  bool monthlyFixed = true;
  double dayOrder = 1;
  // The week position chosen in the monthly week-day list; none when nothing is chosen.
  std::optional<int> dayWeek;
  std::string fromMonthly = "00:00:00";
  std::string toMonthly = "23:59:59";
  ScheduleGrid daysMonthly;
  double everyYearly = 1;
  ScheduleGrid yearly;
  ScheduleGrid dates;
};

// The control a failed check points at.
enum class ScheduleControl { FromDaily, WeekDays, DaysMonthly, DaysMonthlyList, FromMonthly, Yearly, Dates };

// A check that failed: the message (the text of `key` followed by `suffix`), the control that
// gets the focus and the grid row that is selected (-1: none).
struct ScheduleFailure {
  std::string key;
  ScheduleControl control;
  int row = -1;
  std::string suffix = {};

  bool operator==(const ScheduleFailure&) const = default;
};

// The rules of the schedule dialog over a schedule definition: what the controls show for it,
// the checks of OK and what OK writes back. Only the block of the chosen type and the schedule's
// `Type` are written; the other blocks stay as they are, so switching the type loses nothing of
// the others. The day lists of the chosen block are rebuilt from the grid, top to bottom.
class ScheduleRules {
 public:
  explicit ScheduleRules(cSchedule& pSchedule) : schedule_(pSchedule) {}

  // The controls of an empty schedule: every "every" 1, the daily and monthly times 00:00:00 to
  // 23:59:59, the seven week days and the 31 month days unticked and without times, option
  // "The" chosen with no week day, no yearly days and no fixed dates.
  static ScheduleForm Cleared();

  // The cleared controls with the schedule's values of its own type filled in. A type outside 0
  // to 4 chooses nothing; a stored week position or month day that names no row is left out.
  ScheduleForm Load() const;

  // The first check of the chosen type that `pForm` fails, or none.
  static std::optional<ScheduleFailure> Check(const ScheduleForm& pForm);
  // Writes `pForm`'s values of the chosen type and that type into the schedule; nothing when no
  // type is chosen. `pForm` has passed Check.
  void WriteBack(const ScheduleForm& pForm) const;
  // Check, then WriteBack when it passed.
  std::optional<ScheduleFailure> SaveSchedule(const ScheduleForm& pForm) const;

 private:
  cSchedule& schedule_;
};

// The row below `pAfterRow` (-1: from the first row) whose cell in `pColumn` is ticked; -1 when
// there is none.
int GetNextRowChecked(const ScheduleGrid& pGrid, int pAfterRow, int pColumn);

// Ticking a row of the week-day or month-day grid gives it the whole day, 00:00:00 to 23:59:59;
// unticking empties its times. `pFromColumn` and the column after it hold the times.
void SetTick(ScheduleRow& pRow, int pTickColumn, int pFromColumn, bool pTicked);

// A new row of the yearly or fixed-dates grid: no day, 00:00:00 to 23:59:59.
ScheduleRow NewDayListRow();

// The enabling of the monthly page when option `pIndex` (0 "The", 1 "Days") is clicked to
// `pValue`: whether the day-number grid is enabled (the week-day controls get the opposite);
// none for any other option.
std::optional<bool> DaysMonthlyEnabled(int pIndex, bool pValue);

// The shown forms of the stored values: a time "HH:MM:SS" of its stored fraction digits (or of
// a fraction stored with its decimal point or comma, "0.375"), a date "dd/mm/yyyy" of its day
// serial, and back. The stored time of 00:00:00 is "".
std::string ShownTime(const std::string& pStored);
std::string StoredTime(const std::string& pShown);
std::string ShownDate(double pDay);
double StoredDate(const std::string& pShown);

}  // namespace VireoWidgets
