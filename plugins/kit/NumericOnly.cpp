#include "kit/NumericOnly.h"

#include <QLineEdit>
#include <QValidator>

namespace kit::General {

namespace {

constexpr const char* kValidatorName = "numericOnly";

// Strips every character that is no digit from what the box is about to hold, moving the caret
// back by the characters stripped before it, so typing and pasting both end in digits only.
class DigitsOnly : public QValidator {
 public:
  explicit DigitsOnly(QObject* parent) : QValidator(parent) { setObjectName(kValidatorName); }

  State validate(QString& input, int& pos) const override {
    QString digits;
    int caret = pos;
    for (int i = 0; i < input.size(); ++i) {
      if (input[i].isDigit() && input[i].unicode() < 128) {
        digits += input[i];
      } else if (i < pos) {
        --caret;
      }
    }
    input = digits;
    pos = caret;
    return Acceptable;
  }
};

}  // namespace

void SetNumericOnly(QLineEdit& pBox, bool pOn) {
  const QValidator* current = pBox.validator();
  const bool isOn = current != nullptr && current->objectName() == kValidatorName;
  if (pOn == isOn) return;
  if (pOn) {
    pBox.setValidator(new DigitsOnly(&pBox));
  } else {
    pBox.setValidator(nullptr);
    delete current;
  }
}

}  // namespace kit::General
