#include "moment_text.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "cCustomize.h"
#include "com/convert.h"
#include "qt_translations.h"

namespace VireoStudio {

QLocale InterfaceLocale() {
  QString name;
  try {
    name = QtLocaleName(cCustomize().GetCurrentLanguage());
  } catch (const std::exception&) {
    // Without the setting the dates follow the user's locale.
  }
  return name.isEmpty() ? QLocale() : QLocale(name);
}

std::string MomentInLocale(double pDaySerial) {
  const double days = std::floor(pDaySerial);
  if (!std::isfinite(days) || !com::IsDateSerial(static_cast<int64_t>(std::clamp(days, -1e15, 1e15))))
    return com::DoubleToText(pDaySerial);
  const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
  const com::TimeOfDay time = com::TimeOfDayOfFraction(pDaySerial - days);
  const QLocale locale = InterfaceLocale();
  QString text = locale.toString(date, QLocale::ShortFormat);
  if (time.hour != 0 || time.minute != 0 || time.second != 0)
    text += " " + locale.toString(QTime(time.hour, time.minute, time.second), QLocale::ShortFormat);
  return text.toStdString();
}

}  // namespace VireoStudio
