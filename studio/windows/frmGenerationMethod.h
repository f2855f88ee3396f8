#pragma once

#include "frame_dialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The choice of how a duration is generated: a fixed value or a normal, uniform or exponential
// distribution with its parameters. Only its layout is built: its list, tabs, fields and buttons
// do nothing of their own; Escape and the window's close close it.
class frmGenerationMethod : public dialogs::FrameDialog {
 public:
  explicit frmGenerationMethod(QWidget* pParent = nullptr);

  QFrame* panelMethods;
  QLabel* lblMethod;
  QComboBox* cmbMethods;
  QTabWidget* ssTabMethods;
  QLineEdit* pvDurationFixed;
  QLineEdit* pvAverageNormalValue;
  QLineEdit* pvDesviationNormalValue;
  QLineEdit* pvMinValueUniform;
  QLineEdit* pvMaxValueUniform;
  QLineEdit* pvAverageValueExponential;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 protected:
  std::vector<dialogs::TextItem> TextItems() override;
};
