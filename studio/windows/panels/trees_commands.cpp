// The trees panel's commands: the toolbar dispatch, the combo choices, the page switch and the
// states of the menu-item tools, with the operations of the pages they call.

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <exception>

#include "General.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "com/com_error.h"
#include "com/location.h"
#include "frmTrees.h"
#include "trees_toolbar.h"
#include "trees_tools.h"

// A toolbar command: the tool, the operation, and whether the profile list may have changed.
struct frmTrees::Command {
  const char* toolId;
  void (frmTrees::*operation)();
  bool reloadsProfiles;
};

const std::vector<frmTrees::Command>& frmTrees::Commands() {
  static const std::vector<Command> commands = {
      {"ID_Expand", &frmTrees::ExpandNets, false},
      {"ID_Collapse", &frmTrees::CollapseNets, false},
      {"ID_NewAttribute", &frmTrees::NewAttribute, false},
      {"ID_EditAttribute", &frmTrees::EditAttribute, false},
      {"ID_DeleteAttribute", &frmTrees::DeleteAttribute, false},
      {"ID_MoveDown", &frmTrees::DownItem, false},
      {"ID_MoveUp", &frmTrees::UpItem, false},
      {"ID_AddItem", &frmTrees::AddItem, false},
      {"ID_NewRootMenuItem", &frmTrees::AddRootItem, false},
      {"ID_EditItem", &frmTrees::EditItem, false},
      {"ID_DeleteItem", &frmTrees::DeleteItem, false},
      {"ID_AssignActivity", &frmTrees::AssignActivity, false},
      {"ID_RemoveActivity", &frmTrees::RemoveActivity, false},
      {"ID_GoToActivity", &frmTrees::GoToActivity, false},
      {"ID_Functions", &frmTrees::AddRemoveFunction, false},
      {"ID_SetDefaultFunction", &frmTrees::SetDefaultFunction, false},
      {"ID_Filters", &frmTrees::EditFilters, false},
      {"ID_NewProfile", &frmTrees::NewProfile, true},
      {"ID_EditProfile", &frmTrees::EditProfile, true},
      {"ID_DeleteProfile", &frmTrees::DeleteProfile, true},
      {"ID_DuplicateProfile", &frmTrees::DuplicateProfile, true},
      {"ID_Profile_Server", &frmTrees::AgregateProfile, true},
  };
  return commands;
}

void frmTrees::ssToolTrees_ToolClick(const std::string& pToolId) {
  VireoStudio::General::ReportingErrors(" frmTrees.ssToolTrees_ToolClick() ", [&] {
    const auto& commands = Commands();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return pToolId == c.toolId; });
    if (command == commands.end()) return;
    changed_ = true;
    // The document hears of the change whatever the operation did, a failure included: a
    // failed profile command may have changed the profile list before it stopped.
    std::exception_ptr failure;
    try {
      (this->*command->operation)();
    } catch (...) {
      failure = std::current_exception();
    }
    if (command->reloadsProfiles) RecargarPerfilesComboMenuEvent.Raise();
    InformarCambioEvent.Raise(true);
    if (failure) std::rethrow_exception(failure);
  });
}

void frmTrees::ssToolTrees_CtlClick(const std::string& pToolId) {
  if (loading_) return;
  VireoStudio::General::ReportingErrors(" frmTrees.ssToolTrees_CtlClick() ", [&] {
    changed_ = true;
    if (pToolId == "ID_AttributeLanguages") {
      ChangeAttributeDescriptionLanguage();
    } else if (pToolId == "ID_ItemsLanguages") {
      ChangeMenuItemsDecriptionLanguage();
    } else if (pToolId == "ID_Profiles") {
      ChooseProfile();
    }
  });
}

// The profile chosen in the "ID_Profiles" combo becomes the current one, its menu items fill the
// tree in their language and its documentation is shown.
void frmTrees::ChooseProfile() {
  QComboBox* profiles = ssToolTrees_->Combo("ID_Profiles");
  currentProfile_.reset();
  if (profiles->currentIndex() >= 0) {
    if (!oProfiles) com::Raise(com::kObjectNotSet);
    currentProfile_ = oProfiles->GetProfile(profiles->currentText().toStdString());
  }
  {
    VireoStudio::RedrawOff quiet([this](bool on) { TreeProfile_->setUpdatesEnabled(on); });
    FillMenuItems();
  }
  SelectItemsLanguage();
  DocProfile();
}

// Selects the items' language in the "ID_ItemsLanguages" combo: the first entry equal to it, the
// selection staying when none is; entry 0 when the profile gives no language.
void frmTrees::SelectItemsLanguage() {
  QComboBox* languages = ssToolTrees_->Combo("ID_ItemsLanguages");
  const std::string language = GetDefaultLangForItems();
  if (language.empty()) {
    if (languages->count() > 0) languages->setCurrentIndex(0);
    return;
  }
  const int entry = languages->findData(QString::fromStdString(language));
  if (entry >= 0) languages->setCurrentIndex(entry);
}

void frmTrees::ssToolTrees_ComboCloseUp() {
  // The profile tool shows the chosen profile id wherever its status is shown.
  ssToolTrees_->Action("ID_Profiles")->setStatusTip(ssToolTrees_->Combo("ID_Profiles")->currentText());
  changed_ = true;
}

void frmTrees::ssTrees_TabClick(const std::string& pTabKey) {
  VireoStudio::General::ReportingErrors(" frmTrees.ssTrees_TabClick() ", [&] {
    const std::optional<std::vector<std::string>> shown = VireoStudio::TreesTools::ToolbarsShownOn(pTabKey);
    if (!shown) return;
    for (QToolBar* toolbar : ssToolTrees_->Toolbars())
      toolbar->setVisible(std::count(shown->begin(), shown->end(), toolbar->objectName().toStdString()) > 0);
    if (pTabKey == "Profiles") DocProfile();
  });
}

void frmTrees::ToolbarChangeStatus() {
  com::WithLocation(" frmTrees.ToolbarChangeStatus() ", [&] {
    VireoStudio::RedrawOff quiet([this](bool on) { ssToolTrees_->SetRedraw(on); });
    const QList<QTreeWidgetItem*> selected = TreeProfile_->selectedItems();
    std::optional<std::string> kind;
    bool hasChildMenus = false;
    if (currentProfile_ && !selected.isEmpty()) {
      kind = selected.first()->data(0, kNodeKindRole).toString().toStdString();
      if (*kind == "MenuItem") {
        const std::string key = selected.first()->data(0, kNodeKeyRole).toString().toStdString();
        hasChildMenus = currentProfile_->GetMenuItemFromTree(key)->HasChildMenus();
      }
    }
    const std::vector<std::string> enabled =
        VireoStudio::TreesTools::EnabledMenuItemTools(currentProfile_ != nullptr, kind, hasChildMenus);
    for (const std::string& id : VireoStudio::TreesTools::MenuItemTools()) {
      const bool on = std::count(enabled.begin(), enabled.end(), id) > 0;
      ssToolTrees_->Action(id)->setEnabled(on);
      if (QComboBox* combo = ssToolTrees_->Combo(id)) combo->setEnabled(on);
    }
  });
}

// The process type the function picker is given.
void frmTrees::ActualizarTipoVertical(const std::string& pType) { verticalType_ = pType; }
