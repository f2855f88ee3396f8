/*
 * Keeps value_ and the spin box in step: edits flow from the field to value_, and Activated pushes
 * the limits and value_ back into the field.
 */
#include "frmEntryNum.h"

#include <QDoubleSpinBox>

#include "popup_skin.h"

frmEntryNum::frmEntryNum(QWidget* parent) : EntryPopup("frmEntryNum", 109, 27, parent) {
  pvNum_ = new QDoubleSpinBox(this);
  pvNum_->setObjectName("pvNum");
  pvNum_->setDecimals(2);
  pvNum_->setRange(minimum_, maximum_);
  pvNum_->setValue(0);
  FillWithField(*pvNum_);
  WatchKeys(*pvNum_);
  connect(pvNum_, &QDoubleSpinBox::valueChanged, this, [this](double value) { value_ = value; });
  ChangeSettings();
}

void frmEntryNum::ChangeSettings() { VireoStudio::ApplyPopupSkin(*this, " frmEntryNum.ChangeSettings() "); }

void frmEntryNum::Activated() {
  // The limits may clamp the field before it shows the value, which must not overwrite it.
  const double value = value_;
  pvNum_->setRange(minimum_, maximum_);
  pvNum_->setValue(value);
  pvNum_->setFocus();
}

void frmEntryNum::EnterPressed() {
  // Turns text still being typed into a number first, so that value() returns it.
  pvNum_->interpretText();
  value_ = pvNum_->value();
  Accept();
}
