#pragma once

#include <QLocale>
#include <string>

namespace VireoStudio {

// The locale of the current interface language (the language file "Spanish" writes dates as
// Spanish does); the user's locale when the language is none Qt knows.
QLocale InterfaceLocale();

// A moment of the repository (a day serial with the time of day as its fraction) written in the
// interface language's locale: the short date, then the short time of day unless it is
// midnight. A day no date can show (past year 9999) is written as the number.
std::string MomentInLocale(double pDaySerial);

}  // namespace VireoStudio
