/*
 * Limits the field to ten decimals and to ±1e12 inclusive.
 */
#include "number_field.h"

namespace VireoStudio {

NumberField::NumberField(QWidget* pParent) : dialogs::DecimalField(pParent) {
  setDecimals(10);
  setRange(-1e12, 1e12);
}

}  // namespace VireoStudio
