/*
 * Runs an OK and Cancel dialog whose outcome is kept in a flag: OK stores a copy of the
 * organisations and clears the flag, while Cancel sets it and leaves the last copy untouched.
 */
#include "frmSynOrganizations.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "cBPOrganizations.h"

frmSynOrganizations::frmSynOrganizations(QWidget* pParent) : QDialog(pParent) {
  setObjectName("frmSynOrganizations");
  setWindowTitle("Organizations");
  cmdOk = new QPushButton("&Ok", this);
  cmdOk->setObjectName("cmdOk");
  cmdCancel = new QPushButton("&Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(cmdOk);
  layout->addWidget(cmdCancel);
  connect(cmdOk, &QPushButton::clicked, this, &frmSynOrganizations::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &frmSynOrganizations::reject);
}

frmSynOrganizations::~frmSynOrganizations() = default;

void frmSynOrganizations::accept() {
  // Without a working copy there is nothing to choose from: the dialog stays open, cancelled.
  cancelado_ = true;
  if (!oOrganizations) return;
  xmlOrganizations = oOrganizations->GetXMLNode().cloneNode(true);
  // Cleared only once the copy exists, so an exception while copying still leaves the dialog
  // marked as cancelled.
  cancelado_ = false;
  QDialog::accept();
}

void frmSynOrganizations::reject() {
  cancelado_ = true;
  QDialog::reject();
}
