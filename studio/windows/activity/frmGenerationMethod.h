#pragma once

#include "method_pages.h"

class QLineEdit;

// The choice of how a duration is generated: a fixed value or a normal, uniform or exponential
// distribution with its parameters. Only its layout is built: its list, tabs, fields and buttons
// do nothing of their own; Escape and the window's close close it.
class frmGenerationMethod : public dialogs::MethodDialog {
 public:
  explicit frmGenerationMethod(QWidget* pParent = nullptr);

  QLineEdit* pvDurationFixed;
  QLineEdit* pvAverageNormalValue;
  QLineEdit* pvDesviationNormalValue;
  QLineEdit* pvMinValueUniform;
  QLineEdit* pvMaxValueUniform;
  QLineEdit* pvAverageValueExponential;

 protected:
  std::vector<dialogs::TextItem> TextItems() override;
};
