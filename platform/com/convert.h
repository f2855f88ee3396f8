#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The platform's conversions between texts and values, locale-free. Every library converts
// through this one module.
namespace com {

// Leading and trailing spaces removed; tabs and line breaks are not blanks here.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
// The letters A to Z turned into a to z; every other byte unchanged.
std::string LCase(std::string_view text);
// The letters a to z turned into A to Z, and so are the accented small letters of the Latin-1
// range written in UTF-8 ("á", "ñ", "ü" to "Á", "Ñ", "Ü"), which keep their length; every other
// byte unchanged. For comparing texts that users typed without regard to case.
std::string UCase(std::string_view text);

// Text to a number: surrounding spaces ignored, an optional sign, digits with an optional "."
// fraction (or a single "," fraction, as older documents carry) and an optional exponent. Fractions round
// half to even. Empty or non-numeric text raises 13; a value outside the target range raises 6.
int32_t ToLong(std::string_view text);
int16_t ToInteger(std::string_view text);
double ToDouble(std::string_view text);

// Rounds half to even into the range of the target; raises 6 when it does not fit.
int32_t RoundToLong(double value);
int16_t RoundToInteger(double value);

// "True"/"False" in any case, or a number (zero is false). Anything else raises 13.
bool ToBoolean(std::string_view text);

// Plain decimal text: a minus sign for negatives, no blanks, no leading zeros.
std::string ToText(int64_t value);
// The shortest "."-decimal text that reads back as exactly the same double, whatever the
// locale ("0.1", "2.5", "1e+20"). Infinities and NaN raise 6.
std::string DoubleToText(double value);

// Date-time values count days from 1899-12-30 (day 0); the fraction is the time of day. The two
// texts of a split are the whole-day number ("45000") and the decimal digits of the day's
// fraction, leading zeros kept and trailing zeros dropped (12:00:00 is "5", 01:12:00 is "05",
// midnight is ""), taken to fifteen significant digits. A day before 1899-12-30 has a negative
// number and its fraction still counts forward from that day's midnight, so the day number is
// always the whole part of the joined value.

// Joins the two texts again: date + time / 10^(characters of time), an empty text counting as
// "0". Raises 13 when a part is no number.
double MergeDateTime(std::string_view datePart, std::string_view timePart);

// The fraction of a day that a stored time of day stands for. The stored form is the digits of
// the fraction, as SplitDateTime gives them and MergeDateTime reads them ("375" is 0.375, ""
// midnight); a text that carries a decimal point or a single decimal comma, as documents written
// elsewhere hold ("0.375", "0,375"), is read as the number it spells and gives its fraction.
// Raises 13 when the text is no number.
double DayFractionOfTime(std::string_view stored);

// Splits a date, a time of day or both. Accepted forms, surrounded by any spaces:
//   "H:MM" or "H:MM:SS"  a time of day: hours 0-23, minutes and seconds 0-59, one or two digits
//                        each (the date part is then "0");
//   "D/M/YYYY"           a date, day first: day and month of one or two digits, a four-digit
//                        year from 0001 (the time part is then "");
//   "D/M/YYYY H:MM:SS"   a date and a time separated by one or more spaces ("H:MM" too).
// Nothing else is read (no month names, no AM/PM, no locale forms). Raises 13 for any other
// text and leaves both outputs untouched then.
void SplitDateTime(std::string_view text, std::string& datePart, std::string& timePart);

// A time of day.
struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A time of day written "H:MM", "HH:MM" or "HH:MM:SS" (hours 0 to 23, minutes and seconds with
// two digits), optionally after a date of the form SplitDateTime reads ("D/M/YYYY 8:30"); a date
// alone is midnight. Surrounding spaces are ignored. Any other text, and any value out of range
// ("25:00", "8:5"), gives nullopt.
std::optional<TimeOfDay> ToTimeOfDay(std::string_view text);
// "HH:MM": hour and minutes with two digits each, the seconds dropped.
std::string HourMinuteText(const TimeOfDay& time);
// "HH:MM:SS", two digits each.
std::string TimeText(const TimeOfDay& time);
// The time of day of a day fraction, rounded to the nearest second and kept within the day
// (a fraction that rounds up to midnight of the next day gives 23:59:59; below 0 gives 00:00:00).
TimeOfDay TimeOfDayOfFraction(double fraction);
// The day serials a date can show: 0001-01-01 (-693593) to 9999-12-31 (2958465), the years of
// four digits that SplitDateTime reads. A day number outside them is shown as the number.
inline constexpr int64_t kFirstDateSerial = -693593;
inline constexpr int64_t kLastDateSerial = 2958465;
bool IsDateSerial(int64_t daySerial);
// The date of a day serial written "DD/MM/YYYY", the form SplitDateTime reads (45000 is
// "15/03/2023"); a serial outside what a date can show is written as the number.
std::string DateText(int64_t daySerial);

// The upper-case hexadecimal digits of the 32-bit pattern of `value`: no prefix, no leading
// zeros ("0", "FF", "C0C0C0"); a negative value gives its eight-digit pattern ("FFFFFFFF").
std::string ToHexText(int32_t value);
// One or more hexadecimal digits in either case and nothing else (no blanks, prefix or sign),
// read as a 32-bit pattern, so that "80000000" to "FFFFFFFF" are the negative numbers they
// spell and every text of ToHexText reads back to its value. Empty or non-hexadecimal text
// raises 13; more than eight significant digits raise 6.
int32_t HexToLong(std::string_view text);

}  // namespace com
