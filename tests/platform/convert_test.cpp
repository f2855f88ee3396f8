/*
 * Pins down the conversions between stored text and integers, doubles, booleans, hexadecimal,
 * dates and times of day. Text that a numeric conversion refuses raises a numbered error, while
 * ToTimeOfDay answers with an empty optional. Several tests send a value out and back, such as
 * ToHexText with HexToLong or DateText with SplitDateTime. The day fraction test chains
 * SplitDateTime, DayFractionOfTime, TimeOfDayOfFraction and TimeText until the original clock text
 * returns.
 */
#include "com/convert.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "case_name.h"
#include "testkit.h"

namespace {

struct LongCase {
  const char* text;
  int32_t value;  // used when error is 0
  int32_t error;
};

void PrintTo(const LongCase& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.text << "\""; }

class ToLongTable : public ::testing::TestWithParam<LongCase> {};

TEST_P(ToLongTable, FollowsThePlatformRules) {
  const LongCase& c = GetParam();
  if (c.error == 0) {
    EXPECT_EQ(com::ToLong(c.text), c.value) << c.text;
  } else {
    EXPECT_COM_ERROR(com::ToLong(c.text), c.error, "");
  }
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.51 gives
// 3. A readable number outside 32 bits is an overflow, and text that is no number is a type
// mismatch. Spaces around the number are dropped, but a tab or a newline makes it unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToLongTable,
    ::testing::Values(LongCase{"0", 0, 0}, LongCase{"  42 ", 42, 0}, LongCase{"-7", -7, 0},
                      LongCase{"+5", 5, 0}, LongCase{"007", 7, 0}, LongCase{"2.5", 2, 0},
                      LongCase{"3.5", 4, 0}, LongCase{"-2.5", -2, 0}, LongCase{"2.51", 3, 0},
                      LongCase{"1e3", 1000, 0}, LongCase{"2147483647", 2147483647, 0},
                      LongCase{"-2147483648", INT32_MIN, 0}, LongCase{"2147483648", 0, com::kOverflow},
                      LongCase{"1e20", 0, com::kOverflow}, LongCase{"", 0, com::kTypeMismatch},
                      LongCase{"   ", 0, com::kTypeMismatch}, LongCase{"abc", 0, com::kTypeMismatch},
                      LongCase{"12abc", 0, com::kTypeMismatch}, LongCase{"\t5", 0, com::kTypeMismatch},
                      LongCase{"5\n", 0, com::kTypeMismatch}, LongCase{"inf", 0, com::kTypeMismatch},
                      LongCase{"0x10", 0, com::kTypeMismatch}),
    [](const auto& info) { return testkit::TextName(info.param.text); });

TEST(ToInteger, SixteenBitRange) {
  EXPECT_EQ(com::ToInteger("32767"), 32767);
  EXPECT_EQ(com::ToInteger("-32768"), -32768);
  // 40000 would fit in 32 bits, but it lies above the 16-bit limit of 32767.
  EXPECT_COM_ERROR(com::ToInteger("40000"), com::kOverflow, "");
  EXPECT_COM_ERROR(com::ToInteger(""), com::kTypeMismatch, "");
  // The half goes to the even neighbour here too, so 10.5 gives 10 and not 11.
  EXPECT_EQ(com::ToInteger("10.5"), 10);
}

TEST(Doubles, RoundTripExactlyAndAcceptADecimalComma) {
  // The comparison is exact, so the text has to carry enough digits for a value like 1.0 / 3.0 to
  // come back as the same double.
  for (double v : {0.0, 0.1, 2.5, -1234.5678, 1e-300, 1.7976931348623157e308, 1.0 / 3.0}) {
    EXPECT_EQ(com::ToDouble(com::DoubleToText(v)), v) << com::DoubleToText(v);
  }
  EXPECT_EQ(com::DoubleToText(2.5), "2.5");
  EXPECT_EQ(com::DoubleToText(3), "3");
  EXPECT_EQ(com::ToDouble("12,5"), 12.5);
  EXPECT_EQ(com::ToDouble(" -0,25 "), -0.25);
  // A comma is read as the decimal sign and not as a thousands separator, so a text with two such
  // signs is refused.
  EXPECT_COM_ERROR(com::ToDouble("1,234.5"), com::kTypeMismatch, "");
  EXPECT_COM_ERROR(com::ToDouble("1,2,3"), com::kTypeMismatch, "");
  // ToLong takes the comma as well, and 2.5 then rounds to the even 2.
  EXPECT_EQ(com::ToLong("2,5"), 2);
}

// Both -1 and 1 count as true and 0 as false. The words match in either case, and other words are
// an error, not false.
TEST(ToBoolean, WordsAndNumbers) {
  EXPECT_TRUE(com::ToBoolean("True"));
  EXPECT_TRUE(com::ToBoolean(" TRUE "));
  EXPECT_FALSE(com::ToBoolean("false"));
  EXPECT_TRUE(com::ToBoolean("-1"));
  EXPECT_TRUE(com::ToBoolean("1"));
  EXPECT_FALSE(com::ToBoolean("0"));
  EXPECT_COM_ERROR(com::ToBoolean("yes"), com::kTypeMismatch, "");
  EXPECT_COM_ERROR(com::ToBoolean(""), com::kTypeMismatch, "");
}

TEST(TrimAndText, OnlySpacesAreBlanks) {
  EXPECT_EQ(com::Trim("  a b  "), "a b");
  // Tabs and newlines stay, which agrees with ToLong refusing "\t5" and "5\n".
  EXPECT_EQ(com::Trim("\ta\n"), "\ta\n");
  EXPECT_EQ(com::LTrim("  a "), "a ");
  EXPECT_EQ(com::RTrim("  a "), "  a");
  EXPECT_EQ(com::ToText(-12), "-12");
  EXPECT_EQ(com::ToText(0), "0");
}

// Narrower than UCase: the accented capital stays as it is here, whereas UCase does raise accented
// Latin letters.
TEST(LCase, LowersOnlyAsciiLetters) {
  EXPECT_EQ(com::LCase("HTTP://Host.Example/Ä"), "http://host.example/Ä");
  EXPECT_EQ(com::LCase(""), "");
}

TEST(UCase, RaisesAsciiAndLatinLettersKeepingEveryOtherByte) {
  EXPECT_EQ(com::UCase("revisión de daños, pingüino"), "REVISIÓN DE DAÑOS, PINGÜINO");
  // the division sign, "ÿ" (whose capital is longer), other scripts and signs stay as they are
  EXPECT_EQ(com::UCase("a÷bÿ€z{}"), "A÷Bÿ€Z{}");
  EXPECT_EQ(com::UCase("MIXED Case 42"), "MIXED CASE 42");
  EXPECT_EQ(com::UCase(""), "");
}

struct HexCase {
  int32_t value;
  const char* text;
};

void PrintTo(const HexCase& pCase, std::ostream* pOut) { *pOut << pCase.value; }

class HexTexts : public ::testing::TestWithParam<HexCase> {};

// Negative values are written as their 32-bit two's complement pattern, so -1 is FFFFFFFF and
// -2147483633, which is 15 above the minimum, is 8000000F. Small values get no leading zeros.
TEST_P(HexTexts, RoundTrip) {
  EXPECT_EQ(com::ToHexText(GetParam().value), GetParam().text);
  EXPECT_EQ(com::HexToLong(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, HexTexts,
                         ::testing::Values(HexCase{0, "0"}, HexCase{255, "FF"}, HexCase{12632256, "C0C0C0"},
                                           HexCase{-1, "FFFFFFFF"}, HexCase{-2147483633, "8000000F"},
                                           HexCase{INT32_MIN, "80000000"}, HexCase{INT32_MAX, "7FFFFFFF"},
                                           HexCase{16, "10"}),
                         [](const auto& info) { return testkit::TextName(info.param.text); });

TEST(HexToLong, AcceptsEitherCaseAndRejectsAnythingElse) {
  EXPECT_EQ(com::HexToLong("ff"), 255);
  // Leading zeros do not count towards the length: these twelve characters are still 255, while
  // the nine significant digits of 123456789 overflow.
  EXPECT_EQ(com::HexToLong("0000000000ff"), 255);
  // Unlike ToLong, this conversion accepts no surrounding spaces and no sign.
  for (const char* bad : {"", " FF", "FF ", "&HFF", "0x1F", "-1", "+1", "G"})
    EXPECT_COM_ERROR(com::HexToLong(bad), com::kTypeMismatch, "");
  EXPECT_COM_ERROR(com::HexToLong("123456789"), com::kOverflow, "");
  EXPECT_COM_ERROR(com::HexToLong("FFFFFFFFFFFFFFFFFFFF"), com::kOverflow, "");
}

struct TimeCase {
  const char* text;
  const char* formatted;  // nullptr: not a time of day
};

void PrintTo(const TimeCase& pCase, std::ostream* pOut) { *pOut << "\"" << pCase.text << "\""; }

class TimesOfDay : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimesOfDay, AreReadInTheirFixedForms) {
  std::optional<com::TimeOfDay> time = com::ToTimeOfDay(GetParam().text);
  if (!GetParam().formatted) {
    EXPECT_FALSE(time) << GetParam().text;
    return;
  }
  // A fatal check, because the next line dereferences the optional.
  ASSERT_TRUE(time) << GetParam().text;
  EXPECT_EQ(com::HourMinuteText(*time), GetParam().formatted);
}

// The hour may have one digit, but minutes and seconds need two, so "8:5" is refused. Seconds must
// be valid and are then cut off without rounding: "08:30:59" gives 08:30. A leading date is day
// first and has to exist, so 29/2/2024 passes and 29/2/2023 does not. A date alone stands for
// midnight.
INSTANTIATE_TEST_SUITE_P(
    Texts, TimesOfDay,
    ::testing::Values(TimeCase{"8:30", "08:30"}, TimeCase{"08:30", "08:30"}, TimeCase{"08:30:59", "08:30"},
                      TimeCase{" 23:59 ", "23:59"}, TimeCase{"0:00:00", "00:00"},
                      TimeCase{"29/2/2024 7:05", "07:05"}, TimeCase{"29/02/2024  07:05:01", "07:05"},
                      TimeCase{"31/12/2024", "00:00"}, TimeCase{"29/2/2023 07:05", nullptr},
                      TimeCase{"1/13/2024 07:05", nullptr}, TimeCase{"2024-01-01 07:05", nullptr},
                      TimeCase{"07:05 1/1/2024", nullptr}, TimeCase{"1/1/2024 07:05 x", nullptr},
                      TimeCase{"", nullptr}, TimeCase{"24:00", nullptr}, TimeCase{"12:60", nullptr},
                      TimeCase{"12:30:60", nullptr}, TimeCase{"8:5", nullptr}, TimeCase{"8:30:5", nullptr},
                      TimeCase{"123:00", nullptr}, TimeCase{"08:30:", nullptr}, TimeCase{"08:30 PM", nullptr},
                      TimeCase{"-1:30", nullptr}, TimeCase{":30", nullptr}, TimeCase{"0830", nullptr}),
    [](const auto& info) { return testkit::TextName(info.param.text); });

// A serial counts days from 30/12/1899, which is 0.
struct DateCase {
  int64_t serial;
  const char* text;
};

TEST(DateText, WritesTheDayFirstFormThatSplitDateTimeReadsBack) {
  // Serial 60 is 28/02/1900: 1 January 1900 is 2, and 28 February comes 58 days later. The last
  // two rows are the first and last days that can be shown as dates.
  const DateCase cases[] = {{0, "30/12/1899"},  {1, "31/12/1899"},       {2, "01/01/1900"},
                            {60, "28/02/1900"}, {45000, "15/03/2023"},   {45351, "29/02/2024"},
                            {-1, "29/12/1899"}, {-693593, "01/01/0001"}, {2958465, "31/12/9999"}};
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(com::DateText(c.serial), c.text);
    // The time starts with old content to prove that SplitDateTime clears it when the text has no
    // time part.
    std::string day, time = "old";
    com::SplitDateTime(c.text, day, time);
    EXPECT_EQ(day, std::to_string(c.serial));
    EXPECT_EQ(time, "");
  }
}

// A day number outside the years a date can show is written as the number, never as a date of
// some other year.
TEST(DateText, ADayNoDateCanShowIsWrittenAsTheNumber) {
  // The first two rows lie one day beyond each end of the range. The last one needs more than 32
  // bits, so the number must not be narrowed on its way to text.
  const DateCase cases[] = {{-693594, "-693594"},
                            {2958466, "2958466"},
                            {2147483000, "2147483000"},
                            {-2147483648LL, "-2147483648"},
                            {int64_t(1) << 40, "1099511627776"}};
  for (const DateCase& c : cases) {
    EXPECT_FALSE(com::IsDateSerial(c.serial)) << c.text;
    EXPECT_EQ(com::DateText(c.serial), c.text);
  }
  // Both limits belong to the range.
  for (const int64_t serial : {com::kFirstDateSerial, int64_t(0), com::kLastDateSerial})
    EXPECT_TRUE(com::IsDateSerial(serial)) << serial;
}

// A stored time of day reads as the same fraction whether it holds the fraction's digits, the
// number with its decimal point or, as a Spanish locale writes it, with a decimal comma; the
// digits SplitDateTime gives read back as the time split.
TEST(DayFractionOfTime, ReadsTheDigitsAndTheNumberWithItsPointOrComma) {
  // Digits without a decimal sign are taken as the places after it, so "375" is 0.375 and the zero
  // in "05" counts, giving 0.05. With a decimal sign the whole part is dropped: "1.25" gives 0.25
  // and "2,5" gives 0.5. Empty text is midnight.
  const std::pair<const char*, double> cases[] = {
      {"375", 0.375}, {"0.375", 0.375}, {"0,375", 0.375}, {" 75 ", 0.75}, {"0.75", 0.75},
      {"05", 0.05},   {"", 0},          {"0", 0},         {"1.25", 0.25}, {"2,5", 0.5}};
  for (const auto& [stored, fraction] : cases) {
    SCOPED_TRACE(stored);
    EXPECT_DOUBLE_EQ(com::DayFractionOfTime(stored), fraction);
  }
  // 09:00:00 is 9 / 24 = 0.375 of a day. The times one second away from midnight show that the
  // digits are precise enough to restore a single second.
  for (const char* time : {"09:00:00", "18:00:00", "23:59:59", "00:00:01"}) {
    std::string day, digits;
    com::SplitDateTime(time, day, digits);
    EXPECT_EQ(com::TimeText(com::TimeOfDayOfFraction(com::DayFractionOfTime(digits))), time);
  }
  EXPECT_COM_ERROR(com::DayFractionOfTime("nine"), com::kTypeMismatch, "");
  EXPECT_COM_ERROR(com::DayFractionOfTime("0.3.75"), com::kTypeMismatch, "");
}

TEST(TimeOfDayOfFraction, RoundsToTheSecondWithinTheDay) {
  // The nearest second is taken, with a half going up: 0.49 of a second gives 0 and 0.5 gives 1.
  // Rounding 86399.7 would reach 86400, which is the next day, so the result is held at 23:59:59.
  // A negative fraction is held at midnight.
  const std::pair<double, const char*> cases[] = {{0.0, "00:00:00"},
                                                  {1.0 / 3, "08:00:00"},
                                                  {0.5, "12:00:00"},
                                                  {0.375, "09:00:00"},
                                                  {1.0 / 86400 * 0.49, "00:00:00"},
                                                  {1.0 / 86400 * 0.5, "00:00:01"},
                                                  {86399.4 / 86400, "23:59:59"},
                                                  {86399.7 / 86400, "23:59:59"},
                                                  {-0.1, "00:00:00"}};
  for (const auto& [fraction, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(com::TimeText(com::TimeOfDayOfFraction(fraction)), text);
  }
}

}  // namespace
