#include "frmEntryDate.h"

#include <QCalendarWidget>

namespace VireoWidgets {

frmEntryDate::frmEntryDate(QWidget* parent) : EntryPopup("frmEntryDate", 199, 159, parent) {
  MonthView_ = new QCalendarWidget(this);
  MonthView_->setObjectName("MonthView");
  FillWithField(*MonthView_);
  WatchKeys(*MonthView_);
  connect(MonthView_, &QCalendarWidget::activated, this, [this] { Accept(); });
}

void frmEntryDate::EnterPressed() { Accept(); }

void frmEntryDate::Activated() { MonthView_->setFocus(); }

}  // namespace VireoWidgets
