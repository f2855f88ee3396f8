/*
 * Builds the wizard's tool actions once from a table and shares them between the band, the
 * view-switch group and the pop-up menus. The constructor registers each action in tools_ first,
 * because the later steps find actions by id through Tool. Actions, menus and band are Qt children
 * of the owner widget, so the pointers kept here are valid only as long as that widget lives.
 */
#include "wizard_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <cctype>

namespace styler {

namespace {

// The texts are string literals, so the raw pointers stay valid for the whole run.
struct ToolDesign {
  const char* id;
  const char* caption;
  QStyle::StandardPixmap picture;
};

// The band's groups in order; a separator stands between two groups.
const std::vector<std::vector<ToolDesign>>& BandGroups() {
  static const std::vector<std::vector<ToolDesign>> groups = {
      {{"ID_NewLanguage", "New Language", QStyle::SP_FileDialogNewFolder},
       {"ID_EditLanguage", "Edit Language", QStyle::SP_DirLinkIcon},
       {"ID_DeleteLanguage", "Delete Language", QStyle::SP_TrashIcon},
       {"ID_DuplicateLanguage", "Duplicate Language", QStyle::SP_DirIcon}},
      {{"ID_NewStyle", "New Style", QStyle::SP_FileDialogNewFolder},
       {"ID_EditStyle", "Edit Style", QStyle::SP_FileLinkIcon},
       {"ID_DeleteStyle", "Delete Style", QStyle::SP_TrashIcon}},
      {{"ID_AsignFiletoTemplate", "Asign New File", QStyle::SP_FileIcon},
       {"ID_EditFile", "Edit File", QStyle::SP_DialogOpenButton}},
      {{"ID_IconosGrandes", "Large Icons", QStyle::SP_FileDialogContentsView},
       {"ID_IconosPequenos", "Small Icons", QStyle::SP_FileDialogInfoView},
       {"ID_Detalle", "Details", QStyle::SP_FileDialogDetailedView}},
  };
  return groups;
}

}  // namespace

std::string UpperId(const std::string& pId) {
  std::string upper = pId;
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
  // plain char above 127 may have.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

WizardTools::WizardTools(QWidget& pOwner) {
  band_ = new QToolBar(&pOwner);
  band_->setObjectName("ToolBarNueva");
  band_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  views_ = new QActionGroup(&pOwner);
  views_->setExclusive(true);
  for (const auto& group : BandGroups()) {
    // tools_ is empty only before the first group, so four groups get three separators and none
    // leads the band.
    if (!tools_.empty()) band_->addSeparator();
    for (const ToolDesign& design : group) {
      QAction* tool = AddTool(pOwner, design.id, design.caption);
      tool->setIcon(pOwner.style()->standardIcon(design.picture));
      band_->addAction(tool);
    }
  }
  // Registered after the loop, so it comes last in tools_ and has no button or picture on the
  // band, yet it still joins the view switches below.
  AddTool(pOwner, "ID_Lista", "Lista");
  for (QAction* tool : tools_) {
    // IsViewSwitch compares with upper-case ids, so the name is converted first: "ID_Detalle"
    // becomes "ID_DETALLE" and matches.
    if (!IsViewSwitch(UpperId(tool->objectName().toStdString()))) continue;
    tool->setCheckable(true);
    views_->addAction(tool);
  }
  // Works only once the action is checkable, hence after the loop. The exclusive group then
  // unchecks this one when another view is checked.
  Tool("ID_Detalle")->setChecked(true);
  AddPopup(pOwner, "ID_popLanguage", {"ID_NewLanguage"});
  AddPopup(pOwner, "ID_popLanguageStyle",
           {"ID_NewLanguage", "ID_EditLanguage", "ID_DeleteLanguage", nullptr, "ID_NewStyle"});
  AddPopup(pOwner, "ID_popStyle", {"ID_EditStyle", "ID_DeleteStyle"});
  AddPopup(pOwner, "ID_popAsignTemplate", {"ID_AsignFiletoTemplate"});
  AddPopup(pOwner, "ID_popEditTemplate", {"ID_EditFile"});
}

QAction* WizardTools::AddTool(QWidget& pOwner, const char* pId, const char* pCaption) {
  auto* action = new QAction(QString::fromUtf8(pCaption), &pOwner);
  action->setObjectName(pId);
  // Adding the action to the owner as well makes it available there even when no band button or
  // menu shows it.
  pOwner.addAction(action);
  tools_.push_back(action);
  return action;
}

// A null item stands for a separator.
QMenu* WizardTools::AddPopup(QWidget& pOwner, const char* pId, const std::vector<const char*>& pItems) {
  auto* menu = new QMenu(&pOwner);
  menu->setObjectName(pId);
  for (const char* item : pItems) {
    if (item) {
      // Adds the registered action itself, not a copy, so its enabled state and caption are the
      // same in the menu and on the band. Each id must already be in tools_, since Tool gives null
      // for an unknown one.
      menu->addAction(Tool(item));
    } else {
      menu->addSeparator();
    }
  }
  popups_.push_back(menu);
  return menu;
}

QAction* WizardTools::Tool(const std::string& pId) const {
  const std::string upper = UpperId(pId);
  for (QAction* tool : tools_) {
    if (UpperId(tool->objectName().toStdString()) == upper) return tool;
  }
  return nullptr;
}

QMenu* WizardTools::Popup(const std::string& pId) const {
  for (QMenu* menu : popups_) {
    // Unlike Tool, this compares the id exactly, so the letter case must match.
    if (menu->objectName().toStdString() == pId) return menu;
  }
  return nullptr;
}

const std::vector<std::string>& WizardTools::Commands() {
  static const std::vector<std::string> commands = {
      "ID_NewLanguage", "ID_EditLanguage", "ID_DeleteLanguage",      "ID_DuplicateLanguage", "ID_NewStyle",
      "ID_EditStyle",   "ID_DeleteStyle",  "ID_AsignFiletoTemplate", "ID_EditFile"};
  return commands;
}

bool WizardTools::IsViewSwitch(const std::string& pUpperId) {
  return pUpperId == "ID_ICONOSGRANDES" || pUpperId == "ID_ICONOSPEQUENOS" || pUpperId == "ID_LISTA" ||
         pUpperId == "ID_DETALLE";
}

}  // namespace styler
