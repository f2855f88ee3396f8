/*
 * Checks how a day and a month are read from a text, how long each month is and how the pair is
 * written. The readings are a table of parameters, run as one test for each text.
 */
#include "definitions/day_month.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"

namespace {

using VireoWidgets::DayMonthText;
using VireoWidgets::MonthLength;
using VireoWidgets::ReadDayMonth;

struct Reading {
  const char* text;
  int day;
  int month;
};

// GoogleTest finds this by the argument's type and names the text in its messages.
void PrintTo(const Reading& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.text << "\""; }

class DayMonthReading : public testing::TestWithParam<Reading> {};

TEST_P(DayMonthReading, TakesTheLeadingNumbersOfTheFirstAndLastPiece) {
  const VireoWidgets::DayMonth read = ReadDayMonth(GetParam().text);
  EXPECT_EQ(read.day, GetParam().day);
  EXPECT_EQ(read.month, GetParam().month);
}

// "1/2/12" gives 1 and 12, the middle piece being skipped; "7" is first and last piece at once.
// The empty text gives 1 and 1, but a piece without leading digits gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, DayMonthReading,
                         testing::Values(Reading{"15/03", 15, 3}, Reading{"7", 7, 7}, Reading{"", 1, 1},
                                         Reading{" 5/ 6", 5, 6}, Reading{"1/2/12", 1, 12},
                                         Reading{"12abc/3x", 12, 3}, Reading{"x/", 0, 0}, Reading{"/", 0, 0}),
                         [](const auto& info) { return testkit::TextName(info.param.text); });

TEST(DayMonth, MonthLengthsAssumeALeapYearAndKnowNoThirteenthMonth) {
  const std::optional<int> expected[] = {std::nullopt, 31, 29, 31, 30, 31, 30,
                                         31,           31, 30, 31, 30, 31, std::nullopt};
  for (int month = 0; month <= 13; ++month) EXPECT_EQ(MonthLength(month), expected[month]) << month;
}

TEST(DayMonth, IsWrittenWithTwoDigitsEach) {
  EXPECT_EQ(DayMonthText(5, 3), "05/03");
  EXPECT_EQ(DayMonthText(31, 12), "31/12");
}

}  // namespace
