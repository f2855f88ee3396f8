#pragma once

#include "single_name_dialog.h"

namespace styler {

// Asks for the id of a documentation language: a new one ("NEW"), the selected one's new id
// ("EDIT", opened on its id) or the id its copy takes ("DUPLICATE").
class frmLanguage : public SingleNameDialog {
 public:
  frmLanguage(WizardWindow& pWizard, ui::UiServices* pUi, std::string pModeForm, QWidget* pParent = nullptr);

  QLabel* const lbLanguageName;
  QLineEdit* const txtLanguegeId;
};

}  // namespace styler
