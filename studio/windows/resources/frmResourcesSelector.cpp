/*
 * Shows one checkable row for each resource of a merged list and, on OK, passes the ids of the
 * ticked rows to TakeSelectedResources together with the structure's list. The merged list is made
 * at the first showing, so both input lists must be set before that, and OK raises an error if it
 * was never made. Code that changes rows blocks the tree's signals first, since a new font or icon
 * raises itemChanged just as a new tick does.
 */
#include "frmResourcesSelector.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "com/com_error.h"
#include "named_control.h"
#include "resource_images.h"
#include "resources_selection.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// The data slot where a row keeps its key, apart from the text it displays.
constexpr int kKeyRole = Qt::UserRole;

// A ticked row is shown bold, an unticked one plain.
void ShowTick(QTreeWidgetItem& pRow) {
  QFont font = pRow.font(0);
  font.setBold(pRow.checkState(0) == Qt::Checked);
  pRow.setFont(0, font);
}

// Turns an unset list into an error instead of a null dereference. The reference is good only
// while the shared pointer's owner keeps the list.
cResources& Need(const std::shared_ptr<cResources>& pResources) {
  if (!pResources) com::Raise(com::kObjectNotSet);
  return *pResources;
}

}  // namespace

frmResourcesSelector::frmResourcesSelector(QWidget* pParent)
    : FrameDialog("frmResourcesSelector", "Resource Selector", QSize(282, 330), pParent) {
  BuildControls();
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &FrameDialog::Cancel);
  // The clicked signal comes from the user and not from setChecked, so setting the box in code
  // leaves the rows alone.
  connect(chkSelectAll, &QCheckBox::clicked, this, &frmResourcesSelector::chkSelectAll_Click);
  connect(lstvResources, &QTreeWidget::itemChanged, this, &frmResourcesSelector::lstvResources_ItemCheck);
}

frmResourcesSelector::~frmResourcesSelector() = default;

void frmResourcesSelector::BuildControls() {
  panelResources = new QFrame(this);
  panelResources->setObjectName("panelResources");
  panelResources->setFrameShape(QFrame::StyledPanel);
  panelResources->setAutoFillBackground(true);
  panelResources->setGeometry(4, 24, 274, 270);
  lstvResources = new QTreeWidget(panelResources);
  lstvResources->setObjectName("lstvResources");
  lstvResources->setGeometry(5, 5, 264, 236);
  lstvResources->setColumnCount(1);
  lstvResources->setHeaderLabels({"Resources"});
  lstvResources->setRootIsDecorated(false);
  // Otherwise the single column would stretch by itself and override the width set in resizeEvent.
  lstvResources->header()->setStretchLastSection(false);
  chkSelectAll = new QCheckBox("Select/UnSelect All", panelResources);
  chkSelectAll->setObjectName("chkSelectAll");
  chkSelectAll->setGeometry(7, 245, 260, 20);
  chkSelectAll->setAutoFillBackground(true);
  cmdOk = Named<QPushButton>("cmdOk", "&Ok", this, QRect(116, 300, 78, 24));
  cmdCancel = Named<QPushButton>("cmdCancel", "&Cancel", this, QRect(199, 300, 78, 24));
}

// The list is made when the dialog is first shown, once the caller has set its inputs.
void frmResourcesSelector::showEvent(QShowEvent* event) {
  if (!loaded_) {
    // Set before loading, so a later showing keeps the user's ticks instead of rebuilding the
    // rows.
    loaded_ = true;
    Form_Load();
  }
  FrameDialog::showEvent(event);
}

void frmResourcesSelector::resizeEvent(QResizeEvent* event) {
  FrameDialog::resizeEvent(event);
  // The column stays 17 pixels narrower than the view: a view of 262 gives 245, and one of 10
  // gives 0, not a negative width.
  lstvResources->setColumnWidth(0, std::max(0, lstvResources->viewport()->width() - 17));
}

void frmResourcesSelector::LoadData() {
  Raising("FillResources", [&] { FillResources(); });
}

void frmResourcesSelector::FillResources() {
  // Comes before the tree is cleared, so a missing list raises its error while the old rows are
  // still there.
  merged_ = MergeSelectorResources(Need(oResourcesAll), Need(oResourcesStructure));
  const QSignalBlocker blocker(lstvResources);
  lstvResources->clear();
  const QIcon picture = ResourceImages().Icon("Resource");
  for (const std::shared_ptr<cResource>& resource : merged_->GetResourcesAsCollection()) {
    const QString id = QString::fromStdString(resource->GetResourceId());
    auto* row = new QTreeWidgetItem(lstvResources, {id});
    row->setData(0, kKeyRole, "K" + id);
    row->setIcon(0, picture);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    // An explicit state is needed even for an unticked row, because Qt draws no check box for an
    // item that has none.
    row->setCheckState(0, Qt::Unchecked);
  }
  // Second pass, ticking the structure's own resources; an id without a row is passed over.
  // ShowTick is called directly because the blocked signals keep lstvResources_ItemCheck from
  // running.
  for (const std::shared_ptr<cResource>& resource : oResourcesStructure->GetResourcesAsCollection())
    if (QTreeWidgetItem* row = Row(resource->GetResourceId())) {
      row->setCheckState(0, Qt::Checked);
      ShowTick(*row);
    }
}

QTreeWidgetItem* frmResourcesSelector::Row(const std::string& pResourceId) const {
  // The id "Saw" is looked up as "KSaw". The search goes from the top, so the first of several
  // equal keys wins.
  const QString key = "K" + QString::fromStdString(pResourceId);
  for (int i = 0; i < lstvResources->topLevelItemCount(); ++i)
    if (lstvResources->topLevelItem(i)->data(0, kKeyRole).toString() == key)
      return lstvResources->topLevelItem(i);
  return nullptr;
}

void frmResourcesSelector::lstvResources_ItemCheck(QTreeWidgetItem* pItem) {
  // Changing the font raises itemChanged again, which would call this handler from within itself.
  const QSignalBlocker blocker(lstvResources);
  ShowTick(*pItem);
}

// Works in one direction only: ticking rows by hand does not alter this box. Each row is made bold
// here because the tick handler is silenced.
void frmResourcesSelector::chkSelectAll_Click() {
  const QSignalBlocker blocker(lstvResources);
  const Qt::CheckState state = chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
  for (int i = 0; i < lstvResources->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = lstvResources->topLevelItem(i);
    row->setCheckState(0, state);
    ShowTick(*row);
  }
}

bool frmResourcesSelector::CheckAndWrite() {
  return Raising("cmdOk_Click", [&] {
    if (!merged_) com::Raise(com::kObjectNotSet);
    // Collected from top to bottom, so the ids keep the list's order; with nothing ticked the
    // vector stays empty and is still passed on.
    std::vector<std::string> ticked;
    for (int i = 0; i < lstvResources->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = lstvResources->topLevelItem(i);
      // The displayed text is the bare id, whereas the key would carry the extra "K".
      if (row->checkState(0) == Qt::Checked) ticked.push_back(row->text(0).toStdString());
    }
    TakeSelectedResources(*merged_, ticked, Need(oResourcesStructure));
    return true;
  });
}

std::vector<TextItem> frmResourcesSelector::TextItems() {
  return {{TextKind::Text, "cmdOk"}, {TextKind::Text, "cmdCancel"}, {TextKind::Text, "chkSelectAll"}};
}

std::vector<ColourItem> frmResourcesSelector::ColourItems() {
  return {{SkinColour::Font, "cmdOk"},        {SkinColour::Font, "cmdCancel"},
          {SkinColour::Font, "chkSelectAll"}, {SkinColour::Tab, "panelResources"},
          {SkinColour::Tab, "chkSelectAll"},  {SkinColour::Button, "cmdOk"},
          {SkinColour::Button, "cmdCancel"}};
}

}  // namespace VireoStudio
