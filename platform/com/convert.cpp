/*
 * Converts stored texts to numbers, flags, dates and times and back, independent of the process
 * locale. Number texts end in ParseNumber, integers only after an exact first try; a text of the
 * wrong form raises a type mismatch and a value out of range an overflow. Dates are day counts
 * from 1899-12-30, and times are seconds of the day or the decimal digits of a day fraction.
 * SplitDateTime writes such a pair of texts and MergeDateTime joins one into a single number.
 * Nothing is kept between calls.
 */
#include "convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "com_error.h"

namespace com {

namespace {

// Only the blank counts as space, so tabs and line breaks survive trimming and make a number text
// invalid.
bool IsSpace(char c) { return c == ' '; }

// Folds ASCII letters only; bytes of accented letters must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A number in the plain decimal form only; hex floats, "inf" and "nan" are no numbers here.
// A single "," with no "." is a decimal comma, as texts written under a Spanish locale carry.
bool ParseNumber(std::string_view text, double& value) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  size_t comma = t.find(',');
  // "1,5" becomes "1.5" and "1,234" becomes "1.234". In "1,234.5" or "1,2,3" the commas stay and
  // the character check below rejects the text, so thousands separators are never accepted.
  if (comma != std::string::npos && t.find(',', comma + 1) == std::string::npos &&
      t.find('.') == std::string::npos)
    t[comma] = '.';
  for (char c : t) {
    bool ok = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
    if (!ok) return false;
  }
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  // from_chars takes a leading minus but no plus, so the plus is stepped over.
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) Raise(kOverflow);
  // The whole text must be used up; "1-2" stops after the 1 and is refused.
  return ec == std::errc() && ptr == end;
}

template <class Int>
Int RoundInto(double value) {
  // 2.5 gives 2 and 3.5 gives 4.
  double r = std::nearbyint(value);  // the default rounding mode rounds half to even
  // The range is checked after rounding and before the cast, because casting a value that does not
  // fit is undefined. For 16 bits, 32767.4 passes as 32767 while 32767.5 rounds to 32768 and
  // overflows.
  if (!std::isfinite(r) || r < double(std::numeric_limits<Int>::min()) ||
      r > double(std::numeric_limits<Int>::max()))
    Raise(kOverflow);
  return static_cast<Int>(r);
}

template <class Int>
Int ToInt(std::string_view text) {
  // Integers are parsed exactly so that large values never pass through a double.
  std::string t = Trim(text);
  Int whole{};
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, whole);
  // Texts such as "2.5" or "1e3", and integers too large for the type, fail this test and go on to
  // the path through a double, which rounds them or raises the overflow.
  if (ec == std::errc() && ptr == end && begin != end) return whole;
  double value = 0;
  if (!ParseNumber(t, value)) Raise(kTypeMismatch);
  return RoundInto<Int>(value);
}

// The parts of `text` between single `separator` characters; with `collapse`, runs of the
// separator count as one and empty parts are dropped.
std::vector<std::string_view> SplitText(std::string_view text, char separator, bool collapse) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!collapse || !part.empty()) parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A run of `minDigits` to `maxDigits` decimal digits and nothing else, within [low, high].
std::optional<int> Digits(std::string_view text, size_t minDigits, size_t maxDigits, int low, int high) {
  // The length limit also keeps the sum below from overflowing; callers ask for four digits at
  // most.
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls last.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The day within the March-based year: 153 days in five months gives the 31 and 30 day pattern.
  // 30 December is (153 * 9 + 2) / 5 + 30 - 1 = 304.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years of 146097 days, and 719468 moves day 0 to 1970-01-01. For 1899-12-30: 4 *
  // 146097 + 109511 - 719468 = -25569.
  return era * 146097 + doe - 719468;
}

// The month must be 1 to 12, as it indexes the table. February has 28 days in 1900 and 29 in 2000.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// "D/M/YYYY" as a day serial (1899-12-30 is day 0).
std::optional<int64_t> DateSerial(std::string_view text) {
  std::vector<std::string_view> parts = SplitText(text, '/', false);
  if (parts.size() != 3) return std::nullopt;
  std::optional<int> year = Digits(parts[2], 4, 4, 1, 9999);
  std::optional<int> month = Digits(parts[1], 1, 2, 1, 12);
  // Year and month must be valid before the day is checked, since its upper limit depends on both.
  if (!year || !month) return std::nullopt;
  std::optional<int> day = Digits(parts[0], 1, 2, 1, DaysInMonth(*year, *month));
  if (!day) return std::nullopt;
  // "1/1/1970" gives 0 - (-25569) = 25569.
  return DaysFromCivil(*year, *month, *day) - DaysFromCivil(1899, 12, 30);
}

// "H:MM" or "H:MM:SS" as seconds since midnight.
std::optional<int> SecondsOfDay(std::string_view text) {
  std::vector<std::string_view> parts = SplitText(text, ':', false);
  if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
  std::optional<int> hours = Digits(parts[0], 1, 2, 0, 23);
  std::optional<int> minutes = Digits(parts[1], 1, 2, 0, 59);
  // Missing seconds count as 0, while seconds that are present but invalid reject the text.
  std::optional<int> seconds = parts.size() == 3 ? Digits(parts[2], 1, 2, 0, 59) : 0;
  if (!hours || !minutes || !seconds) return std::nullopt;
  // "1:02:03" gives (1 * 60 + 2) * 60 + 3 = 3723.
  return (*hours * 60 + *minutes) * 60 + *seconds;
}

// The decimal digits after the point of a fraction 0 <= f < 1, to fifteen significant digits:
// the mantissa's digits without trailing zeros, after as many zeros as the exponent asks for
// (one second, 1.15740740740741e-05, gives "0000115740740740741").
std::string FractionDigits(double fraction) {
  if (fraction == 0) return {};
  char buf[32];
  // One digit before the point and 14 after it make the fifteen significant digits.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, fraction, std::chars_format::scientific, 14);
  std::string_view text(buf, ptr);
  size_t e = text.find('e');
  // Joins the digit before the point to those after it, skipping the point at index 1.
  std::string digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
  digits.erase(digits.find_last_not_of('0') + 1);
  int exponent = 0;
  std::from_chars(text.data() + e + 1, text.data() + text.size(), exponent);
  // The exponent is negative for the fractions passed in. 0.5 has exponent -1 and needs no zeros,
  // giving "5"; exponent -5 needs four.
  return std::string(size_t(-exponent - 1), '0') + digits;
}

// The minutes and seconds of a time "H:MM:SS" are written with two digits each.
bool TwoDigitMinutesAndSeconds(std::string_view time) {
  std::vector<std::string_view> parts = SplitText(time, ':', false);
  // Starts at the second part because the hour may have one digit: "9:05" passes, "9:5" does not.
  return std::all_of(parts.begin() + 1, parts.end(), [](std::string_view part) { return part.size() == 2; });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string LTrim(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && IsSpace(text[b])) ++b;
  return std::string(text.substr(b));
}

std::string RTrim(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && IsSpace(text[e - 1])) --e;
  return std::string(text.substr(0, e));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

// Lowers ASCII letters only, so unlike UCase it leaves accented capitals as they are.
std::string LCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

std::string UCase(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      // Works on UTF-8 bytes: an accented small letter is the lead byte C3 and a second byte, so é
      // (C3 A9) becomes É (C3 89).
      out[i] = char(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00E0 to U+00FE but the division sign: the capital lies 0x20 below, in the same lead byte.
      const auto next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = char(next - 0x20);
      // Steps over the second byte, which belongs to the pair just handled.
      ++i;
    }
  }
  return out;
}

int32_t ToLong(std::string_view text) { return ToInt<int32_t>(text); }

int16_t ToInteger(std::string_view text) { return ToInt<int16_t>(text); }

double ToDouble(std::string_view text) {
  double value = 0;
  if (!ParseNumber(text, value)) Raise(kTypeMismatch);
  return value;
}

int32_t RoundToLong(double value) { return RoundInto<int32_t>(value); }

int16_t RoundToInteger(double value) { return RoundInto<int16_t>(value); }

// Accepts true and false in any case, or a number, where anything but 0 is true: "-1" gives true.
// Other words and an empty text raise a type mismatch.
bool ToBoolean(std::string_view text) {
  std::string t = Trim(text);
  if (EqualsNoCase(t, "true")) return true;
  if (EqualsNoCase(t, "false")) return false;
  double value = 0;
  if (!ParseNumber(t, value)) Raise(kTypeMismatch);
  return value != 0;
}

std::string ToText(int64_t value) { return std::to_string(value); }

std::string DoubleToText(double value) {
  if (!std::isfinite(value)) Raise(kOverflow);
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // with a point in every locale: 0.1 gives "0.1".
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, ptr);
}

double MergeDateTime(std::string_view datePart, std::string_view timePart) {
  std::string_view date = datePart.empty() ? "0" : datePart;
  std::string_view time = timePart.empty() ? "0" : timePart;
  double whole = ToDouble(date);
  double digits = ToDouble(time);
  // The time part holds the digits after the decimal point, so its length sets the scale and
  // leading zeros count: "2" and "25" give 2 + 25 / 100 = 2.25, "2" and "025" give 2.025.
  return whole + digits / std::pow(10.0, double(time.size()));
}

double DayFractionOfTime(std::string_view stored) {
  const std::string text = Trim(stored);
  // A text without a point or comma is taken as bare fraction digits, so "5" means 0.5 and an
  // empty text 0. Trimming comes first because MergeDateTime scales by the text's length.
  if (text.find_first_of(".,") == std::string::npos) return MergeDateTime("", text);
  const double value = ToDouble(text);
  // Drops whole days: "2.25" gives 0.25.
  return value - std::floor(value);
}

void SplitDateTime(std::string_view text, std::string& datePart, std::string& timePart) {
  std::vector<std::string_view> words = SplitText(text, ' ', true);
  std::optional<int64_t> day;
  std::optional<int> seconds;
  if (words.size() == 1 && words[0].find(':') != std::string_view::npos) {
    // A time alone belongs to day 0.
    day = 0;
    seconds = SecondsOfDay(words[0]);
  } else if (words.size() == 1) {
    day = DateSerial(words[0]);
    seconds = 0;
  } else if (words.size() == 2) {
    day = DateSerial(words[0]);
    seconds = SecondsOfDay(words[1]);
  }
  // Both outputs are written only after this check, so a refused text leaves them unchanged.
  if (!day || !seconds) Raise(kTypeMismatch);
  // The fraction comes from the time alone, not from the sum with the day, so that every
  // date keeps all fifteen digits of its time.
  timePart = FractionDigits(*seconds / 86400.0);
  // "1/1/1900 12:00" gives the date part "2" and the time part "5"; midnight gives an empty time
  // part, which MergeDateTime reads as 0.
  datePart = ToText(*day);
}

// Returns no value for a bad text instead of raising. A date in front is checked and then ignored,
// and a date alone gives the default TimeOfDay. It is stricter than SplitDateTime, which accepts
// "9:5".
std::optional<TimeOfDay> ToTimeOfDay(std::string_view text) {
  std::vector<std::string_view> words = SplitText(text, ' ', true);
  if (words.empty() || words.size() > 2) return std::nullopt;
  const bool hasTime = words.back().find(':') != std::string_view::npos;
  const size_t dateWords = words.size() - (hasTime ? 1 : 0);
  if (dateWords > 1 || (dateWords == 1 && !DateSerial(words[0]))) return std::nullopt;
  if (!hasTime) return TimeOfDay{};
  std::optional<int> seconds = SecondsOfDay(words.back());
  if (!seconds || !TwoDigitMinutesAndSeconds(words.back())) return std::nullopt;
  return TimeOfDay{*seconds / 3600, *seconds / 60 % 60, *seconds % 60};
}

std::string HourMinuteText(const TimeOfDay& time) {
  char buf[8];
  // The remainders limit each field to three characters with a sign, so even "-99:-99" fits the
  // buffer with its end mark.
  std::snprintf(buf, sizeof buf, "%02d:%02d", time.hour % 100, time.minute % 100);
  return buf;
}

std::string TimeText(const TimeOfDay& time) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", time.hour % 100, time.minute % 100, time.second % 100);
  return buf;
}

TimeOfDay TimeOfDayOfFraction(double fraction) {
  // Rounds to the nearest second, because a stored fraction may lie just below the second it
  // stands for.
  const double rounded = std::round(fraction * 86400.0);
  // The limit keeps a fraction near 1 within the day: 0.999999 rounds to 86400 and becomes
  // 23:59:59, not 24:00:00.
  const int seconds = rounded <= 0 ? 0 : rounded >= 86399 ? 86399 : static_cast<int>(rounded);
  return TimeOfDay{seconds / 3600, seconds / 60 % 60, seconds % 60};
}

bool IsDateSerial(int64_t daySerial) { return daySerial >= kFirstDateSerial && daySerial <= kLastDateSerial; }

std::string DateText(int64_t daySerial) {
  // A serial outside the date range comes back as its plain number.
  if (!IsDateSerial(daySerial)) return ToText(daySerial);
  // Civil date of a day count from 1970-01-01 (the inverse of DaysFromCivil).
  const int64_t z = daySerial + DaysFromCivil(1899, 12, 30) + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month index counted from March, so 10 and 11 are January and February of the next civil year.
  // Serial 2 gives day 306 of the March-based year, index 10, and the text "01/01/1900".
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%02lld/%02lld/%04lld", static_cast<long long>(day),
                static_cast<long long>(month), static_cast<long long>(year));
  return buf;
}

std::string ToHexText(int32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // The unsigned pattern shifts in zeros, so the loop ends for negative values too: -1 gives
  // "FFFFFFFF". The body runs once before the test, so 0 gives "0".
  uint32_t pattern = static_cast<uint32_t>(value);
  std::string out;
  do {
    out.insert(out.begin(), kDigits[pattern & 0xF]);
    pattern >>= 4;
  } while (pattern != 0);
  return out;
}

int32_t HexToLong(std::string_view text) {
  if (text.empty()) Raise(kTypeMismatch);
  uint64_t pattern = 0;
  for (char c : text) {
    int digit = HexDigit(c);
    if (digit < 0) Raise(kTypeMismatch);
    pattern = (pattern << 4) | uint64_t(digit);
    // Checked after each digit, so the 64-bit pattern cannot overflow however long the text is;
    // leading zeros do no harm.
    if (pattern > 0xFFFFFFFFu) Raise(kOverflow);
  }
  // Takes the 32 bits as a signed value, the reverse of ToHexText: "FFFFFFFF" gives -1.
  return static_cast<int32_t>(static_cast<uint32_t>(pattern));
}

}  // namespace com
