// The trees panel's menu-item commands: new top and child folders described in the text
// dialog, a new description for an item, deleting an item with all it holds, and moving an
// item among its siblings. Each change reaches the document through ActualizarPerfiles.

#include <QTreeWidget>
#include <string>

#include "cMenuItem.h"
#include "cMenuItems.h"
#include "cProfile.h"
#include "com/com_error.h"
#include "com/location.h"
#include "frmTrees.h"
#include "qt_property_editors.h"
#include "ui/ui_services.h"

void frmTrees::AddRootItem() {
  com::WithLocation(" frmTrees.AddRootItem() ", [&] {
    if (currentProfile_) CreateMenuItem(nullptr);
  });
}

void frmTrees::AddItem() {
  com::WithLocation(" frmTrees.AddItem() ", [&] {
    // Only a folder takes child items; the other kinds show their functions under them.
    QTreeWidgetItem* node = SelectedNode();
    if (!currentProfile_ || !node || NodeKind(*node) != "MenuItem") return;
    CreateMenuItem(node);
    ToolbarChangeStatus();
  });
}

void frmTrees::CreateMenuItem(QTreeWidgetItem* pParentNode) {
  const std::shared_ptr<cMenuItems> target =
      pParentNode ? ItemOfNode(*pParentNode)->GetMenuItems() : currentProfile_->GetMenuItems();
  const int32_t id = target->GetNewMenuItemId();
  auto item = std::make_shared<cMenuItem>();
  item->Create();
  item->SetType("MenuItem");
  const std::optional<xml::Node> edited = EditDescription(item->GetDescription().cloneNode(true));
  if (!edited) return;
  item->SetMenuItemId(id);
  item->SetDescription(*edited);
  const int level = pParentNode ? NodeLevel(*pParentNode) + 1 : 0;
  item->SetMenuItemKey(MakeKeyMenuItem(level, id, pParentNode ? NodeKey(*pParentNode) : std::string()));
  QTreeWidgetItem* node = AddMenuItemNode(*item, pParentNode, GetTextComboItemsLanguages());
  target->AddMenuItem(item);
  SelectNode(node);
  RaiseActualizarPerfiles();
}

std::optional<xml::Node> frmTrees::EditDescription(const xml::Node& pDescription) {
  return VireoStudio::QtPropertyEditors(this).EditText(pDescription, oLanguages);
}

void frmTrees::EditItem() {
  com::WithLocation(" frmTrees.EditItem() ", [&] {
    QTreeWidgetItem* node = SelectedNode();
    if (!currentProfile_ || !node || NodeKey(*node).empty()) return;
    const std::shared_ptr<cMenuItem> item = ItemOfNode(*node);
    const std::optional<xml::Node> edited = EditDescription(item->GetDescription().cloneNode(true));
    if (!edited) return;
    item->SetDescription(*edited);
    node->setText(0, QString::fromStdString(MenuItemText(*item, GetTextComboItemsLanguages())));
    RaiseActualizarPerfiles();
  });
}

void frmTrees::DeleteItem() {
  com::WithLocation(" frmTrees.DeleteItem() ", [&] {
    QTreeWidgetItem* node = SelectedNode();
    if (currentProfile_ && node && NodeKind(*node) != "Function" && !NodeKey(*node).empty()) {
      const std::shared_ptr<cMenuItem> item = ItemOfNode(*node);
      if (ConfirmRemoval(MsgRemoveItem, node->text(0).toStdString())) {
        cMenuItems siblings;
        siblings.SetMenuItemsXML(item->GetXMLNode().parentNode());
        if (siblings.DeleteMenuItem(item->GetMenuItemId())) {
          delete node;
          RaiseActualizarPerfiles();
        }
      }
    }
    ToolbarChangeStatus();
  });
}

void frmTrees::DownItem() {
  com::WithLocation(" frmTrees.DownItem() ", [&] { MoveItem(true); });
}

void frmTrees::UpItem() {
  com::WithLocation(" frmTrees.UpItem() ", [&] { MoveItem(false); });
}

// The moved element keeps its key, id, sub-items, functions and filters: the model re-inserts
// a deep copy of it. The tree is then rebuilt as a profile choice rebuilds it.
void frmTrees::MoveItem(bool pDown) {
  QTreeWidgetItem* node = SelectedNode();
  if (!currentProfile_ || !node || NodeKey(*node).empty()) return;
  QTreeWidgetItem* parent = node->parent();
  const int index = parent ? parent->indexOfChild(node) : TreeProfile_->indexOfTopLevelItem(node);
  const int count = parent ? parent->childCount() : TreeProfile_->topLevelItemCount();
  const int other = pDown ? index + 1 : index - 1;
  if (other < 0 || other >= count) return;
  QTreeWidgetItem* otherNode = parent ? parent->child(other) : TreeProfile_->topLevelItem(other);
  const std::shared_ptr<cMenuItem> item = ItemOfNode(*node);
  const std::shared_ptr<cMenuItem> otherItem = ItemOfNode(*otherNode);
  const std::shared_ptr<cMenuItems> siblings = SiblingItems(*node);
  // The later of the two goes back in front of the earlier one.
  const std::shared_ptr<cMenuItem>& later = pDown ? otherItem : item;
  const std::shared_ptr<cMenuItem>& earlier = pDown ? item : otherItem;
  siblings->DeleteMenuItem(later->GetMenuItemId());
  siblings->AddMenuItemBefore(later, earlier->GetMenuItemId());
  const QString key = QString::fromStdString(NodeKey(*node));
  ChooseProfile();
  for (QTreeWidgetItemIterator it(TreeProfile_); *it; ++it) {
    if ((*it)->data(0, kNodeKeyRole).toString() != key) continue;
    SelectNode(*it);
    break;
  }
  RaiseActualizarPerfiles();
}

std::shared_ptr<cMenuItems> frmTrees::SiblingItems(const QTreeWidgetItem& pNode) const {
  if (!currentProfile_) com::Raise(com::kObjectNotSet);
  return pNode.parent() ? ItemOfNode(*pNode.parent())->GetMenuItems() : currentProfile_->GetMenuItems();
}

bool frmTrees::ConfirmRemoval(const std::string& pMessage, const std::string& pWhat) {
  return Ui().ShowMessage({ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No,
                           windowTitle().toStdString(), pMessage + " '" + pWhat + "'?"}) == ui::Answer::Yes;
}
