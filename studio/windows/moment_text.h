#pragma once

#include <string>

namespace VireoStudio {

// A moment of the repository (a day serial with the time of day as its fraction) written in the
// user's locale: the short date, then the short time of day unless it is midnight. A day no date
// can show (past year 9999) is written as the number.
std::string MomentInLocale(double pDaySerial);

}  // namespace VireoStudio
