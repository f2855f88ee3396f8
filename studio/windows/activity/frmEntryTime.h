#pragma once

#include <string>

#include "qt/popups/time_entry_popup.h"

// The pop-up that the activity editor puts over the time it edits, the time written "HH:mm"
// (24-hour clock). The caller sets `Value` before showing it and reads it when `Cancelado` is
// false; `Value` always holds what the field shows. It takes the skin's form back colour.
class frmEntryTime : public popups::TimeEntryPopup {
 public:
  explicit frmEntryTime(QWidget* parent = nullptr);

  const std::string& Value() const { return TimeValue(); }
  void SetValue(const std::string& pValue) { SetTimeValue(pValue); }

  // Applies the current skin's form back colour.
  void ChangeSettings();
};
