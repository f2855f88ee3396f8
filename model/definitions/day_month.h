#pragma once

#include <optional>
#include <string>

// A day of the year written as day and month, "dd/mm", as the day-month pop-up exchanges it.
namespace VireoWidgets {

struct DayMonth {
  int day = 1;
  int month = 1;
};

// Splits `text` at "/": the day is the number the first piece starts with, the month the number
// the last piece starts with (a text without "/" gives both the same number; a piece that starts
// with no number gives 0). An empty text is day 1 of month 1.
DayMonth ReadDayMonth(const std::string& text);
// The days of `month` in a year not known: 29 for February; nothing for a number that is no month.
std::optional<int> MonthLength(int month);
// "dd/mm", two digits each (day 5 of month 3 is "05/03").
std::string DayMonthText(int day, int month);

}  // namespace VireoWidgets
