#pragma once

#include "single_name_dialog.h"

namespace styler {

// Asks for the name of a style of the selected language: a new one ("NEW") or the selected
// style's new name ("EDIT", opened on its name).
class frmStyle : public SingleNameDialog {
 public:
  frmStyle(WizardWindow& pWizard, ui::UiServices* pUi, std::string pModeForm, QWidget* pParent = nullptr);

  QLabel* const lbStyleName;
  QLineEdit* const txtStyle;
};

}  // namespace styler
