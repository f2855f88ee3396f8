#include "resource_structure_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "General.h"
#include "com/com_error.h"
#include "frmResourcesSelector.h"
#include "number_field.h"
#include "resource_images.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

constexpr int kKeyRole = Qt::UserRole;

std::string KeyOf(const QTreeWidgetItem* pNode) { return pNode->data(0, kKeyRole).toString().toStdString(); }

QTreeWidget* OneColumnTree(QWidget* pParent, const char* pName, const QString& pHeading) {
  auto* tree = new QTreeWidget(pParent);
  tree->setObjectName(pName);
  tree->setColumnCount(1);
  if (pHeading.isEmpty())
    tree->setHeaderHidden(true);
  else
    tree->setHeaderLabels({pHeading});
  return tree;
}

}  // namespace

ResourceStructurePage::ResourceStructurePage(QWidget* pParent) : QWidget(pParent) {
  setObjectName("panelStructurePage");
  BuildTree();
  BuildEditor();
  Connect();
  SetResourceStrEditMode(false);
}

ResourceStructurePage::~ResourceStructurePage() = default;

void ResourceStructurePage::BuildTree() {
  ssSplitterStructure = new QSplitter(Qt::Horizontal, this);
  ssSplitterStructure->setObjectName("ssSplitterStructure");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ssSplitterStructure);
  TreeStructure = OneColumnTree(ssSplitterStructure, "TreeStructure", {});
  TreeStructure->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeStructure->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* right = new QSplitter(Qt::Vertical, ssSplitterStructure);
  right->setObjectName("ssSplitterStructureRight");
  lstvResourcesStructure = OneColumnTree(right, "lstvResourcesStructure", "Resources");
  lstvResourcesStructure->setRootIsDecorated(false);
  panelResStructure = new QFrame(right);
  panelResStructure->setObjectName("panelResStructure");
  panelResStructure->setAutoFillBackground(true);
  panelResStructure->setMinimumHeight(250);
  ID_MnuTree = new QMenu(this);
  ID_MnuTree->setObjectName("ID_MnuTree");
  QAction* assign = ID_MnuTree->addAction("&Add/Remove Resources");
  assign->setObjectName("ID_AddRemoveResources");
  connect(assign, &QAction::triggered, this, &ResourceStructurePage::AddRemoveResources);
}

void ResourceStructurePage::Connect() {
  connect(TreeStructure, &QTreeWidget::itemClicked, this, [this] {
    General::ReportingErrors(" frmResourceManager.TreeStructure_NodeClick() ",
                             [&] { FillResourceStructure(); });
  });
  connect(TreeStructure, &QTreeWidget::itemExpanded, this,
          [](QTreeWidgetItem* node) { node->setIcon(0, ResourceImages().Icon("Open")); });
  connect(TreeStructure, &QTreeWidget::itemCollapsed, this,
          [](QTreeWidgetItem* node) { node->setIcon(0, ResourceImages().Icon("Close")); });
  connect(TreeStructure, &QTreeWidget::customContextMenuRequested, this,
          &ResourceStructurePage::TreeStructure_MouseUp);
  connect(TreeStructure->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    if (QTreeWidgetItem* node = TreeStructure->currentItem())
      TreeStructure_AfterLabelEdit(node, node->text(0));
  });
  connect(lstvResourcesStructure, &QTreeWidget::itemClicked, this, [this] {
    General::ReportingErrors(" frmResourceManager.lstvResourcesStructure_ItemClick() ",
                             [&] { lstvResourcesStructure_ItemClick(); });
  });
  connect(chkResConsumable, &QCheckBox::clicked, this, &ResourceStructurePage::chkResConsumable_Click);
  connect(cmdOkResStructure, &QPushButton::clicked, this, &ResourceStructurePage::cmdOkResStructure_Click);
  connect(cmdCancelResStructure, &QPushButton::clicked, this,
          &ResourceStructurePage::cmdCancelResStructure_Click);
  connect(cmdResEditSchedule, &QPushButton::clicked, this, [this] {
    if (working_ && editSchedule) editSchedule(*working_);
  });
  connect(cmdResEditDocumentation, &QPushButton::clicked, this, [this] {
    if (working_ && editDocumentation) editDocumentation(*working_);
  });
}

void ResourceStructurePage::FillStructures() {
  General::ReportingErrors(" frmResourceManager.FillStructures() ", [&] {
    if (!oStructures) com::Raise(com::kObjectNotSet);
    editing_ = std::make_unique<ResourceStructuresEditing>(*oStructures);
    TreeStructure->clear();
    for (const std::shared_ptr<cResStructure>& structure : oStructures->GetStructuresAsCollection())
      AddNode(nullptr, *structure);
  });
}

// The structure's node as the last child of `pParent` (a top-level node without one), with the
// whole subtree under it.
void ResourceStructurePage::AddNode(QTreeWidgetItem* pParent, cResStructure& pStructure) {
  auto* node = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(TreeStructure);
  node->setText(0, QString::fromStdString(pStructure.GetDescription()));
  node->setData(0, kKeyRole, QString::fromStdString(pStructure.GetKey()));
  node->setIcon(0, ResourceImages().Icon("Close"));
  node->setFlags(node->flags() | Qt::ItemIsEditable);
  FillStructure(node, pStructure);
}

void ResourceStructurePage::FillStructure(QTreeWidgetItem* pNode, cResStructure& pStructure) {
  if (!pStructure.oStructures) return;
  for (const std::shared_ptr<cResStructure>& child : pStructure.oStructures->GetStructuresAsCollection())
    AddNode(pNode, *child);
}

std::shared_ptr<cResStructure> ResourceStructurePage::Selected() const {
  const QTreeWidgetItem* node = TreeStructure->currentItem();
  if (!node || !editing_) return nullptr;
  return editing_->Structure(KeyOf(node));
}

std::optional<std::string> ResourceStructurePage::AskName(const std::string& pTitle) const {
  return Ui().InputText({pTitle, NewStructurePrompt});
}

void ResourceStructurePage::NewRootStructure() {
  General::ReportingErrors(" frmResourceManager.NewRootStructure() ", [&] {
    if (!editing_) com::Raise(com::kObjectNotSet);
    const std::optional<std::string> name = AskName(NewStructureRootTitle);
    if (!name) return;
    AddNode(nullptr, *editing_->Structure(editing_->NewRootStructure(*name)));
  });
}

void ResourceStructurePage::NewStructure() {
  General::ReportingErrors(" frmResourceManager.NewStructure() ", [&] {
    const std::shared_ptr<cResStructure> parent = Selected();
    if (!parent) return;
    const std::optional<std::string> name = AskName(NewStructureTitle);
    if (!name) return;
    AddNode(TreeStructure->currentItem(),
            *editing_->Structure(editing_->NewStructure(parent->GetKey(), *name)));
  });
}

void ResourceStructurePage::EditStructure() {
  if (QTreeWidgetItem* node = TreeStructure->currentItem()) TreeStructure->editItem(node, 0);
}

void ResourceStructurePage::TreeStructure_AfterLabelEdit(QTreeWidgetItem* pNode, const QString& pText) {
  General::ReportingErrors(" frmResourceManager.TreeStructure_AfterLabelEdit() ", [&] {
    if (!editing_) return;
    const std::string key = KeyOf(pNode);
    const std::shared_ptr<cResStructure> structure = editing_->Structure(key);
    if (!structure || pText.toStdString() == structure->GetDescription()) return;
    // A blank text is refused: the node shows the description again, stored or not.
    editing_->RenameStructure(key, pText.toStdString());
    const QSignalBlocker blocker(TreeStructure);
    pNode->setText(0, QString::fromStdString(structure->GetDescription()));
  });
}

void ResourceStructurePage::DeleteStructure() {
  General::ReportingErrors(" frmResourceManager.DeleteStructure() ", [&] {
    QTreeWidgetItem* node = TreeStructure->currentItem();
    if (!node || !editing_) return;
    if (Ui().Ask(Caption(), MsgDeleteStructure, ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
      return;
    editing_->DeleteStructure(KeyOf(node));
    delete node;
    TreeStructure->setCurrentItem(nullptr);
    lstvResourcesStructure->clear();
    ClearResourceStrFields();
  });
}

void ResourceStructurePage::AddRemoveResources() {
  General::ReportingErrors(" frmResourceManager.AddRemoveResources() ", [&] {
    const std::shared_ptr<cResStructure> structure = Selected();
    if (!structure || !oResources) return;
    frmResourcesSelector selector(window());
    selector.oResourcesAll = std::make_shared<cResources>();
    selector.oResourcesAll->SetResourcesXML(oResources->GetResourcesXML().cloneNode(true));
    selector.oResourcesStructure = std::make_shared<cResources>();
    selector.oResourcesStructure->SetResourcesXML(structure->oResources->GetResourcesXML().cloneNode(true));
    selector.exec();
    if (!selector.Cancelado())
      ResourceStructuresEditing::ReplaceResources(*structure, *selector.oResourcesStructure);
    FillResourceStructure();
  });
}

void ResourceStructurePage::TreeStructure_MouseUp(const QPoint& pAt) {
  QTreeWidgetItem* node = TreeStructure->itemAt(pAt);
  if (!node) return;
  TreeStructure->setCurrentItem(node);
  General::ReportingErrors(" frmResourceManager.TreeStructure_NodeClick() ",
                           [&] { FillResourceStructure(); });
  ID_MnuTree->popup(TreeStructure->viewport()->mapToGlobal(pAt));
}

ui::UiServices& ResourceStructurePage::Ui() {
  ui::UiServices* ui = General::CurrentServices().ui;
  if (!ui) com::Raise(com::kObjectNotSet);
  return *ui;
}

std::string ResourceStructurePage::Caption() const { return window()->windowTitle().trimmed().toStdString(); }

}  // namespace VireoStudio
