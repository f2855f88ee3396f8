#pragma once

#include "frame_dialog.h"
#include "xml/xml.h"

class QPushButton;
class QTreeWidget;

// Shows, read-only, the organisations and profiles to which a published version is assigned:
// one root node per `Organization` child of `xmlOrganizations` (in document order) and under
// each its profile ids, sorted. The dialog reads a deep copy of the node it is given and never
// changes it. Its close button, Escape and the window's close unload it without the fade.
class frmDisplayProfilesOrgs : public dialogs::FrameDialog {
 public:
  explicit frmDisplayProfilesOrgs(QWidget* pParent = nullptr);

  // The `Organizations` element of one version, set by the opener before showing.
  xml::Node xmlOrganizations;

  QTreeWidget* treeOrg = nullptr;
  QPushButton* cmdClose = nullptr;

  void reject() override;

 protected:
  // The tree is filled on the first activation only, so that showing the dialog again adds
  // nothing.
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  void FillData();
  void Form_Resize();

  bool filled_ = false;
};
