#pragma once

#include <string>

// The date helpers of the documentation library.
namespace docs::modFnc {

// The date-time value of a stored pair: the day number plus the time digits read as the
// fraction of a day ("5" is noon, "25" six o'clock); an empty text counts as 0. Raises 13 for
// a text that is no number.
double DateTimeMerge(const std::string& pDate, const std::string& pTime);

}  // namespace docs::modFnc
