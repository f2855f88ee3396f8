/*
 * Displays organisations and their profiles as a tree built from an XML node. The opener sets that
 * node after construction, so the constructor only makes and places the controls, and the first
 * showEvent fills the tree through FillData. Form_Resize does the whole layout, once from the
 * constructor and again on each resize event.
 */
#include "frmDisplayProfilesOrgs.h"

#include <QPushButton>
#include <QTreeWidget>

#include "cBPOrganizations.h"
#include "caption_bar.h"
#include "com/com_error.h"
#include "pictograms.h"
#include "qt/dialogs/dialog_controls.h"

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr int kMargin = 3;

// The pictures of the tree `imgIconos`: "Organization" and "Profile".
class OrganizationImages : public VireoStudio::ImageList {
 public:
  OrganizationImages() {
    icons_["Organization"] = VireoStudio::Letter("O", QColor(180, 70, 60));
    icons_["Profile"] = VireoStudio::Letter("R", QColor(150, 80, 160));
  }
};

QTreeWidgetItem* AddNode(QTreeWidgetItem& pParent, const std::string& pText, const QIcon& pPicture) {
  auto* node = new QTreeWidgetItem(&pParent, QStringList{QString::fromStdString(pText)});
  node->setIcon(0, pPicture);
  return node;
}

}  // namespace

frmDisplayProfilesOrgs::frmDisplayProfilesOrgs(QWidget* pParent)
    : FrameDialog("frmDisplayProfilesOrgs", "Organizations", QSize(320, 300), pParent) {
  // Made with an empty rectangle, like the button below; Form_Resize gives both their real places.
  treeOrg = dialogs::MakeControl<QTreeWidget>("treeOrg", *this, QRect());
  treeOrg->setHeaderHidden(true);
  treeOrg->setColumnCount(1);
  treeOrg->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cmdClose = dialogs::MakeControl<QPushButton>("cmdClose", *this, QRect());
  cmdClose->setText("Close");
  // Form_Resize reads this height back from the button and keeps it, so it has to be set before
  // the first layout.
  cmdClose->resize(cmdClose->width(), 25);
  connect(cmdClose, &QPushButton::clicked, this, &frmDisplayProfilesOrgs::reject);
  Form_Load();
  // Qt sends the first resize event only when the window is shown, so the first layout is made by
  // hand.
  Form_Resize();
}

void frmDisplayProfilesOrgs::reject() { done(QDialog::Rejected); }

void frmDisplayProfilesOrgs::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (filled_) return;
  // Set before the filling, so a fill that fails is reported once and not tried again when the
  // dialog is shown again.
  filled_ = true;
  Reporting("Form_Activate", true, [&] { FillData(); });
  treeOrg->setFocus();
}

void frmDisplayProfilesOrgs::FillData() {
  Raising("FillData", [&] {
    if (!xmlOrganizations) com::Raise(com::kObjectNotSet);
    const OrganizationImages imgIconos;
    cBPOrganizations organizations;
    organizations.SetOrganizationsXML(xmlOrganizations.cloneNode(true));
    for (const auto& organization : organizations.GetOrganizationAsCollection()) {
      const std::string text = organization->GetDescription() + " - OrgId: " + organization->GetOrgId() +
                               " - UOId: " + organization->GetUoId();
      auto* node = AddNode(*treeOrg->invisibleRootItem(), text, imgIconos.Icon("Organization"));
      for (const auto& profile : organization->GetProfilesAsCollection())
        AddNode(*node, profile->GetProfileId(), imgIconos.Icon("Profile"));
      // Only the profiles under this node are sorted; the organisations keep the order of the
      // collection.
      node->sortChildren(0, Qt::AscendingOrder);
      node->setExpanded(true);
    }
  });
}

void frmDisplayProfilesOrgs::resizeEvent(QResizeEvent* event) {
  FrameDialog::resizeEvent(event);
  Form_Resize();
}

// The tree fills the window between the caption strip and the close button, which spans the
// bottom; a margin of 3 pixels on every side. A window too small for both keeps the last layout.
void frmDisplayProfilesOrgs::Form_Resize() {
  // A resize that comes before both controls exist has nothing to place.
  if (!treeOrg || !cmdClose) return;
  Reporting("Form_Resize", false, [&] {
    const int caption = VireoStudio::CaptionBar::kHeight;
    const int inner = width() - 2 * kMargin;
    // With a height of 300 and a button of 25 the tree gets 300 - 25 - 6 = 269 pixels, less the
    // caption strip.
    const int tree = height() - cmdClose->height() - caption - 2 * kMargin;
    // Raised before either control is moved, which is how the last layout survives a window that
    // is too small.
    if (inner <= 0 || tree <= 0) com::Raise(com::kInvalidProcedureCall);
    treeOrg->setGeometry(kMargin, caption + kMargin, inner, tree);
    cmdClose->setGeometry(kMargin, caption + kMargin + tree, inner, cmdClose->height());
  });
}

std::vector<TextItem> frmDisplayProfilesOrgs::TextItems() { return {{TextKind::Text, "cmdClose"}}; }

std::vector<ColourItem> frmDisplayProfilesOrgs::ColourItems() {
  return {{SkinColour::Font, "cmdClose"}, {SkinColour::Button, "cmdClose"}};
}
