#pragma once

#include "popups/frmEntryDate.h"

// The calendar pop-up that the task panel puts under a due date or a completion date. The caller
// sets the date of `MonthView` before showing it and reads it when `Cancelado` is false; a
// double click on a date or Enter accepts, Escape cancels. It takes the skin's colours.
class frmTaskEntryDate : public VireoWidgets::frmEntryDate {
 public:
  explicit frmTaskEntryDate(QWidget* parent = nullptr);

  void ChangeSettings();
};
