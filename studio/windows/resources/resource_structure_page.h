#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cResStructures.h"
#include "qt/dialogs/dialog_look.h"
#include "resource_structures_editing.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class UiServices;
}

namespace VireoStudio {

class NumberField;

// The "Structure" page of the resource manager: the tree of the process's resource structures
// `TreeStructure`, the resources of the selected structure `lstvResourcesStructure` and the
// editor of one of them in `panelResStructure`. Structures are added, renamed and deleted at
// once on `oStructures`; a structure's resources are chosen from `oResources` (only read) in
// the resources selector and edited one at a time on a working copy that OK stores.
//
// The window that holds the page sets the two lists and the choices, calls FillStructures, runs
// the page's commands from its toolbar and takes the page's texts into its language loop.
// Every command reports its own errors.
class ResourceStructurePage : public QWidget {
 public:
  explicit ResourceStructurePage(QWidget* pParent = nullptr);
  ~ResourceStructurePage() override;

  // The structures being edited and the process's resources to choose from; set before
  // FillStructures and kept alive by the caller.
  cResStructures* oStructures = nullptr;
  cResources* oResources = nullptr;
  // Runs while an edit starts (true) and ends (false), so that the window can lock its toolbar.
  std::function<void(bool)> editModeChanged;
  // Edit the working copy's schedule or documentation (the window's own dialogs).
  std::function<void(cResource&)> editSchedule;
  std::function<void(cResource&)> editDocumentation;

  // The sorted resource types and the names of the seven time units, in their order.
  void SetChoices(const QStringList& pTypes, const QStringList& pUnitNames);
  void FillStructures();

  // The toolbar's commands on the selected structure (NewRootStructure needs none).
  void NewRootStructure();
  void NewStructure();
  void EditStructure();
  void DeleteStructure();
  void EditResource();
  void AddRemoveResources();
  // The end of the in-place editing of the node's text.
  void TreeStructure_AfterLabelEdit(QTreeWidgetItem* pNode, const QString& pText);
  // The right button released at a point of the tree (its viewport's coordinates).
  void TreeStructure_MouseUp(const QPoint& pAt);

  // The page's labels, buttons and messages under their language keys.
  std::vector<dialogs::TextItem> TextItems();
  // The working copy of the resource being edited; null outside an edit.
  const std::shared_ptr<cResource>& WorkingResource() const { return working_; }

  QSplitter* ssSplitterStructure;
  QTreeWidget* TreeStructure;
  QTreeWidget* lstvResourcesStructure;
  QFrame* panelResStructure;
  QLineEdit* txtResId;
  QComboBox* cmbResType;
  NumberField* pvResCost;
  QComboBox* cmbResUnitTime;
  QCheckBox* chkResConsumable;
  NumberField* pvResQuantity;
  NumberField* pvResDisponibility;
  QPushButton* cmdResEditSchedule;
  QPushButton* cmdResEditDocumentation;
  QPushButton* cmdOkResStructure;
  QPushButton* cmdCancelResStructure;
  QMenu* ID_MnuTree;

  // Messages and prompts, English until the window's language replaces them.
  std::string MsgDeleteStructure = "Do you want to delete the selected structure?";
  std::string NewStructureTitle = "New Structure";
  std::string NewStructureRootTitle = "New Root Structure";
  std::string NewStructurePrompt = "Structure name:";
  std::string MsgResourceFilled = "The resource id must be filled.";
  std::string MsgResourceExist = "The resource already exists.";
  std::string MsgTypeFilled = "The resource type must be selected.";
  std::string MsgUnitTimeFilled = "The unit of time must be selected.";

 private:
  void BuildTree();
  void BuildEditor();
  QLabel* EditorLabel(const char* pName, const char* pCaption, int pTop);
  void Connect();
  void AddNode(QTreeWidgetItem* pParent, cResStructure& pStructure);
  void FillStructure(QTreeWidgetItem* pNode, cResStructure& pStructure);
  // The structure of the selected node; null when none is selected or found.
  std::shared_ptr<cResStructure> Selected() const;
  std::optional<std::string> AskName(const std::string& pTitle) const;
  void FillResourceStructure();
  void lstvResourcesStructure_ItemClick();
  void ClearResourceStrFields();
  void SetResourceStrEditMode(bool pEdit);
  bool ValidateResourceStr();
  StructureResourceFields Fields() const;
  void cmdOkResStructure_Click();
  void cmdCancelResStructure_Click();
  void chkResConsumable_Click();
  static ui::UiServices& Ui();
  std::string Caption() const;
  // The page's message text of a validation key.
  const std::string& Message(const std::string& pKey) const;

  std::unique_ptr<ResourceStructuresEditing> editing_;
  std::shared_ptr<cResource> working_;
};

}  // namespace VireoStudio
