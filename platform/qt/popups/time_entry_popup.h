#pragma once

#include <string>

#include "entry_popup.h"

namespace popups {

class TimeField;

// The time pop-up: one time field (`pvTime`) filling the pop-up, in the form the pop-up is made
// with. Its value follows the field on every change; shown with no value it starts on the
// current time. Enter accepts only while the field holds a time.
class TimeEntryPopup : public EntryPopup {
 public:
  // `format` is "HH:mm" or "HH:mm:ss".
  TimeEntryPopup(const QString& name, const QString& format, QWidget* parent);

 protected:
  const std::string& TimeValue() const { return value_; }
  void SetTimeValue(const std::string& value) { value_ = value; }

  void EnterPressed() override;
  void Activated() override;

 private:
  QString format_;
  std::string value_;
  TimeField* pvTime_ = nullptr;
};

}  // namespace popups
