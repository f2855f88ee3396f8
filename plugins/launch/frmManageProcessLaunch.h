#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PublishedProcessBrowser.h"
#include "dialog_settings.h"
#include "frame_dialog.h"
#include "repository_busy.h"
#include "server_call.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolBar;
class QTreeView;
class cProcesses;
class cSinchronize;

namespace kit {
class PluginState;
}
namespace ui {
class UiServices;
}

namespace VireoLaunch {

class ProcessTreeModel;

// The browser in which the analyst of an external-process dispatcher chooses, from the processes
// published on the repository server, the process to launch: one process, one of its versions,
// one organisation of that version and one profile of that organisation, each marked in the
// tree. It asks the server through the connection the wizard made (and opens none of its own):
// the process list at its first showing and on "Refresh Process", the versions of a process
// when its branch is first opened and on "Refresh Versions". OK with a complete choice fills the
// result fields and hides the window; the caller reads them and destroys it. Texts come from
// the section "frmManageProcess" of the plug-in's language files; boxes go through `pUi`.
class frmManageProcess : public dialogs::FrameDialog, public ProcessChoice {
 public:
  frmManageProcess(cSinchronize& pLaunchConnection, const kit::PluginState& pState, ui::UiServices* pUi,
                   QWidget* pParent = nullptr);
  ~frmManageProcess() override;

  // The choice (the inherited fields PngId to ProfileId), read by the caller once the window is
  // closed; OkActions is true after an OK that found a complete choice.
  bool OkActions = false;

  // The language texts; empty without a language file.
  std::string msgProgress;
  std::string msgSelectPngOrgProf;
  std::string msgTitle;

  // The tree the window shows, and its rows in the view.
  PublishedProcessBrowser& Browser() { return browser_; }
  ProcessTreeModel& TreeModel() const { return *model_; }

  QToolBar* ssToolbarManage = nullptr;
  QMenu* ID_Versions = nullptr;
  QAction* ID_RefreshVersions = nullptr;
  QAction* ID_RefreshProcess = nullptr;
  QLabel* lblBusinessProcess = nullptr;
  QLabel* lblConnection = nullptr;
  QTreeView* TreeProcess = nullptr;
  QFrame* panelSplitter = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QTimer* tmrSyncro = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

  // Runs a tool by its identifier, as a click on it does; none acts while the server is asked.
  void ssToolbarManage_ToolClick(const std::string& pId);
  // Gives a call still waiting for the server up first.
  void reject() override;
  // True while the window waits for the server.
  bool Waiting() const { return server_.Busy(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void LoadData() override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  // Accepts only a complete choice; otherwise the selection message is shown.
  bool CheckAndWrite() override;

 private:
  using Answer = std::function<std::shared_ptr<cProcesses>(cSinchronize&)>;

  void BuildToolbar();
  void BuildTree();
  void Form_Activate();
  void FillProcess();
  // Loads the versions under `pBranch`, then runs `pThen` when the branch is still in the tree.
  void FillVersions(ProcessNode* pBranch, std::function<void()> pThen = {});
  void VersionsArrived(ProcessNode* pBranch, const cProcesses& pAnswer, const std::function<void()>& pThen);
  // Asks the server off the user-interface thread, over a twin of the wizard's connection, with
  // the window busy; a server error is reported with the routine's location, an answer goes to
  // `pDone`.
  void Ask(const char* pRoutine, Answer pWork, std::function<void(const cProcesses&)> pDone);
  void SetBusy(bool pBusy);
  void TreeProcess_AfterExpand(const QModelIndex& pIndex);
  void TreeProcess_AfterSelChange(const QModelIndex& pIndex);
  void TreeProcess_RButtonUp(const QPoint& pWhere);
  void TreeProcess_BeforeCheckBoxStateChange(ProcessNode& pNode);
  void Critical(const std::string& pText) const;

  cSinchronize& LaunchConnection_;
  const kit::PluginState& state_;
  ui::UiServices* ui_ = nullptr;
  PublishedProcessBrowser browser_;
  ProcessTreeModel* model_ = nullptr;
  bool firstActivation_ = true;
  VireoStudio::WaitingWindow waiting_;
  VireoStudio::ServerCall server_{*this};
};

}  // namespace VireoLaunch
