#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "xml/xml.h"

class QPushButton;
class cBPOrganizations;
class cProfiles;
class cSinchronize;

// The choice of the organisations and profiles that go with a publication. The caller sets the
// synchronisation object, a working copy of the organisations and the document's profiles, shows
// the dialog modally, and on a successful OK reads the chosen organisations from
// `xmlOrganizations`. This form offers OK and Cancel over the working copy as it was given.
class frmSynOrganizations : public QDialog {
 public:
  explicit frmSynOrganizations(QWidget* pParent = nullptr);
  ~frmSynOrganizations() override;

  cSinchronize* oSinchronize = nullptr;
  std::shared_ptr<cBPOrganizations> oOrganizations;
  std::shared_ptr<cProfiles> oProfiles;
  // A deep copy of the chosen organisations, set on a successful OK.
  xml::Node xmlOrganizations;
  std::string ProgressText;

  // True on every path but a successful OK.
  bool Cancelado() const { return cancelado_; }
  void ChangeLanguage() {}
  void ChangeSettings() {}

  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

  void accept() override;
  void reject() override;

 private:
  bool cancelado_ = true;
};
