#pragma once

#include <QDoubleSpinBox>

namespace dialogs {

// A numeric field for a decimal value: shown in the user's number format with as many decimals
// as it has, without group separators and without arrows. What is typed holds at most one
// decimal separator, the user's or the other of "." and ","; it is shown as the user's, and a
// separator beyond it is refused, so that no separator is ever taken for a group one and a value
// typed in the other notation is never read ten or a thousand times larger. The fields of the
// program's windows and of its dialog library share it; each sets its own decimals and range.
class DecimalField : public QDoubleSpinBox {
 public:
  explicit DecimalField(QWidget* pParent = nullptr);

  QValidator::State validate(QString& pText, int& pPosition) const override;

 protected:
  QString textFromValue(double pValue) const override;
  double valueFromText(const QString& pText) const override;

 private:
  // The text with its decimal separator written as the user's; false when it holds more than one
  // separator or a group separator of the user's format that is neither "." nor ",".
  bool WithUsersDecimalPoint(QString& pText) const;
};

}  // namespace dialogs
