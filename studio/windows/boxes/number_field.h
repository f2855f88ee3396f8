#pragma once

#include "qt/dialogs/decimal_field.h"

namespace VireoStudio {

// A numeric field for a decimal value as a process file may hold it, with up to ten decimals:
// read and shown as every decimal field of the program is, one decimal point of "." or ",".
class NumberField : public dialogs::DecimalField {
 public:
  explicit NumberField(QWidget* pParent = nullptr);
};

}  // namespace VireoStudio
