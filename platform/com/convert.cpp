#include "convert.h"

#include <charconv>
#include <cmath>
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

}  // namespace com
