#pragma once

#include <QDoubleSpinBox>

namespace VireoStudio {

// A numeric field for a decimal value as a process file may hold it: shown in the user's number
// format with as many decimals as it has, without group separators and without arrows.
class NumberField : public QDoubleSpinBox {
 public:
  explicit NumberField(QWidget* pParent = nullptr);

 protected:
  QString textFromValue(double pValue) const override;
};

}  // namespace VireoStudio
