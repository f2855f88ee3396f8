#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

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
class QTreeWidget;
class QTreeWidgetItem;
class cSinchronize;
class cVersion;

// The designer's window onto the processes of the repository server it is connected to: a
// tree of every process, under each a folder of its published versions (loaded from the server
// the first time the folder is expanded), under each version its descriptions, last update,
// publisher, organisations and profiles. From it the user refreshes the processes or one
// process's versions, deletes a version, makes one the active version of its process and saves
// one as a local process document. Every server call goes through the synchronisation object
// the caller hands in and runs off the user-interface thread; while one runs the window keeps
// painting, its tree and tools are off, its progress bar moves, and Close (or the close box)
// gives the call up at once. A fixed-size tool window with the platform's own title bar, closed
// by its Close button.
class frmManageProcess : public QDialog {
 public:
  explicit frmManageProcess(QWidget* pParent = nullptr);
  ~frmManageProcess() override;

  // (Re)loads the caption, the Close button, the tools and the messages from the current
  // language; with no language file every text keeps its value.
  void ChangeLanguage();
  // (Re)applies the current skin's colours; without a skin nothing changes.
  void ChangeSettings();

  // The synchronisation object; set by the caller before the window is shown, never replaced.
  cSinchronize* oSinchronize = nullptr;

  // Where a tree node keeps its tag ("PROCESS", "VERSIONS" or the version id), its data value
  // (1 for a loaded folder and for the active version) and the key of its picture.
  static constexpr int kTagRole = Qt::UserRole;
  static constexpr int kDataRole = Qt::UserRole + 1;
  static constexpr int kPictureRole = Qt::UserRole + 2;

  // The process number of the process a node stands under: the number the process node's text
  // starts with ("12 - Orders" gives 12), 0 when it starts with none.
  static int32_t GetPngIdFromNode(const QTreeWidgetItem* pNode);

  // True while the window waits for an answer of the server.
  bool Waiting() const { return server_.Busy(); }
  // Every way out gives a running server call up first.
  void done(int pResult) override;

  // The language texts the window shows in its boxes and labels; empty without a language file.
  std::string mActiveConnectionCaption;
  std::string mBusinessProcessCaption;
  std::string MsgDeleteVersion;
  // What the user is told when the window closes while the server deletes a version or makes
  // one active: the server may have done it.
  std::string MsgDeleteMayBeDone;
  std::string MsgSetActiveMayBeDone;
  std::string MsgMustSelectVersionForLocalCopy;
  std::string MsgMustSelectVersionForSetActive;
  std::string MsgMustSelectVersionToDelete;
  std::string msgProgress;

  QToolBar* ssToolbarManage = nullptr;
  QFrame* panelSplitter = nullptr;
  QLabel* lblConnection = nullptr;
  QLabel* lblBusinessProcess = nullptr;
  QTreeWidget* TreeProcess = nullptr;
  QPushButton* cmdCancel = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QTimer* tmrSyncro = nullptr;

 protected:
  // The first showing fills the process list; later ones do nothing.
  void showEvent(QShowEvent* event) override;

 private:
  void BuildToolbar();
  void BuildPanel();
  QAction* Tool(const char* pId) const;
  void Form_Load();
  void ShowConnection();
  void EnabledMouse(bool pEnabled);
  void ColourActiveVersions(bool pEnabled);
  void BeginBusy();
  void EndBusy();

  void ToolClick(const std::string& pId);
  void SelectionChanged(QTreeWidgetItem* pNode);
  void ContextMenu(const QPoint& pWhere);
  void NodeExpanded(QTreeWidgetItem* pNode);

  void FillProcess();
  void FillVersions(QTreeWidgetItem* pFolder);
  void AddVersion(QTreeWidgetItem& pFolder, const cVersion& pVersion);
  void DeleteVersion();
  void SetActiveVersion();
  // Selects a versions folder whose version changed and lists its versions again.
  void ShowFolderAgain(QTreeWidgetItem* pFolder);
  void LocalCopy();
  // Asks for the version of the node, then saves it.
  void SaveLocalCopy(QTreeWidgetItem& pNode);
  // The version's published document, saved where the user chooses with its file name element
  // holding the full path. The save is atomic: a failing one leaves no partial file behind.
  void SaveVersion(const cVersion& pVersion);
  // The selected version node; none, after telling the user `pMessage`, when no version is
  // selected.
  QTreeWidgetItem* SelectedVersion(const std::string& pMessage);
  // Reports the synchronisation object's stored error with the location of `pRoutine`.
  void ReportStoredError(const char* pRoutine);
  // Asks the server through `pWork` while the window is busy, then, once the answer is in and
  // the window ready, reports a refusal under `pRoutine` or runs `pThen` with the answer (a
  // failure inside it reported under `pRoutine` as well).
  template <class Work, class Then>
  void Ask(const char* pRoutine, Work pWork, Then pThen);
  // Gives the running call up and makes the window ready; what to tell the user comes back when
  // the call was one that changes the server (empty otherwise).
  std::string GiveUpCall();
  // Tells the user `pNotice` once the window is closed; nothing when it is empty.
  void TellGivenUp(const std::string& pNotice);
  std::string At(const char* pRoutine) const;
  std::string Caption() const;

  QMenu* mnuVersions_ = nullptr;
  QMenu* mnuVersion_ = nullptr;
  bool firstActivation_ = false;
  // The notice of the call under way when it changes the server; empty otherwise.
  std::string changeNotice_;
  VireoStudio::WaitingWindow waiting_;
  VireoStudio::ServerCall server_{*this};
};
