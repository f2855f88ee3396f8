#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "app_main_window.h"
#include "qt_languages_dialog.h"
#include "qt_new_process_dialog.h"
#include "qt_property_editors.h"
#include "qt_resource_manager_dialog.h"
#include "tool_model.h"
#include "toolbar_images.h"

class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QWheelEvent;
class frmTemplatesNavigator;

namespace VireoStudio {
class MainToolbar;
class SplitterStyle;
}  // namespace VireoStudio

// The designer's main window: a frame of document windows (MDIClient) with the main toolbar
// (ssToolMain: menu bar and toolbars), the status bar with its connection panel "Connect" and
// the pointer's position panel "XY", and the docking pane TabDockMain that holds the templates navigator. A
// close asked for by the user is refused and raises DestroyEvent, so that the application decides; Unload
// takes it down. The pane can be resized, closed and floated: docked, it takes at most a third of the
// window's width; floated, it opens beside the window.
class frmMain : public QMainWindow, public VireoStudio::AppMainWindow {
 public:
  frmMain();
  ~frmMain() override;

  VireoStudio::ToolModel& ToolMain() override { return tools_; }
  prefs::ToolbarControl& ToolbarControl() override;
  VireoStudio::MainToolbar& ssToolMain() { return *ssToolMain_; }
  // The colour of the bars between the panes and the document area; invalid while the skin
  // gives none.
  QColor SplitterColor() const;

  void ChangeLanguage() override;
  void ChangeSettings() override;
  void ChangeStatusBarConnectStatus(bool pConnected, const std::string& pText) override;
  void SetCaption(const std::string& pCaption) override;
  void SetWinTemplatesVisible(bool pVisible) override { WinTemplatesVisible = pVisible; }
  void ShowTemplatesPane(bool pVisible) override;
  void Arrange(int32_t pArrangement) override;
  std::unique_ptr<VireoStudio::DocumentWindow> CreateDocumentWindow() override;
  VireoStudio::LanguagesDialog& DocumentLanguagesDialog() override { return languagesDialog_; }
  VireoStudio::PropertyEditors& DocumentPropertyEditors() override { return propertyEditors_; }
  VireoStudio::NewProcessDialog& NewProcess() override { return newProcessDialog_; }
  VireoStudio::ResourceManagerDialog& ResourceManager() override { return resourceManager_; }
  void ShowAbout() override;
  void ShowReportFilters(cDocument& pDocument) override;
  void ShowFind(cDocument& pDocument) override;
  void ShowOptions(VireoStudio::VireoHerald& pNotifier, std::function<bool()> pIsConnected) override;
  void ShowPrintPreview(diagram::FlowDiagram* pFlow, const std::string& pDocumentCaption,
                        const std::string& pBusinessProcessName, const std::string& pNetName) override;
  bool ShowPageSettings() override;
  std::optional<diagram::Picture> SelectPicture(const std::optional<diagram::Picture>& pCurrent) override;
  void ShowDocGenerator(cDocument& pDocument) override;
  void ShowConnect(cSinchronize& pSynchronize) override;
  void ShowManageProcesses(cSinchronize& pSynchronize) override;
  void ShowSynchronize(cDocument& pDocument, cSinchronize& pSynchronize) override;
  bool WaitForServer(const std::string& pText, std::function<void()> pWork) override;
  void SetPanelText(const std::string& pKey, const std::string& pText) override;
  void Show() override { show(); }
  void Unload() override;
  void SetEnabled(bool pEnabled) override { setEnabled(pEnabled); }
  void SetFocus() override { setFocus(); }

  // Whether the templates navigator is shown when it is docked at the first activation.
  bool WinTemplatesVisible = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Nine tenths of the screen, in its middle.
  void PlaceOnScreen();
  void MDIForm_Load();
  void MDIForm_Activate();
  void TileDocuments(Qt::Orientation orientation);
  void FitTemplatesPane();
  // The width the docked templates pane opens at.
  int TemplatesPaneWidth() const;
  void TabDockMain_FloatChanged(bool pFloating);
  void TabDockMain_ShownChanged(bool pShown);
  void CascadeDocuments();
  void ArrangeIcons();
  QList<QMdiSubWindow*> ShownDocuments(bool pMinimized) const;
  void LeaveKeysToCommands(QMdiSubWindow& frame) const;
  void ShowCaption();
  // A maximised document's title stands in the window's title, so the window marks an unsaved
  // change of the active document too.
  void ShowDocumentChanged();
  bool WheelZoom(QWheelEvent& event);
  void ClickIfEnabled(const std::string& pId);
  // Opens the menu tool as a pop-up at a point of the current document window.
  void PopupMenu(const VireoStudio::Tool& pMenu, float pX, float pY);

  VireoStudio::ToolModel tools_;
  // Owned by the window.
  VireoStudio::SplitterStyle* style_ = nullptr;
  VireoStudio::ToolbarImages imgToolbar_;
  std::unique_ptr<VireoStudio::MainToolbar> ssToolMain_;
  QMdiArea* MDIClient_ = nullptr;
  QDockWidget* TabDockMain_ = nullptr;
  QLabel* connectPicture_ = nullptr;
  QLabel* connectText_ = nullptr;
  // The status bar's text panels by their keys.
  std::map<std::string, QLabel*> panels_;
  frmTemplatesNavigator* ofrmTemplates_ = nullptr;
  VireoStudio::QtLanguagesDialog languagesDialog_{this};
  VireoStudio::QtPropertyEditors propertyEditors_{this};
  VireoStudio::QtNewProcessDialog newProcessDialog_{this};
  VireoStudio::QtResourceManagerDialog resourceManager_{this};
  // The caption the language gives, shown as the window title unless it is the program's name.
  QString caption_;
  // The wheel's turn with Ctrl held that has not made a zoom step yet.
  int wheelAngle_ = 0;
  bool firstActivation_ = true;
  bool unloading_ = false;
};
