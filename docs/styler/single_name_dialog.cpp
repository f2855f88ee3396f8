/*
 * Joins one label and one text box to a table of wizard operations: OK looks up the mode in the
 * table and calls its member function with the typed text.
 */
#include "single_name_dialog.h"

#include <QLineEdit>
#include <utility>

#include "wizard_window.h"

namespace styler {

SingleNameDialog::SingleNameDialog(Family pFamily, Name pName, WizardWindow& pWizard, ui::UiServices* pUi,
                                   std::string pModeForm, QWidget* pParent)
    : NameDialog(std::move(pFamily), pWizard, pUi, std::move(pModeForm), pParent),
      operations_(std::move(pName.operations)) {
  label_ = AddLabel(pName.label, pName.caption, QRect(8, 14, 100, 20));
  text_ = AddText(pName.text, QRect(110, 12, 172, 22));
  // Comes last because loading writes to the text box created above.
  Form_Load();
}

void SingleNameDialog::LoadData() {
  Handling("Form_Load", [&] {
    if (ModeForm == "EDIT") text_->setText(QString::fromStdString(Wizard().SelectedNodeText()));
  });
}

bool SingleNameDialog::CheckAndWrite() {
  // Stays false when the box is empty or the operation throws; a mode without an entry still
  // accepts.
  bool accepted = false;
  Handling("cmdOk_Click", [&] {
    if (!Filled(*text_)) return;
    for (const ModeOperation& entry : operations_)
      if (ModeForm == entry.mode) (Wizard().*entry.operation)(Typed(*text_));
    accepted = true;
  });
  return accepted;
}

void SingleNameDialog::reject() {
  Handling("cmdCancel_Click", [&] { Wizard().SeleccionarTreeView(); });
  Cancel();
}

}  // namespace styler
