// The trees panel's function and filter commands on the profiles tree: the functions of a menu
// item edited in the function library's picker, the item's default function, and the filters of
// an item bound to an activity edited in the filters editor.

#include <QFont>
#include <QTreeWidget>
#include <memory>
#include <optional>
#include <string>

#include "cFunction.h"
#include "cFunctions.h"
#include "cMenuItem.h"
#include "cProfile.h"
#include "com/com_error.h"
#include "com/location.h"
#include "frmEditFilters.h"
#include "frmTrees.h"
#include "menu_item_functions.h"
#include "plugin_host.h"
#include "ui/ui_services.h"

namespace {

// True for a node of a menu item, false for a function node or no node.
bool IsItemNode(const QTreeWidgetItem* node) {
  return node && node->data(0, frmTrees::kNodeKindRole).toString() != "Function";
}

}  // namespace

void frmTrees::AddRemoveFunction() {
  com::WithLocation(" frmTrees.AddRemoveFunction() ", [&] {
    QTreeWidgetItem* node = SelectedNode();
    if (!currentProfile_ || !IsItemNode(node)) return;
    const std::string caption = windowTitle().toStdString();
    if (!connection_->IsConnected()) {
      Ui().Inform(caption, MsgNotConnected, ui::Icon::Information);
      return;
    }
    std::shared_ptr<cMenuItem> item = ItemOfNode(*node);
    const VireoStudio::FunctionPicking picking{oLanguages, MakeAttributesForDispatchers(),
                                               node->text(0).toStdString(), verticalType_, caption};
    const std::optional<xml::Node> functions = VireoStudio::PickFunctions(*item, picking, *connection_);
    if (!functions) return;
    const std::string kindBefore = item->GetType();
    const std::string kind = VireoStudio::StoreFunctions(*item, *functions);
    ShowFunctionsOfItem(*item, *node);
    if (kind != kindBefore) ShowNodeKind(*node, kind, kind == "AppNet" ? kind : std::string());
    ToolbarChangeStatus();
    RaiseActualizarPerfiles();
  });
}

// The item node's function nodes made anew from the item, the node selected and shown, expanded
// only when it was before.
void frmTrees::ShowFunctionsOfItem(cMenuItem& pItem, QTreeWidgetItem& pNode) {
  const bool expanded = pNode.isExpanded();
  qDeleteAll(pNode.takeChildren());
  FillFunctions(pItem, &pNode);
  SelectNode(&pNode);
  pNode.setExpanded(expanded);
}

void frmTrees::SetDefaultFunction() {
  com::WithLocation(" frmTrees.SetDefaultFunction() ", [&] {
    QTreeWidgetItem* node = SelectedNode();
    if (!currentProfile_ || !node || IsItemNode(node) || !node->parent()) return;
    QTreeWidgetItem* parent = node->parent();
    std::shared_ptr<cFunctions> functions = ItemOfNode(*parent)->GetFunctions();
    if (!functions) com::Raise(com::kObjectNotSet);
    std::shared_ptr<cFunction> function = functions->GetFunction(node->data(0, kNodeNumberRole).toInt());
    if (!function) com::Raise(com::kObjectNotSet);
    functions->ClearDefaultFunction();
    function->SetDefaultValue(1);
    for (int i = 0; i < parent->childCount(); ++i) {
      QTreeWidgetItem* sibling = parent->child(i);
      const bool isDefault = sibling == node;
      ShowNodeKind(*sibling, "Function", isDefault ? "FunctionDefault" : "Function");
      QFont font = TreeProfile_->font();
      font.setBold(isDefault);
      sibling->setFont(0, font);
    }
    SelectNode(node);
    ToolbarChangeStatus();
    RaiseActualizarPerfiles();
  });
}

void frmTrees::EditFilters() {
  com::WithLocation(" frmTrees.EditFilters() ", [&] {
    QTreeWidgetItem* node = SelectedNode();
    if (!currentProfile_ || !IsItemNode(node)) return;
    std::shared_ptr<cMenuItem> item = ItemOfNode(*node);
    const xml::Node filters = item->GetFiltersAsXML();
    if (!filters) com::Raise(com::kObjectNotSet);
    VireoStudio::frmEditFilters editor(filters.cloneNode(true), oAttributes, this);
    editor.exec();
    if (editor.Cancelado()) return;
    item->SetFiltersXML(editor.oFilters().cloneNode(true));
    RaiseActualizarPerfiles();
  });
}

xml::Node frmTrees::MakeAttributesForDispatchers() {
  return com::WithLocation(" frmTrees.MakeAttributesForDispatchers() ", [&] {
    if (!oAttributes) com::Raise(com::kObjectNotSet);
    return VireoStudio::MakeAttributesList(*oAttributes);
  });
}
