/*
 * Configures the shared single-name dialog for style names; its mode table has "NEW" and "EDIT"
 * but no duplicate.
 */
#include "frmStyle.h"

#include "wizard_window.h"

namespace styler {

// The mode selects the wizard method by pointer, so another mode needs only another pair in the
// table and a WizardWindow method taking one string.
frmStyle::frmStyle(WizardWindow& pWizard, ui::UiServices* pUi, std::string pModeForm, QWidget* pParent)
    : SingleNameDialog({"frmStyle",
                        "Style",
                        QSize(300, 110),
                        "PanelStyle",
                        "MsgStyleNotEnpty",
                        {"lbStyleName"},
                        {"lbStyleName"},
                        {"lbStyleName"}},
                       {"lbStyleName",
                        "Style Name:",
                        "txtStyle",
                        {{"NEW", &WizardWindow::NewStyle}, {"EDIT", &WizardWindow::EditStyle}}},
                       pWizard, pUi, std::move(pModeForm), pParent),
      lbStyleName(Label()),
      txtStyle(Text()) {}

}  // namespace styler
