#include "number_field.h"

#include <QLocale>

namespace VireoStudio {

NumberField::NumberField(QWidget* pParent) : QDoubleSpinBox(pParent) {
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setAlignment(Qt::AlignRight);
  setDecimals(10);
  setRange(-1e12, 1e12);
}

QString NumberField::textFromValue(double pValue) const {
  QLocale shown = locale();
  shown.setNumberOptions(QLocale::OmitGroupSeparator);
  return shown.toString(pValue, 'f', QLocale::FloatingPointShortest);
}

}  // namespace VireoStudio
