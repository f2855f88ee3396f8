#include "ConnectPage.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "LaunchConnection.h"
#include "cCustomize.h"
#include "cSinchronize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "frame_errors.h"
#include "kit/ConnectionPanel.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "ui/ui_services.h"

namespace VireoLaunch {
namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

constexpr const char* kWindowName = "frmWizardNuevo";

// The address box turns what is typed into lower case as it arrives, keeping the caret.
void LowerCaseAsTyped(QLineEdit& pEdit) {
  QObject::connect(&pEdit, &QLineEdit::textEdited, &pEdit, [&pEdit](const QString& text) {
    const QString lower = text.toLower();
    if (lower == text) return;
    const int caret = pEdit.cursorPosition();
    pEdit.setText(lower);
    pEdit.setCursorPosition(caret);
  });
}

int32_t ErrorNumber(const std::string& pNumber) {
  int32_t number = 0;
  dialogs::Skipping([&] { number = com::ToLong(pNumber); });
  return number;
}

}  // namespace

ConnectPage::ConnectPage(QWidget& page, LaunchConnection& connection, const WizardTexts& texts)
    : QWidget(&page), connection_(connection), texts_(texts) {
  setObjectName("ConnectPage");
  setGeometry(0, 0, 470, 250);
  BuildPanel();
  txtErrors = MakeControl<QTextEdit>("txtErrors", *this, QRect(0, 120, 470, 104));
  txtErrors->setReadOnly(true);
  txtErrors->setAcceptRichText(false);
  PanelProgress = VireoStudio::MakeProgressBar(*this, QRect(0, 230, 470, 18));
  tmrSyncro = VireoStudio::MakeProgressTimer(*this, *PanelProgress);
  connect(cmdConnect, &QPushButton::clicked, this, &ConnectPage::cmdConnect_Click);
  FillComboAsp();
}

ConnectPage::~ConnectPage() = default;

void ConnectPage::BuildPanel() {
  const kit::ConnectionPanel panel = kit::BuildConnectionPanel(*this, 470);
  std::tie(panelConnect, lblDetails, lblUrl, cmbURL, lblUser, txtUser, lblPassword, txtPassword, cmdConnect) =
      std::tie(panel.panelConnect, panel.lblDetails, panel.lblUrl, panel.cmbURL, panel.lblUser, panel.txtUser,
               panel.lblPassword, panel.txtPassword, panel.cmdConnect);
  LowerCaseAsTyped(*cmbURL->lineEdit());
}

void ConnectPage::FillComboAsp() {
  Validating("FillComboAsp", [&] {
    cmbURL->clear();
    for (const std::string& server : cCustomize().GetServers())
      cmbURL->addItem(QString::fromStdString(com::LCase(server)));
    cmbURL->setCurrentIndex(-1);
  });
}

std::vector<std::string> ConnectPage::KnownServers() const {
  std::vector<std::string> servers;
  for (int i = 0; i < cmbURL->count(); ++i) servers.push_back(cmbURL->itemText(i).toStdString());
  return servers;
}

bool ConnectPage::ExistServer(const std::string& pUrl) const {
  return LaunchConnection::ExistServer(KnownServers(), pUrl);
}

void ConnectPage::cmdConnect_Click() {
  if (Busy()) return;
  Validate();
}

void ConnectPage::Validate() {
  Validating("Validate", [&] {
    EnabledMouse(false);
    const std::optional<std::string> url =
        kit::General::NormalizeServerUrl(cmbURL->currentText().toStdString());
    if (!url) {
      EnabledMouse(true);
      connection_.ClearConnected();
      if (ui::UiServices* ui = dialogs::CurrentUiServices())
        ui->Inform(Title(), texts_.Text("msgUrlNoCompleted"), ui::Icon::Information);
      return;
    }
    std::shared_ptr<cSinchronize> attempt =
        connection_.BeginAttempt(*url, txtUser->text().toStdString(), txtPassword->text().toStdString());
    PanelProgress->setFormat(QString::fromStdString(" " + texts_.Text("msgProgress")));
    VireoStudio::ShowProgress(*PanelProgress, *tmrSyncro);
    ShowLog(LaunchConnection::LogWithAttempt(log_, texts_.Text("msgProgress")));
    // The twin is the worker's alone; the attempt takes it over once it ends, so a given-up
    // attempt never touches the object the wizard holds.
    const std::shared_ptr<cSinchronize> twin = attempt->Twin();
    auto connected = std::make_shared<bool>(false);
    call_.Run([twin, connected] { *connected = twin->Connect("SOAP"); },
              [this, attempt, twin, connected](const VireoStudio::RepositoryCall::Outcome& outcome) {
                *attempt = std::move(*twin);
                Connected(*attempt, *connected, outcome);
              });
  });
}

void ConnectPage::Connected(const cSinchronize& pAttempt, bool pConnected,
                            const VireoStudio::RepositoryCall::Outcome& pOutcome) {
  Validating("Validate", [&] {
    if (pOutcome) throw *pOutcome;
    connection_.Finish(pAttempt, pConnected);
    if (connection_.Sinchronize() != &pAttempt) {
      VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
      return EnabledMouse(true);
    }
    if (!pConnected) return ShowFailure(pAttempt);
    PanelProgress->setValue(100);
    VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
    connection_.RememberServer(KnownServers());
    EnabledMouse(true);
  });
  if (connection_.IsConnected() && connection_.Sinchronize() == &pAttempt && onConnected) onConnected();
}

// The failure is logged silently, written into the page's log and told to the user.
void ConnectPage::ShowFailure(const cSinchronize& pAttempt) {
  VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
  const com::ComError error(ErrorNumber(pAttempt.GetErrorNumber()), pAttempt.GetErrorDescription(),
                            pAttempt.GetErrorSource());
  std::string extra;
  std::string title = Title();
  kit::General::ShowErrorBox(BoxServices(), error.description(), error.source(), error, extra, title, false);
  ShowLog(log_ + LaunchConnection::FailureBlock(pAttempt));
  EnabledMouse(true);
  if (ui::UiServices* ui = dialogs::CurrentUiServices())
    ui->Inform(title, texts_.Text("msgConnectError"), ui::Icon::Critical);
}

// Off: the button, the panel and the window's other working controls off and the wait pointer
// over the window; the control that leaves the window stays on.
void ConnectPage::EnabledMouse(bool pEnabled) {
  std::vector<QWidget*> off = {cmdConnect, panelConnect};
  off.insert(off.end(), waitingOff_.begin(), waitingOff_.end());
  waiting_.Set(*window(), !pEnabled, off, waitingLeave_);
}

void ConnectPage::GiveUp() {
  if (!call_.Busy()) return;
  call_.Abandon();
  VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
  EnabledMouse(true);
}

void ConnectPage::SetWaitingControls(std::vector<QWidget*> pOff, QWidget* pLeave) {
  waitingOff_ = std::move(pOff);
  waitingLeave_ = pLeave;
}

// The box shows the log's line breaks as its own; the caret goes to the end.
void ConnectPage::ShowLog(std::string pLog) {
  log_ = std::move(pLog);
  txtErrors->setPlainText(QString::fromStdString(log_).replace("\r\n", "\n"));
  txtErrors->moveCursor(QTextCursor::End);
}

std::string ConnectPage::Title() const {
  const std::string title = texts_.Text("msgTitle");
  return title.empty() ? window()->windowTitle().toStdString() : title;
}

kit::General::ErrorBoxServices ConnectPage::BoxServices() const {
  kit::General::ErrorBoxServices services = errorBox;
  if (services.ui == nullptr) services.ui = dialogs::CurrentUiServices();
  if (services.editorCaption.empty()) services.editorCaption = Title();
  return services;
}

void ConnectPage::Validating(const char* pRoutine, const std::function<void()>& pBody) {
  try {
    pBody();
  } catch (const std::exception& e) {
    VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
    EnabledMouse(true);
    connection_.ClearConnected();
    const com::ComError error = com::ToComError(e);
    std::string extra;
    std::string title = Title();
    const std::string source = error.source() + " " + kWindowName + "." + pRoutine + "() ";
    dialogs::Skipping([&] {
      kit::General::ShowErrorBox(BoxServices(), error.description(), source, error, extra, title, true);
    });
  }
}

}  // namespace VireoLaunch
