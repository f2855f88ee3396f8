#pragma once

class QLineEdit;

namespace kit::General {

// With `pOn`, `pBox` takes digits alone: whatever else is typed or pasted is dropped, the digits
// of a pasted text are kept. Without it the box takes any text again.
void SetNumericOnly(QLineEdit& pBox, bool pOn = true);

}  // namespace kit::General
