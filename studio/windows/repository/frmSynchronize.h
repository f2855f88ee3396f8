#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "frame_dialog.h"
#include "publication_steps.h"
#include "repository_busy.h"
#include "server_call.h"

class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;
class cBPOrganizations;
class cBusinessProcess;
class cDocument;
class cProcesses;
class cSinchronize;
class cVersion;

// Publishes the open process document to the repository server of the current connection. It
// shows the server's URL and the process, lists every version of the process the server holds
// (description, number, the active mark, last update, user and organisations) and offers to
// publish the document as a new version, over the selected version, and to choose the
// organisations and profiles that go with the next publication. The publication record of the
// document for the URL links it to the server; the publishing itself is PublicationSteps'.
//
// The opener sets `oSinchronize` and `oDocument` (saved to its file), shows the dialog modally
// and reads nothing back. The first activation lists the versions; when the process has none on
// the server the organisations dialog opens by itself just after the window is up. A listing
// the server refuses is reported once and leaves the three tools off for the dialog's life.
//
// Every server call runs off the user-interface thread: the dialog keeps painting, its tools,
// check box and list are off, its progress bar moves and Close stays on. Close (Escape, the
// close box) leaves at once; a publication given up before its document was sent leaves the
// document as it was, one given up while it was sent keeps the record of its process (see
// PublicationSteps::Abandoned) and lets the server's answer come; the user is told which.
class frmSynchronize : public dialogs::FrameDialog, public PublicationHost {
 public:
  explicit frmSynchronize(QWidget* pParent = nullptr);
  ~frmSynchronize() override;

  cSinchronize* oSinchronize = nullptr;
  cDocument* oDocument = nullptr;

  // The language texts of the two label prefixes, the progress bar and the Organizations cells;
  // empty without a language file.
  std::string mActiveConnectionCaption;
  std::string mBusinessProcessCaption;
  std::string msgProgress;
  std::string msgShowOrg;
  // The texts of a log-on that lacks what a publication needs ("%1" the values' names), of a
  // publication given up before and while the document was sent, and of a first publication
  // the server did not confirm.
  std::string msgMissingLogOn;
  std::string msgPublishCancelledUnsent;
  std::string msgPublishCancelledSending;
  std::string msgPublishUnconfirmed;

  QLabel* lblConnection = nullptr;
  QLabel* lblBusinessProcess = nullptr;
  QLabel* lblVersions = nullptr;
  QFrame* PanelProcess = nullptr;
  QTableWidget* dtProcess = nullptr;
  QCheckBox* chkSetAsActive = nullptr;
  QFrame* panelToolbar = nullptr;
  QToolButton* cmdNewVersion = nullptr;
  QToolButton* cmdUpdateVersion = nullptr;
  QToolButton* cmdProfilesOrganizations = nullptr;
  QPushButton* cmdCancel = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QFrame* SSFrame1 = nullptr;
  QTimer* tmrSyncro = nullptr;

  // What the publishing operations lend of the dialog.
  void SetBusy(bool pBusy) override;
  void FillVersions() override;
  int32_t RowCount() override;
  int32_t CurrentRow() override;
  int32_t VersionOfRow(int32_t pRow) override;
  std::string Caption() override;
  // The box over the dialog, its buttons off while it is open.
  void Tell(const std::string& pText, ui::Icon pIcon) override;
  void SaveDocument() override;
  void Ask(std::function<void(cSinchronize&)> pWork, std::function<void()> pThen) override;

  // True while the dialog waits for an answer of the server.
  bool Waiting() const { return server_.Busy(); }
  // Escape and the close box leave as Close does; every way out gives a running call up.
  void reject() override;
  void done(int pResult) override;

 protected:
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  // The first showing queues the first activation, so that it runs once the window is up.
  void showEvent(QShowEvent* event) override;

 private:
  // An event handler: an error leaving `pBody` is reported in a box under the handler's name.
  template <class Body>
  bool Handle(const char* pHandler, Body&& pBody) const noexcept {
    return dialogs::Reporting(dialogs::Location("frmSinchronize", pHandler), windowTitle().toStdString(),
                              true, std::forward<Body>(pBody));
  }
  void BuildControls();
  void BuildToolbar();
  void BuildGrid();
  void Form_Activate();
  void FirstActivation();
  // What the first activation does once the versions are listed: the organisations chosen so
  // far, asked of the user when the process has no versions on the server.
  void FirstOrganizations();
  // Asks for the versions of the record's process and lists them (FillVersions), then runs
  // `pThen` with false when the listing failed on this side (after its report), else true.
  void FillVersionsThen(std::function<void(bool)> pThen);
  void VersionsArrived(const std::shared_ptr<cProcesses>& pAnswer, const std::function<void(bool)>& pThen);
  // The grid is as the server answered: the tools follow it and the record's row is selected.
  void Listed();
  // Lists the server's versions of the process into the grid, one row per version in the
  // answer's order; false, after the refusal is reported and the dialog made ready, when the
  // server refused (the grid then keeps its rows).
  bool ListVersions(const std::shared_ptr<cProcesses>& pAnswer);
  // Each visible column of the grid at least as wide as its heading and its cells; the grid
  // scrolls sideways when they do not fit together.
  void FitColumns();
  // Close: a running call given up, the user told what became of a publication it belonged to,
  // and the dialog closed.
  void Leave();
  void LetCallGo(PublicationSteps::GivenUp& pGiven);
  // One row at the end of the grid for the version, its cells as the columns show them.
  void AddVersionRow(const cVersion& pVersion);
  void ChangeButtonStatus();
  void GotoSelectedRow();
  bool ExistServer() const;
  void EnabledMouse(bool pEnabled);
  void UpdateProfilesOrganzations();
  // The organisations dialog, once the log-on is found to hold what a publication needs.
  void ChooseOrganizations();
  // Runs a publishing operation of the steps with the organisations chosen so far.
  void Publish(void (PublicationSteps::*pOperation)());
  void ShowOrganizations(int pRow, int pColumn);
  cBusinessProcess& Process() const;
  PublicationSteps& Steps();
  // The publication record's listing was refused: the stored error in a box.
  void ReportRefusedListing();

  std::shared_ptr<cBusinessProcess> oBusinessProcess_;
  std::unique_ptr<PublicationSteps> steps_;
  // The organisations and profiles written into the record at the next publication.
  std::shared_ptr<cBPOrganizations> organizations_;
  bool firstActivation_ = true;
  bool serverError_ = false;
  // The handler of the publication that runs; a failure after a server call is reported under it.
  const char* publishHandler_ = "cmdNewVersion_Click";
  VireoStudio::WaitingWindow waiting_;
  VireoStudio::ServerCall server_{*this};
};
