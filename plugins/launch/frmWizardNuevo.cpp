#include "frmWizardNuevo.h"

#include <QLabel>
#include <QPushButton>

#include "dialog_controls.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "lang/LanguageCatalog.h"

namespace VireoLaunch {

namespace {

constexpr const char* kSection = "frmWizard";

}  // namespace

frmWizardNuevo::frmWizardNuevo(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog("frmWizardNuevo", "External Process Wizard", QSize(420, 130), pParent), state_(pState) {
  using dialogs::MakeControl;
  lblStandIn = MakeControl<QLabel>("lblStandIn", *this, QRect(12, 32, 396, 50));
  lblStandIn->setWordWrap(true);
  lblStandIn->setText(
      "Creating an external-process dispatcher by wizard is not available yet. Press Cancel to "
      "go back without a dispatcher.");
  cmdCancel = MakeControl<QPushButton>("cmdCancel", *this, QRect(328, 96, 80, 25));
  cmdCancel->setText("&Cancel");
  cmdCancel->setDefault(true);
  connect(cmdCancel, &QPushButton::clicked, this, &frmWizardNuevo::reject);
  Form_Load();
}

void frmWizardNuevo::ShowModal() { exec(); }

void frmWizardNuevo::Unload() {
  if (isVisible()) done(QDialog::Rejected);
  hide();
}

std::optional<prefs::WindowTexts> frmWizardNuevo::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kSection);
}

std::vector<dialogs::TextItem> frmWizardNuevo::TextItems() {
  return {{dialogs::TextKind::Text, "lblStandIn"}, {dialogs::TextKind::Text, "cmdCancel"}};
}

}  // namespace VireoLaunch
