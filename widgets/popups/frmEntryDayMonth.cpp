/*
 * Lets the user type a day and a month in two number fields and turns them into one text on Enter.
 * The first activation fills the fields from entryValue_, and from then on a month change adjusts
 * the day's upper limit. entryValue_ is rewritten on Enter only, so a cancelled pop-up keeps the
 * text it was given.
 */
#include "frmEntryDayMonth.h"

#include <QLabel>
#include <QSpinBox>
#include <optional>

#include "definitions/day_month.h"

namespace VireoWidgets {

namespace {

QSpinBox* NumericField(const QString& name, int highest, QWidget* parent) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(name);
  field->setRange(1, highest);
  field->setValue(1);
  field->setButtonSymbols(QAbstractSpinBox::NoButtons);
  return field;
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

frmEntryDayMonth::frmEntryDayMonth(QWidget* parent)
    : EntryPopup("frmEntryDayMonth", 146, 26, parent),
      pvDay_(NumericField("pvDay", 31, this)),
      lblSeparator_(Label("lblSeparator", "/", this)),
      pvMonth_(NumericField("pvMonth", 12, this)),
      lblFormat_(Label("lblFormat", "(dd/mm)", this)) {
  // Left to right inside the 3-pixel border, at the pop-up's design size; the fields step with the
  // arrow keys, leaving their width to the digits.
  pvDay_->setGeometry(3, 3, 30, 20);
  lblSeparator_->setGeometry(35, 3, 6, 20);
  pvMonth_->setGeometry(43, 3, 30, 20);
  lblFormat_->setGeometry(76, 3, 67, 20);
  connect(pvMonth_, &QSpinBox::valueChanged, this, [this] {
    if (!firstActivation_) SetDayLimit();
  });
}

// Lowering the maximum also lowers a day above it: with 31 shown, changing to month 4 leaves 30,
// and returning to month 5 keeps 30.
void frmEntryDayMonth::SetDayLimit() {
  if (const std::optional<int> length = MonthLength(pvMonth_->value())) pvDay_->setMaximum(*length);
}

void frmEntryDayMonth::Activated() {
  // A later activation must not overwrite what has been typed, nor register the fields with
  // WatchKeys again.
  if (!firstActivation_) return;
  const DayMonth start = ReadDayMonth(entryValue_);
  pvMonth_->setValue(start.month);
  pvDay_->setValue(start.day);
  SetDayLimit();
  firstActivation_ = false;
  pvDay_->setFocus();
  WatchKeys(*pvDay_);
  WatchKeys(*pvMonth_);
}

void frmEntryDayMonth::EnterPressed() {
  // Typed digits are taken over first. Interpreting the month can lower the day through
  // SetDayLimit, so both values are read afterwards.
  pvDay_->interpretText();
  pvMonth_->interpretText();
  entryValue_ = DayMonthText(pvDay_->value(), pvMonth_->value());
  Accept();
}

}  // namespace VireoWidgets
