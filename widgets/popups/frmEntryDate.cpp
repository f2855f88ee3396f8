#include "frmEntryDate.h"

#include <QCalendarWidget>

namespace VireoWidgets {

frmEntryDate::frmEntryDate(QWidget* parent) : EntryPopup("frmEntryDate", 199, 159, parent) {
  MonthView_ = new QCalendarWidget(this);
  MonthView_->setObjectName("MonthView");
  // Without week numbers and with one-letter day names the seven days fit the small pop-up.
  MonthView_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  MonthView_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  // Only the days a stored date can show may be chosen, typed years included.
  MonthView_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
  FillWithField(*MonthView_);
  WatchKeys(*MonthView_);
  connect(MonthView_, &QCalendarWidget::activated, this, [this] { Accept(); });
}

void frmEntryDate::EnterPressed() { Accept(); }

void frmEntryDate::Activated() { MonthView_->setFocus(); }

}  // namespace VireoWidgets
