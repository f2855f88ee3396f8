#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "resource_catalogue_editing.h"
#include "resource_manager_dialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class cResource;

namespace VireoStudio {

// The "Resource" page of the resource manager: the list of the resources being edited beside
// the editor of one resource. New and Edit open the editor over a working copy, OK checks it and
// stores it in the list, Cancel drops it; Delete asks first; in process mode Refresh merges the
// settings' catalogue in. Every change goes to the manager's private list, which its caller
// writes back. Errors of the handlers go to the central reporter.
class ResourceCataloguePage : public QWidget {
 public:
  // `pEditing` is the manager's request; `pToolbarEnabled` enables or disables its toolbar.
  ResourceCataloguePage(ResourceManagerEditing& pEditing, std::function<void(bool)> pToolbarEnabled,
                        QWidget* pParent = nullptr);

  // Messages and captions by language key (the window's texts); a key without one keeps the
  // built-in text.
  std::map<std::string, std::string> Texts;
  // The caption of the manager's message boxes.
  std::string Caption;

  void FillCombos();
  void FillResources();
  void NewResource();
  void EditResource();
  void DeleteResource();
  void RefreshResources();
  void cmdOkResource_Click();
  void cmdCancelResource_Click();
  void EditSchedule();
  void EditDocumentation();
  // The same dialogs on another working copy (the structure page's).
  void EditScheduleOf(cResource& pResource);
  void EditDocumentationOf(cResource& pResource);
  // True while the editor is open.
  bool Editing() const { return editing_; }
  // The one working resource the window keeps, which the structure page's resource editor
  // shares; EditSchedule and EditDocumentation act on it. None outside an edit.
  std::shared_ptr<cResource>& WorkingResource() { return working_; }

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void BuildControls();
  void Connect();
  // Shows the resource of the list's selected item; an empty list clears the fields.
  void ShowSelected();
  void ShowFields(const ResourceFields& pFields);
  ResourceFields ShownFields() const;
  void ClearResource();
  void SetResourceEditMode(bool pEditMode);
  bool ValidateResource(bool pNew);
  void chkConsumable_Click();
  // Runs a handler; an error leaving it goes to the central reporter with the handler's name.
  void Handle(const char* pRoutine, const std::function<void()>& pBody);
  std::string Text(const std::string& pKey, const std::string& pBuiltIn) const;
  QListWidgetItem* AddItem(const std::string& pId);

  ResourceManagerEditing& editing_request_;
  std::function<void(bool)> toolbarEnabled_;
  std::shared_ptr<cResource> working_;
  bool isNew_ = false;
  bool editing_ = false;

 public:
  QListWidget* lstvResources = nullptr;
  QFrame* panelResourceDetail = nullptr;
  QLineEdit* txtId = nullptr;
  QComboBox* cmbType = nullptr;
  QDoubleSpinBox* pvCost = nullptr;
  QComboBox* cmbUnitTime = nullptr;
  QLabel* lblCostByUnitResource = nullptr;
  QDoubleSpinBox* pvQuantity = nullptr;
  QCheckBox* chkConsumable = nullptr;
  QDoubleSpinBox* pvDisponibility = nullptr;
  QPushButton* cmdEditSchedule = nullptr;
  QPushButton* cmdEditDocumentation = nullptr;
  QPushButton* cmdOkResource = nullptr;
  QPushButton* cmdCancelResource = nullptr;
};

}  // namespace VireoStudio
