#include "convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "com_error.h"

namespace com {

namespace {

bool IsSpace(char c) { return c == ' '; }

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
  if (comma != std::string::npos && t.find(',', comma + 1) == std::string::npos &&
      t.find('.') == std::string::npos)
    t[comma] = '.';
  for (char c : t) {
    bool ok = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
    if (!ok) return false;
  }
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) Raise(kOverflow);
  return ec == std::errc() && ptr == end;
}

template <class Int>
Int RoundInto(double value) {
  double r = std::nearbyint(value);  // the default rounding mode rounds half to even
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
  if (ec == std::errc() && ptr == end && begin != end) return whole;
  double value = 0;
  if (!ParseNumber(t, value)) Raise(kTypeMismatch);
  return RoundInto<Int>(value);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads exactly `count` digits from `text` at `at`, moving `at` past them.
bool ReadDigits(std::string_view text, size_t& at, size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = text[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += count;
  return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "YYYY-MM-DD" at the start of `text`, a real calendar day.
bool ReadIsoDate(std::string_view text, size_t& at) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int year = 0, month = 0, day = 0;
  if (!ReadDigits(text, at, 4, year) || at >= text.size() || text[at++] != '-') return false;
  if (!ReadDigits(text, at, 2, month) || at >= text.size() || text[at++] != '-') return false;
  if (!ReadDigits(text, at, 2, day) || month < 1 || month > 12 || day < 1) return false;
  int last = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day <= last;
}

// "H:MM", "HH:MM" or "HH:MM:SS" filling the rest of `text` from `at`.
std::optional<TimeOfDay> ReadTime(std::string_view text, size_t at) {
  TimeOfDay time;
  size_t colon = text.find(':', at);
  if (colon == std::string_view::npos || colon - at < 1 || colon - at > 2) return std::nullopt;
  if (!ReadDigits(text, at, colon - at, time.hour)) return std::nullopt;
  ++at;
  if (!ReadDigits(text, at, 2, time.minute)) return std::nullopt;
  if (at < text.size()) {
    if (text[at++] != ':' || !ReadDigits(text, at, 2, time.second) || at != text.size()) return std::nullopt;
  }
  if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
  return time;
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

std::string LCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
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
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, ptr);
}

std::string ToHexText(int32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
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
    if (pattern > 0xFFFFFFFFu) Raise(kOverflow);
  }
  return static_cast<int32_t>(static_cast<uint32_t>(pattern));
}

std::optional<TimeOfDay> ToTimeOfDay(std::string_view text) {
  std::string t = Trim(text);
  std::string_view rest(t);
  size_t at = 0;
  size_t dateEnd = 0;
  if (ReadIsoDate(rest, dateEnd)) {
    if (dateEnd == rest.size()) return TimeOfDay{};
    if (rest[dateEnd] == 'T') {
      at = dateEnd + 1;
    } else {
      at = dateEnd;
      while (at < rest.size() && rest[at] == ' ') ++at;
      if (at == dateEnd) return std::nullopt;
    }
  }
  return ReadTime(rest, at);
}

std::string HourMinuteText(const TimeOfDay& time) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", time.hour % 100, time.minute % 100);
  return buf;
}

}  // namespace com
