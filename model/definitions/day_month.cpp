#include "day_month.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace VireoWidgets {

namespace {

// The whole number `text` starts with, after any blanks and an optional sign; 0 when none.
int LeadingNumber(std::string_view text) {
  size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0;
  const bool negative = text[at] == '-';
  if (text[at] == '-' || text[at] == '+') ++at;
  long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 100000; ++at)
    value = value * 10 + (text[at] - '0');
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

DayMonth ReadDayMonth(const std::string& text) {
  if (text.empty()) return {};
  const std::string_view all = text;
  const size_t first = all.find('/');
  const size_t last = all.rfind('/');
  return {LeadingNumber(all.substr(0, first)),
          LeadingNumber(last == std::string_view::npos ? all : all.substr(last + 1))};
}

std::optional<int> MonthLength(int month) {
  switch (month) {
    case 2:
      return 29;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    default:
      return std::nullopt;
  }
}

std::string DayMonthText(int day, int month) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d", day, month);
  return text;
}

}  // namespace VireoWidgets
