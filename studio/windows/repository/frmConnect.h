#pragma once

#include <string>

#include "frame_dialog.h"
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

// The log-on to the process repository server: the user picks or types the server's URL, types
// a user id and a password and presses OK. The dialog normalises and checks the URL, hands the
// three values to a new synchronisation object and logs it on off the user-interface thread,
// showing the attempt in the progress bar and in the log `txtErrors`; once the attempt ends the
// dialog's synchronisation object takes it over. A connection closes the dialog and adds a new
// URL to the known servers of the settings; a failure keeps it open with the reason in the log.
// Only the URL is stored: the user id and the password live in the synchronisation object.
// While the server is asked the dialog keeps painting with its data and OK off, and Cancel
// gives the attempt up at once, leaving the synchronisation object disconnected.
class frmConnect : public dialogs::FrameDialog {
 public:
  explicit frmConnect(QWidget* pParent = nullptr);
  ~frmConnect() override;

  // Shows the dialog modally over `pSinchronize`, which is disconnected first (forgetting its
  // address, user and password). The object's connection state is the dialog's result.
  void Abrir(cSinchronize& pSinchronize);

  // The synchronisation object the dialog fills and connects; set by the opener.
  cSinchronize* oSinchronize = nullptr;

  // The language texts "msgConnectError" and "msgProgress"; empty without a language file.
  std::string msgConnectError;
  std::string msgProgress;

  QFrame* panelData = nullptr;
  QLabel* lblDetails = nullptr;
  QLabel* lblUrl = nullptr;
  QLabel* lblUser = nullptr;
  QLabel* lblPassword = nullptr;
  QComboBox* cmbURL = nullptr;
  QLineEdit* txtUser = nullptr;
  QLineEdit* txtPassword = nullptr;
  QFrame* SSFrame1 = nullptr;
  QTextEdit* txtErrors = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QTimer* tmrSyncro = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

  // Cancel leaves the synchronisation object disconnected, without the data of a failed
  // attempt; while the server is asked it gives the attempt up first.
  void reject() override;
  // True while a log-on attempt waits for the server.
  bool Waiting() const { return call_.Busy(); }

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  // Starts a connection attempt and keeps the dialog open; true once an attempt has connected.
  bool CheckAndWrite() override;

 private:
  void BuildData();
  void FillCombo();
  bool ExistServer(const std::string& pUrl) const;
  void EnabledMouse(bool pEnabled);
  void Validate();
  void Connected(const std::string& pUrl, bool pConnected,
                 const VireoStudio::RepositoryCall::Outcome& pOutcome);
  void ShowFailure();
  void StartProgress();
  void StopProgress();
  void AppendLog(const std::string& pText);
  // Runs `pBody` as a part of Validate: an error ends the busy state first, then is reported
  // with its box.
  template <class Body>
  void Validating(Body&& pBody);

  VireoStudio::RepositoryCall call_{*this};
  bool connected_ = false;
  VireoStudio::WaitingWindow waiting_;
};
