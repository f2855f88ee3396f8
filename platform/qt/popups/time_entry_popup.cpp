#include "time_entry_popup.h"

#include <QTime>

#include "com/convert.h"
#include "time_field.h"

namespace popups {

TimeEntryPopup::TimeEntryPopup(const QString& name, const QString& format, QWidget* parent)
    : EntryPopup(name, 109, 27, parent), format_(format), pvTime_(new TimeField("pvTime", format, this)) {
  pvTime_->SetTime("12:00");
  FillWithField(*pvTime_);
  WatchKeys(*pvTime_);
  connect(pvTime_, &QLineEdit::textChanged, this, [this] { value_ = pvTime_->Time(); });
}

void TimeEntryPopup::EnterPressed() {
  if (!com::Trim(pvTime_->Time()).empty()) Accept();
}

void TimeEntryPopup::Activated() {
  if (value_.empty()) value_ = QTime::currentTime().toString(format_).toStdString();
  pvTime_->SetTime(value_);
  pvTime_->setCursorPosition(0);
  pvTime_->setFocus();
}

}  // namespace popups
