#pragma once

#include <string>

#include "qt/popups/time_entry_popup.h"

namespace VireoWidgets {

// The pop-up in which a time of day is entered for a cell of the schedule dialog's grids, written
// "HH:mm:ss". The caller sets `EntryValue` before showing it and reads it when `Cancelado` is
// false; `EntryValue` always holds what the field shows.
class frmEntryTime : public popups::TimeEntryPopup {
 public:
  explicit frmEntryTime(QWidget* parent = nullptr);

  const std::string& EntryValue() const { return TimeValue(); }
  void SetEntryValue(const std::string& pValue) { SetTimeValue(pValue); }
};

}  // namespace VireoWidgets
