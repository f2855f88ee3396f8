// The trees panel's binding of menu items to activities: the assign mode that lets the user
// pick the activity on the diagram, removing a binding, showing the bound activity, and the new
// top item the document window makes for a shape.

#include <QComboBox>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>
#include <QTreeWidget>
#include <string>

#include "cFilters.h"
#include "cFunctions.h"
#include "cMenuItem.h"
#include "cMenuItems.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "description_block.h"
#include "diagram_cursors.h"
#include "flag_scope.h"
#include "frmTrees.h"
#include "qt/diagram/picture_cache.h"
#include "trees_toolbar.h"
#include "xml/keyed.h"

void frmTrees::AssignActivity() {
  com::WithLocation(" frmTrees.AssignActivity() ", [&] {
    // Only a folder of the current profile is bound: the picked activity needs an item.
    QTreeWidgetItem* node = SelectedNode();
    if (!currentProfile_ || !node || NodeKind(*node) != "MenuItem") return;
    assigning_ = true;
    ssTrees_->setEnabled(false);
    // The pointer the diagram shows while it waits for the pick.
    const QImage icon = diagram_view::DecodePicture(VireoStudio::DiagramCursors().Picture("CATCH"));
    ssTrees_->setCursor(icon.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(icon)));
    AsignActivityEvent.Raise();
  });
}

void frmTrees::EndAssign() {
  assigning_ = false;
  ssTrees_->setEnabled(true);
  ssTrees_->unsetCursor();
}

void frmTrees::CancelAssign() {
  com::WithLocation(" frmTrees.CancelAssign() ", [&] { EndAssign(); });
}

// Binds the selected item to the activity. An item without a text in the items' language takes
// the activity's description, in the tree and in the document.
void frmTrees::SelectedActivityForAssign(int32_t pActivityId, const std::string& pEntityKind) {
  com::WithLocation(" frmTrees.SelectedActivityForAssign() ", [&] {
    EndAssign();
    const std::string language = GetTextComboItemsLanguages();
    QTreeWidgetItem* node = SelectedNode();
    if (!node) com::Raise(com::kObjectNotSet);
    const std::shared_ptr<cMenuItem> item = ItemOfNode(*node);
    item->SetActId(pActivityId);
    item->SetType(pEntityKind);
    ShowNodeKind(*node, pEntityKind, pEntityKind);
    SelectNode(node);
    const std::string activity = GetDescriptionFromActivity(pActivityId, language);
    const std::string bound = " // " + std::to_string(pActivityId) + " - " + activity;
    if (com::Trim(node->text(0).toStdString()).empty()) {
      node->setText(0, QString::fromStdString(activity + bound));
      // The panel's own item takes the text at any depth; the document's copy follows.
      if (!language.empty()) {
        const model::DescriptionBlock description(item->GetXMLNode(), "Description");
        if (!description.HasLanguage(language)) description.AddLanguage(language);
        description.SetDescriptionInLanguage(language, activity);
      }
      GrabarDescripcionActividadenTreesEvent.Raise(currentProfile_->GetProfileId(), NodeKey(*node), language,
                                                   activity);
    } else {
      node->setText(0, node->text(0) + QString::fromStdString(bound));
    }
    ToolbarChangeStatus();
    RaiseActualizarPerfiles();
  });
}

void frmTrees::RemoveActivity() {
  com::WithLocation(" frmTrees.RemoveActivity() ", [&] {
    QTreeWidgetItem* node = SelectedNode();
    if (currentProfile_ && node && !NodeKey(*node).empty()) {
      const std::shared_ptr<cMenuItem> item = ItemOfNode(*node);
      const std::string language = GetTextComboItemsLanguages();
      if (ConfirmRemoval(MsgRemoveActivity, GetDescriptionFromActivity(item->GetActId(), language))) {
        item->SetActId(0);
        item->SetSubProId(0);
        item->SetType("MenuItem");
        item->GetFunctions()->DeleteAllFunctions();
        item->GetFilters()->DeleteAllFilters();
        qDeleteAll(node->takeChildren());
        ShowNodeKind(*node, "MenuItem", "MenuItem");
        node->setText(0, QString::fromStdString(item->GetDescriptionInLanguage(language)));
        RaiseActualizarPerfiles();
      }
    }
    ToolbarChangeStatus();
  });
}

// Shows the first net, in document order, that draws the item's activity, and flashes the shape.
void frmTrees::GoToActivity() {
  com::WithLocation(" frmTrees.GoToActivity() ", [&] {
    QTreeWidgetItem* node = SelectedNode();
    if (!currentProfile_ || !node || NodeKey(*node).empty()) return;
    const std::string actId = std::to_string(ItemOfNode(*node)->GetActId());
    if (!oNets) com::Raise(com::kObjectNotSet);
    for (const xml::Node& net : oNets.selectNodes("Net")) {
      const std::vector<xml::Node> entities =
          xml::SelectKeyedAtPath(net, "Entities/Entity", {{"ActId", actId}});
      if (entities.empty()) continue;
      const xml::Node entityId = entities.front().selectSingleNode("EntityId");
      const xml::Node netId = net.selectSingleNode("NetId");
      if (!entityId || !netId) com::Raise(com::kObjectNotSet);
      GoToActivityEvent.Raise(com::ToLong(netId.text()), com::ToLong(entityId.text()));
      ToolbarChangeStatus();
      return;
    }
    // No net draws the activity: there is nothing to show.
    com::Raise(com::kObjectNotSet);
  });
}

// A new top item of the profile bound to the activity, described in every document language:
// the description under the document's default language, empty under the others.
void frmTrees::AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                                       int32_t pActivityId, const std::string& pEntityType) {
  com::WithLocation(" frmTrees.AddRootItemFromActivity() ", [&] {
    QComboBox* profiles = ssToolTrees_->Combo("ID_Profiles");
    const int entry = profiles->findText(QString::fromStdString(com::Trim(pProfileId)),
                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A profile the box does not list gets no item, and the profile shown stays.
    if (entry < 0 || !oProfiles) com::Raise(com::kObjectNotSet);
    {
      const model::FlagScope loading(loading_);
      profiles->setCurrentIndex(entry);
    }
    ChooseProfile();
    if (!currentProfile_) com::Raise(com::kObjectNotSet);
    const int32_t id = currentProfile_->GetMenuItems()->GetNewMenuItemId();
    auto item = std::make_shared<cMenuItem>();
    item->Create();
    item->SetType("MenuItem");
    item->SetMenuItemId(id);
    model::DescriptionBlock(item->GetXMLNode(), "Description").AddFirstDescription(oLanguages, [&] {
      return pDescription;
    });
    auto* node = new QTreeWidgetItem(TreeProfile_);
    const std::string key = MakeKeyMenuItem(0, id, std::string());
    node->setData(0, kNodeKeyRole, QString::fromStdString(key));
    ShowNodeKind(*node, "MenuItem", std::string());
    item->SetMenuItemKey(key);
    currentProfile_->GetMenuItems()->AddMenuItem(item);
    SelectNode(node);
    SelectedActivityForAssign(pActivityId, pEntityType);
  });
}

// False when the profile already has a top item with that text in its default language; the
// texts are compared exactly.
bool frmTrees::VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                                      const std::string& pDocumentXml) {
  return com::WithLocation(" frmTrees.VerificarExisteProfile() ", [&] {
    xml::Document document;
    if (!document.loadXML(pDocumentXml)) return true;
    const xml::Node root = document.selectSingleNode("/BPDefinition");
    if (!root) return true;
    const std::string description = com::Trim(pDescription);
    for (const xml::Node& profile : xml::SelectKeyedAtPath(
             root, "KorvanBPEngine/BusinessProcess/Profiles/Profile", {{"PrfId", com::Trim(pProfileId)}}))
      for (const xml::Node& language : xml::SelectKeyedAtPath(
               profile, "MenuItems/MenuItem/Description/Languages/Language", {{"Default", "1"}})) {
        const xml::Node text = language.selectSingleNode("Description");
        if (text && text.text() == description) return false;
      }
    return true;
  });
}
