#pragma once

#include "name_dialog.h"

namespace styler {

// Asks for the file of a template of the selected style ("ASIGN"): the template's name is
// shown, the file name is typed or chosen with the file button (only its name is kept: the
// file lives in the style's folder), and "From Model ..." asks for a copy of the template's
// model when the file is new. OK hands the three to the wizard's AsignFileToTemplate; Cancel
// only closes.
class frmTemplate : public NameDialog {
 public:
  // The template's name and its current file name (empty when none), as the wizard's list
  // shows them.
  frmTemplate(WizardWindow& pWizard, ui::UiServices* pUi, std::string pModeForm, std::string pTemplateName,
              std::string pTemplateFile, QWidget* pParent = nullptr);

  const std::string TemplateName;
  const std::string TemplateFile;

  QLabel* lbTemplateName = nullptr;
  QLabel* lbWordFile = nullptr;
  QLineEdit* txtTemplateName = nullptr;
  QLineEdit* txtFile = nullptr;
  QPushButton* cmdFile = nullptr;
  // Tristate-capable: a grey box counts as ticked.
  QCheckBox* chkModel = nullptr;

  // The file button: the file dialog opens in the style's folder, on the typed file when there
  // is one; the chosen file's name without its folder replaces the typed one.
  void cmdFile_Click();

 protected:
  void LoadData() override;
  bool CheckAndWrite() override;
};

}  // namespace styler
