// The trees panel's "Profiles" page: the profile box, the tree of the chosen profile's menu items
// with their functions, the items' language, and the documentation of the profile.

#include <QComboBox>
#include <QFont>
#include <QMenu>
#include <QTreeWidget>
#include <string>

#include "General.h"
#include "cFunction.h"
#include "cFunctions.h"
#include "cMenuItem.h"
#include "cMenuItems.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "flag_scope.h"
#include "frmTrees.h"
#include "tree_node_images.h"
#include "trees_toolbar.h"
#include "xml/keyed.h"

namespace {

constexpr const char* kProfiles = "ID_Profiles";
constexpr const char* kItemsLanguages = "ID_ItemsLanguages";

// The kinds whose label carries an activity's number and text. "AppNet" also shows functions but
// has no such label, so callers test for it separately.
bool IsActivityKind(const std::string& pKind) {
  return pKind == "Activity" || pKind == "Initial_Activity" || pKind == "External_Process";
}

}  // namespace

// Keeps a share of the collection, which may be null; the box is then left empty and no profile is
// chosen.
void frmTrees::FillProfiles(const std::shared_ptr<cProfiles>& pProfiles) {
  com::WithLocation(" frmTrees.FillProfiles() ", [&] {
    oProfiles = pProfiles;
    QComboBox* profiles = ssToolTrees_->Combo(kProfiles);
    {
      // Clearing the box, adding its first entry and setting the index each make Qt signal an
      // index change. The flag is up meanwhile, which keeps DocProfile quiet, and the block ends
      // before ChooseProfile so that the real choice runs without it.
      const model::FlagScope loading(loading_);
      profiles->clear();
      if (oProfiles)
        for (const std::shared_ptr<cProfile>& profile : oProfiles->GetProfilesAsCollection())
          profiles->addItem(QString::fromStdString(profile->GetProfileId()));
      if (profiles->count() > 0) profiles->setCurrentIndex(0);
    }
    if (profiles->count() > 0) ChooseProfile();
    ToolbarChangeStatus();
  });
}

// Clearing deletes every node, so node pointers taken earlier are dead afterwards. Only top-level
// items are added here; AddMenuItemNode brings in what lies below them.
void frmTrees::FillMenuItems() {
  com::WithLocation(" frmTrees.FillMenuItems() ", [&] {
    TreeProfile_->clear();
    const std::string language = GetTextComboItemsLanguages();
    if (currentProfile_)
      for (const std::shared_ptr<cMenuItem>& item :
           currentProfile_->GetMenuItems()->GetMenuItemsAsCollection())
        AddMenuItemNode(*item, nullptr, language);
    ToolbarChangeStatus();
  });
}

// One item's node under the parent (the tree's root for none), with what the item's kind shows
// under it: a folder's items, the functions of the other kinds that have them.
QTreeWidgetItem* frmTrees::AddMenuItemNode(cMenuItem& pItem, QTreeWidgetItem* pParent,
                                           const std::string& pLanguage) {
  // Constructing the node with its parent appends it there and hands its ownership to the tree.
  auto* node = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(TreeProfile_);
  node->setText(0, QString::fromStdString(MenuItemText(pItem, pLanguage)));
  // The key is the node's link to the model: ItemOfNode finds the item by it. Function nodes get
  // none, and by that EditItem and MoveItem turn them away.
  node->setData(0, kNodeKeyRole, QString::fromStdString(pItem.GetMenuItemKey()));
  const std::string kind = pItem.GetType();
  if (IsActivityKind(kind) || kind == "AppNet") {
    ShowNodeKind(*node, kind, kind);
    FillFunctions(pItem, node);
  } else if (kind == "MenuItem") {
    ShowNodeKind(*node, kind, std::string());
    FillSubMenuItems(pItem, node);
  }
  return node;
}

// Calls back into AddMenuItemNode, which calls this again for each folder; the recursion ends at
// items without child menus.
void frmTrees::FillSubMenuItems(cMenuItem& pItem, QTreeWidgetItem* pNode) {
  com::WithLocation(" frmTrees.FillSubMenuItems() ", [&] {
    if (!pItem.HasChildMenus()) return;
    const std::string language = GetTextComboItemsLanguages();
    for (const std::shared_ptr<cMenuItem>& child : pItem.GetMenuItems()->GetMenuItemsAsCollection())
      AddMenuItemNode(*child, pNode, language);
  });
}

// Only appends, so a caller refreshing an item must remove the old function nodes first, as
// ShowFunctionsOfItem does, or they would appear twice.
void frmTrees::FillFunctions(cMenuItem& pItem, QTreeWidgetItem* pNode) {
  com::WithLocation(" frmTrees.FillFunctions() ", [&] {
    if (!pItem.HasFunctions()) return;
    for (const std::shared_ptr<cFunction>& function : pItem.GetFunctions()->GetFunctionsAsCollection()) {
      auto* node = new QTreeWidgetItem(pNode);
      node->setText(0, QString::fromStdString(function->GetDescription()));
      // SetDefaultFunction reads this number back to find the function in the parent item's
      // collection.
      node->setData(0, kNodeNumberRole, function->GetFunctionId());
      const bool isDefault = function->GetDefaultValue() == 1;
      ShowNodeKind(*node, "Function", isDefault ? "FunctionDefault" : "Function");
      // Starting from the tree's own font leaves weight as the only difference. SetDefaultFunction
      // applies the same picture and font rule, so the two must change together.
      QFont font = TreeProfile_->font();
      font.setBold(isDefault);
      node->setFont(0, font);
    }
  });
}

// Kind and picture are separate: a default function has the picture "FunctionDefault" but still
// the kind "Function", which the commands test for. An empty picture name also removes an icon set
// earlier, as when an item changes kind.
void frmTrees::ShowNodeKind(QTreeWidgetItem& pNode, const std::string& pKind, const std::string& pPicture) {
  pNode.setData(0, kNodeKindRole, QString::fromStdString(pKind));
  pNode.setIcon(0, pPicture.empty() ? QIcon() : imgTreex_->Icon(pPicture));
}

// An activity item described as "Check", bound to activity 12 with the text "Approve", gives
// "Check // 12 - Approve". Without a text for the activity the label ends after the dash.
std::string frmTrees::MenuItemText(cMenuItem& pItem, const std::string& pLanguage) const {
  std::string text = pItem.GetDescriptionInLanguage(pLanguage);
  if (IsActivityKind(pItem.GetType())) {
    const int32_t actId = pItem.GetActId();
    text += " // " + std::to_string(actId) + " - " + GetDescriptionFromActivity(actId, pLanguage);
  }
  return text;
}

// The activity's description from the first net that draws it; empty when no net does or it
// has no text in the language.
std::string frmTrees::GetDescriptionFromActivity(int32_t pActId, const std::string& pLanguage) const {
  return com::WithLocation(" frmTrees.GetDescriptionFromActivity() ", [&] {
    if (!oNets) return std::string();
    // The XML holds the id as text, so the number is turned into text for the comparison.
    const std::string id = std::to_string(pActId);
    const std::vector<xml::Node> entities =
        xml::SelectKeyedAtPath(oNets, "Net/Entities/Entity", {{"ActId", id}});
    if (entities.empty()) return std::string();
    const xml::Node languages = entities.front().selectSingleNode("Properties/Description/Languages");
    // Each lookup may find nothing, so each step tests the node before it; a gap anywhere ends in
    // an empty string.
    const xml::Node language =
        languages ? xml::FindKeyed(languages, "Language", "LanguageId", pLanguage) : xml::Node();
    const xml::Node description = language ? language.selectSingleNode("Description") : xml::Node();
    return description ? description.text() : std::string();
  });
}

std::string frmTrees::GetTextComboItemsLanguages() const {
  // Takes the data stored with the entry, the language id, and not the text on show. With no entry
  // chosen Qt returns an invalid value, which becomes an empty string.
  return ssToolTrees_->Combo(kItemsLanguages)->currentData().toString().toStdString();
}

// The id of the first language whose Default reads 1, spaces around it ignored. A flagged language
// without an id is passed over and the search goes on; the result is empty when none fits.
std::string frmTrees::GetDefaultLangForItems() {
  return com::WithLocation(" frmTrees.GetDefaultLangForItems() ", [&] {
    if (!oLanguages) return std::string();
    for (const xml::Node& language : oLanguages.selectNodes("Language")) {
      const xml::Node isDefault = language.selectSingleNode("Default");
      const xml::Node id = language.selectSingleNode("LanguageId");
      if (isDefault && id && com::Trim(isDefault.text()) == "1") return id.text();
    }
    return std::string();
  });
}

// Relabels every item node in the language the box shows; function nodes keep their text.
void frmTrees::ChangeMenuItemsDecriptionLanguage() {
  com::WithLocation(" frmTrees.ChangeMenuItemsDecriptionLanguage() ", [&] {
    if (!currentProfile_) return;
    const std::string language = GetTextComboItemsLanguages();
    for (QTreeWidgetItemIterator it(TreeProfile_); *it; ++it) {
      const std::string kind = NodeKind(**it);
      // The kind comes from the node, so function nodes, which have no key to look up, never reach
      // ItemOfNode.
      if (!IsActivityKind(kind) && kind != "MenuItem" && kind != "AppNet") continue;
      if (const std::shared_ptr<cMenuItem> item = ItemOfNode(**it))
        (*it)->setText(0, QString::fromStdString(MenuItemText(*item, language)));
    }
  });
}

void frmTrees::RefreshTextMenuItems() {
  com::WithLocation(" frmTrees.RefreshTextMenuItems() ", [&] { ChangeMenuItemsDecriptionLanguage(); });
}

// Goes through the whole profile choice, so nodes held before the call must not be used after it.
void frmTrees::RefreshMenuItemsByDelete() {
  com::WithLocation(" frmTrees.RefreshMenuItemsByDelete() ", [&] { ChooseProfile(); });
}

void frmTrees::DocProfile() {
  com::WithLocation(" frmTrees.DocProfile() ", [&] {
    // The box is tested as well as the current profile, because the box can stand at no entry
    // while a profile is still held.
    if (loading_ || !currentProfile_ || ssToolTrees_->Combo(kProfiles)->currentIndex() < 0) return;
    xml::Node documentation = currentProfile_->GetDocumentation();
    xml::Node extended = currentProfile_->GetExtendedDocumentation();
    const std::string title =
        VireoStudio::General::LanguageText(objectName().toStdString(), "msgProfile", "Profile");
    ClickProfileEvent.Raise(documentation, extended, title + " (" + currentProfile_->GetProfileId() + ")");
  });
}

// The key spells the path from the top: item 3 at level 0 gets "0-3", and its child 7 at level 1
// gets "0-3|1-7". An empty parent key marks a top item.
std::string frmTrees::MakeKeyMenuItem(int pLevel, int32_t pMenuItemId, const std::string& pParentKey) {
  const std::string key = std::to_string(pLevel) + "-" + std::to_string(pMenuItemId);
  return pParentKey.empty() ? key : pParentKey + "|" + key;
}

// The key is looked up in the current profile, so a node is only meaningful while the profile it
// was built from is current. Raises when there is none.
std::shared_ptr<cMenuItem> frmTrees::ItemOfNode(const QTreeWidgetItem& pNode) const {
  if (!currentProfile_) com::Raise(com::kObjectNotSet);
  return currentProfile_->GetMenuItemFromTree(NodeKey(pNode));
}

QTreeWidgetItem* frmTrees::SelectedNode() const {
  const QList<QTreeWidgetItem*> selected = TreeProfile_->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

void frmTrees::SelectNode(QTreeWidgetItem* pNode) {
  TreeProfile_->setCurrentItem(pNode);
  // SelectedNode reads the selection and not the current item, so the node is selected explicitly
  // too. The node must not be null.
  pNode->setSelected(true);
  TreeProfile_->scrollToItem(pNode);
}

// Counts the ancestors: 0 for a top node. CreateMenuItem adds 1 to get the level in a new child's
// key.
int frmTrees::NodeLevel(const QTreeWidgetItem& pNode) {
  int level = 0;
  for (const QTreeWidgetItem* parent = pNode.parent(); parent; parent = parent->parent()) ++level;
  return level;
}

std::string frmTrees::NodeKey(const QTreeWidgetItem& pNode) {
  return pNode.data(0, kNodeKeyRole).toString().toStdString();
}

std::string frmTrees::NodeKind(const QTreeWidgetItem& pNode) {
  return pNode.data(0, kNodeKindRole).toString().toStdString();
}

// A right click on a node selects it and shows the items menu there; in assign mode the click
// belongs to the picking and does nothing here.
void frmTrees::TreeProfile_MouseUp(const QPoint& pAt) {
  if (assigning_) return;
  QTreeWidgetItem* node = TreeProfile_->itemAt(pAt);
  if (!node) return;
  // Selecting comes before the toolbar update and the menu, since the commands act on the selected
  // node and their state has to match it.
  SelectNode(node);
  ToolbarChangeStatus();
  ssToolTrees_->ItemsMenu()->popup(TreeProfile_->viewport()->mapToGlobal(pAt));
}

// The document puts the copy in place of its profiles and binds the collection to it; the
// current profile is then taken again from the collection, so that the next edit goes to the
// element the document holds and not to the one it let go.
void frmTrees::RaiseActualizarPerfiles() {
  if (!oProfiles) com::Raise(com::kObjectNotSet);
  ActualizarPerfilesEvent.Raise(oProfiles->GetProfilesXML());
  // Looked up by id only after the event, when the collection is bound to the new copy. If it no
  // longer has that id, the profile held so far stays.
  if (currentProfile_)
    if (std::shared_ptr<cProfile> live = oProfiles->GetProfile(currentProfile_->GetProfileId()))
      currentProfile_ = live;
}
