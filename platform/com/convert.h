#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The platform's conversions between texts and values, locale-free. Every library converts
// through this one module.
namespace com {

// Leading and trailing spaces removed; tabs and line breaks are not blanks here.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Text to a number: surrounding spaces ignored, an optional sign, digits with an optional "."
// fraction (or a single "," fraction, as older documents carry) and an optional exponent. Fractions round half to even. Empty or non-numeric text
// raises 13; a value outside the target range raises 6.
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

}  // namespace com
