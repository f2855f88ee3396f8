#pragma once

#include "qt/popups/entry_popup.h"

class QCalendarWidget;

namespace VireoWidgets {

// The pop-up in which a calendar date is chosen. The caller sets the date of `MonthView` before
// showing it and reads it when `Cancelado` is false. A double-click on a date or Enter accepts.
// The calendar offers the days from 0001-01-01 to 9999-12-31 only.
class frmEntryDate : public popups::EntryPopup {
 public:
  explicit frmEntryDate(QWidget* parent = nullptr);

  QCalendarWidget& MonthView() const { return *MonthView_; }

 protected:
  void EnterPressed() override;
  void Activated() override;

 private:
  QCalendarWidget* MonthView_ = nullptr;
};

}  // namespace VireoWidgets
