#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "WizardTexts.h"
#include "kit/General.h"
#include "repository_busy.h"
#include "repository_call.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class cSinchronize;

namespace VireoLaunch {

class LaunchConnection;

// The wizard's first page: the analyst picks or types the server's address, types a user and a
// password and presses "Connect". The page checks and normalises the address, makes a new
// connection attempt in `LaunchConnection` and connects a twin of it off the user-interface
// thread while the progress bar runs, logging each attempt in `txtErrors`; the attempt takes the
// twin over when it ends. The window keeps painting meanwhile and can be left at once (see
// SetWaitingControls): a given-up attempt is dropped, leaving the connection unconnected. A
// connection adds a new address to the known servers and calls `onConnected`; a failure logs
// the reason and tells the user.
class ConnectPage : public QWidget {
 public:
  ConnectPage(QWidget& page, LaunchConnection& connection, const WizardTexts& texts);
  ~ConnectPage() override;

  // Fills `cmbURL` from the settings' known servers, in lower case.
  void FillComboAsp();
  // Whether `cmbURL` lists `pUrl`, compared trimmed and in lower case.
  bool ExistServer(const std::string& pUrl) const;
  // True while an attempt waits for the server.
  bool Busy() const { return call_.Busy(); }
  // The controls of the page's window that go off while an attempt waits for the server,
  // besides the page's own (the wizard's Back and Next), and the one that stays on to leave
  // the window (the wizard's Cancel).
  void SetWaitingControls(std::vector<QWidget*> pOff, QWidget* pLeave);
  // Gives an attempt still waiting for the server up at once: its outcome is dropped and the
  // connection stays unconnected.
  void GiveUp();
  // The connection log as `txtErrors` shows it, with its "\r\n" line breaks.
  const std::string& ErrorLog() const { return log_; }

  // Run after a successful connection; the wizard moves on with it.
  std::function<void()> onConnected;
  // Where the page's errors are logged and shown; the seam in place when `ui` is null.
  kit::General::ErrorBoxServices errorBox;

  QFrame* panelConnect = nullptr;
  QLabel* lblDetails = nullptr;
  QLabel* lblUrl = nullptr;
  QComboBox* cmbURL = nullptr;
  QLabel* lblUser = nullptr;
  QLineEdit* txtUser = nullptr;
  QLabel* lblPassword = nullptr;
  QLineEdit* txtPassword = nullptr;
  QPushButton* cmdConnect = nullptr;
  QTextEdit* txtErrors = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QTimer* tmrSyncro = nullptr;

 private:
  void BuildPanel();
  void cmdConnect_Click();
  void Validate();
  void Connected(const cSinchronize& pAttempt, bool pConnected,
                 const VireoStudio::RepositoryCall::Outcome& pOutcome);
  void ShowFailure(const cSinchronize& pAttempt);
  void EnabledMouse(bool pEnabled);
  void ShowLog(std::string pLog);
  std::vector<std::string> KnownServers() const;
  std::string Title() const;
  kit::General::ErrorBoxServices BoxServices() const;
  // Runs `pBody`; an error leaving it stops the attempt's busy state and is shown in the error
  // box with `pRoutine` as its location.
  void Validating(const char* pRoutine, const std::function<void()>& pBody);

  LaunchConnection& connection_;
  const WizardTexts& texts_;
  VireoStudio::RepositoryCall call_{*this};
  VireoStudio::WaitingWindow waiting_;
  std::vector<QWidget*> waitingOff_;
  QWidget* waitingLeave_ = nullptr;
  std::string log_;
};

}  // namespace VireoLaunch
