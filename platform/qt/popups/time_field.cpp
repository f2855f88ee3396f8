#include "time_field.h"

#include <QTime>
#include <optional>

#include "com/convert.h"

namespace popups {

TimeField::TimeField(const QString& name, const QString& format, QWidget* parent)
    : QLineEdit(parent), format_(format) {
  setObjectName(name);
  QString mask = format;
  for (QChar& c : mask)
    if (c != ':') c = '9';
  setInputMask(mask + ";_");
}

std::string TimeField::Time() const {
  return QTime::fromString(text(), format_).isValid() ? text().toStdString() : std::string();
}

void TimeField::SetTime(const std::string& text) {
  const std::optional<com::TimeOfDay> time = com::ToTimeOfDay(text);
  setText(time ? QTime(time->hour, time->minute, time->second).toString(format_)
               : QString::fromStdString(text));
}

}  // namespace popups
