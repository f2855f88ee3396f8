#include "profiles_stand_in.h"

#include <QLabel>
#include <QPushButton>

#include "dialog_controls.h"

namespace VireoRoster {

ProfilesStandIn::ProfilesStandIn(QWidget* pParent)
    : FrameDialog("frmProfiles", "Profiles Wizard", QSize(420, 130), pParent) {
  using dialogs::MakeControl;
  lblStandIn = MakeControl<QLabel>("lblStandIn", *this, QRect(12, 32, 396, 50));
  lblStandIn->setWordWrap(true);
  lblStandIn->setText(
      "Choosing the profiles of an organisation-chart dispatcher is not available yet. Press Cancel "
      "to go back without a dispatcher.");
  cmdCancel = MakeControl<QPushButton>("cmdCancel", *this, QRect(328, 96, 80, 25));
  cmdCancel->setText("&Cancel");
  cmdCancel->setDefault(true);
  connect(cmdCancel, &QPushButton::clicked, this, &ProfilesStandIn::reject);
}

void ProfilesStandIn::ShowModal() { exec(); }

void ProfilesStandIn::Unload() {
  if (isVisible()) done(QDialog::Rejected);
  hide();
}

}  // namespace VireoRoster
