#pragma once

#include <limits>

#include "qt/popups/entry_popup.h"

class QDoubleSpinBox;

// The pop-up that puts a numeric field over a place in another window. The caller sets `Value`
// and the two limits before showing it and reads `Value` when `Cancelado` is false; `Value`
// follows the field on every change and on Enter. Unset limits limit nothing. It takes the
// skin's form back colour.
class frmEntryNum : public popups::EntryPopup {
 public:
  explicit frmEntryNum(QWidget* parent = nullptr);

  double Value() const { return value_; }
  void SetValue(double pValue) { value_ = pValue; }
  double Minimum() const { return minimum_; }
  void SetMinimum(double pMinimum) { minimum_ = pMinimum; }
  double Maximum() const { return maximum_; }
  void SetMaximum(double pMaximum) { maximum_ = pMaximum; }

  // Applies the current skin's form back colour.
  void ChangeSettings();

 protected:
  void EnterPressed() override;
  void Activated() override;

 private:
  double value_ = 0;
  double minimum_ = std::numeric_limits<double>::lowest();
  double maximum_ = std::numeric_limits<double>::max();
  QDoubleSpinBox* pvNum_ = nullptr;
};
