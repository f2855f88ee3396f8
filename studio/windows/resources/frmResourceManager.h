#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "resource_manager_dialog.h"

class QAction;
class QLabel;
class QSplitter;
class QTabWidget;
class QToolBar;

namespace VireoStudio {
class OutlookBar;
class ResourceCataloguePage;
class ResourceStructurePage;
}  // namespace VireoStudio

// The modal window in which the user keeps resources: in process mode (1) a process's resources
// and resource structures, in catalogue mode (0) the settings' resource catalogue. It edits the
// lists of the request in place, which are private copies; its caller writes them back when it
// closes, however it was closed. The bar on the left chooses the page ("Resource", and in
// process mode "Structure"), the toolbar shows the tools of the chosen page.
class frmResourceManager : public QDialog {
 public:
  // Builds and loads the window over the request, which must outlive it.
  explicit frmResourceManager(VireoStudio::ResourceManagerEditing& pEditing, QWidget* pParent = nullptr);
  ~frmResourceManager() override;

  // The public properties the caller set.
  VireoStudio::ResourceManagerEditing& Editing() const { return editing_; }
  int32_t Mode() const { return editing_.Mode; }

  // Puts the structure page into the "Structure" tab (the window takes it over) and hands it
  // the clicks of the structure tools, and of "ID_EditResource" while the "Structure" group is
  // shown, by tool id. Process mode only; the window shows an empty page until then.
  void SetStructurePage(QWidget* pPage, std::function<void(const std::string&)> pToolClick);

  // A click on the toolbar's tool of that id; "ID_Close" closes the window.
  void ToolClick(const std::string& pToolId);
  // A click on the bar's item: "Resource" or "Structure" becomes the current group.
  void SelectGroup(const std::string& pKey);
  const std::string& CurrentGroup() const { return group_; }
  VireoStudio::ResourceCataloguePage& ResourcePage() const { return *resourcePage_; }

 private:
  void BuildControls();
  QToolBar* BuildToolbar();
  void Form_Load();
  void ChangeLanguage();
  void ChangeSettings();
  void ShowGroupTools(const std::string& pGroupKey);
  // Process mode: the structure page over the request's structures, run by the structure tools.
  void PlugStructurePage();
  void FillStructurePage();
  QAction* Tool(const std::string& pId) const;

  VireoStudio::ResourceManagerEditing& editing_;
  std::string group_ = "Resource";
  std::function<void(const std::string&)> structureToolClick_;
  std::map<std::string, QString> titles_;

  VireoStudio::OutlookBar* pvOutlook = nullptr;
  QToolBar* ssToolbarMain = nullptr;
  QLabel* panelTitle = nullptr;
  QTabWidget* ssTabResources = nullptr;
  QSplitter* ssSplitterGeneral = nullptr;
  QWidget* structurePage_ = nullptr;
  VireoStudio::ResourceCataloguePage* resourcePage_ = nullptr;
  VireoStudio::ResourceStructurePage* structures_ = nullptr;
};
