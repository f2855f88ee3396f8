#pragma once

#include <QLineEdit>
#include <string>

namespace popups {

// A field for a time of day in a fixed form, "HH:mm" or "HH:mm:ss" (two digits each, 24-hour
// clock). The user types over the digits; the separators stay. Its time is the text while that is
// a complete, valid time, and blank otherwise (a cleared or half-typed field).
class TimeField : public QLineEdit {
 public:
  TimeField(const QString& name, const QString& format, QWidget* parent);

  // The time shown, in the field's form, or "" when the field holds no complete time.
  std::string Time() const;
  // Shows `text`; a time written another way ("8:30", "08:30:15") is shown in the field's form.
  void SetTime(const std::string& text);

 private:
  QString format_;
};

}  // namespace popups
