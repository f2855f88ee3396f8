#pragma once

#include <string>

#include "qt/popups/entry_popup.h"

class QLabel;
class QSpinBox;

namespace VireoWidgets {

// The pop-up in which a day of the year is entered as day and month. The caller sets
// `EntryValue` ("dd/mm") before showing it and reads it when `Cancelado` is false. The fields are
// filled from `EntryValue` on the first showing only; the day field never goes past the length of
// the month shown (29 for February, as no year is known).
class frmEntryDayMonth : public popups::EntryPopup {
 public:
  explicit frmEntryDayMonth(QWidget* parent = nullptr);

  const std::string& EntryValue() const { return entryValue_; }
  void SetEntryValue(const std::string& pValue) { entryValue_ = pValue; }

 protected:
  void EnterPressed() override;
  void Activated() override;

 private:
  // The day field's highest value follows the month field.
  void SetDayLimit();

  std::string entryValue_;
  bool firstActivation_ = true;
  QSpinBox* pvDay_ = nullptr;
  QLabel* lblSeparator_ = nullptr;
  QSpinBox* pvMonth_ = nullptr;
  QLabel* lblFormat_ = nullptr;
};

}  // namespace VireoWidgets
