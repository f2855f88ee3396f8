/*
 * Configures the shared single-name dialog for language ids: its captions, control names and, for
 * each mode, the wizard operation that takes the entered text.
 */
#include "frmLanguage.h"

#include "wizard_window.h"

namespace styler {

// With mode "DUPLICATE" the text goes to WizardWindow::DuplicateLanguage. The two public pointers
// are only aliases of the base's controls, which exist because the base is constructed first.
frmLanguage::frmLanguage(WizardWindow& pWizard, ui::UiServices* pUi, std::string pModeForm, QWidget* pParent)
    : SingleNameDialog({"frmLanguage",
                        "Language",
                        QSize(300, 110),
                        "PanelLanguage",
                        "MsgLanguageEnpty",
                        {"lbLanguageName"},
                        {"lbLanguageName"},
                        {"lbLanguageName"}},
                       {"lbLanguageName",
                        "Language Name:",
                        "txtLanguegeId",
                        {{"NEW", &WizardWindow::NewLanguage},
                         {"EDIT", &WizardWindow::EditLanguage},
                         {"DUPLICATE", &WizardWindow::DuplicateLanguage}}},
                       pWizard, pUi, std::move(pModeForm), pParent),
      lbLanguageName(Label()),
      txtLanguegeId(Text()) {}

}  // namespace styler
