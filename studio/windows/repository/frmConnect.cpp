/*
 * Runs the log-on to the repository server without blocking the window. OK leads to CheckAndWrite,
 * which starts Validate; that checks the URL, gives a new synchronisation object to the background
 * call and returns with the dialog still open. The answer arrives in Connected, which either shows
 * the stored error and leaves the dialog ready for another try, or sets connected_ and calls Ok
 * again, so that the second pass through CheckAndWrite answers true. Validate switches the busy
 * state on; success, failure, an exception and Cancel each have to switch it off again.
 */
#include "frmConnect.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>

// The designer's own stand-in of the same name is on the include path until the application
// object takes the repository client's synchronisation object.
#include "cCustomize.h"
#include "cSinchronize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "repository_busy.h"
#include "ui/ui_services.h"

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

const char* const kLineBreak = "\r\n";

// Every character typed into the URL box becomes lower case as it is typed.
class LowerCase : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toLower();
    return Acceptable;
  }
};

// The URL as the dialog works with it: trimmed, lower case, "/" separators, no trailing "/".
std::string NormalisedUrl(const std::string& pText) {
  std::string url = com::LCase(com::Trim(pText));
  for (char& c : url)
    if (c == '\\') c = '/';
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// A plain or secure web address with at least one character after the scheme.
bool IsCompleteUrl(const std::string& pUrl) {
  for (const std::string scheme : {"http://", "https://"})
    if (pUrl.size() > scheme.size() && pUrl.compare(0, scheme.size(), scheme) == 0) return true;
  return false;
}

QPushButton* Button(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry) {
  auto* button = MakeControl<QPushButton>(pName, pParent, pGeometry);
  button->setText(pCaption);
  return button;
}

}  // namespace

frmConnect::frmConnect(QWidget* pParent)
    : FrameDialog("frmConnect", "Connect", QSize(370, 330), Options{.loadShowsErrors = true}, pParent) {
  BuildData();
  SSFrame1 = MakeControl<QFrame>("SSFrame1", *this, QRect(4, 146, 362, 2));
  SSFrame1->setFrameShape(QFrame::HLine);
  SSFrame1->setFrameShadow(QFrame::Sunken);
  txtErrors = MakeControl<QTextEdit>("txtErrors", *this, QRect(4, 152, 362, 118));
  txtErrors->setReadOnly(true);
  txtErrors->setAcceptRichText(false);
  PanelProgress = VireoStudio::MakeProgressBar(*this, QRect(4, 274, 362, 18));
  tmrSyncro = VireoStudio::MakeProgressTimer(*this, *PanelProgress);
  cmdOk = Button("cmdOk", "&Ok", *this, QRect(200, 298, 80, 25));
  cmdCancel = Button("cmdCancel", "&Cancel", *this, QRect(286, 298, 80, 25));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmConnect::reject);
  // Comes last because LoadData and the text and colour lists work on the controls made above, by
  // pointer or by name.
  Form_Load();
}

frmConnect::~frmConnect() = default;

void frmConnect::BuildData() {
  panelData = MakeControl<QFrame>("panelData", *this, QRect(4, 24, 362, 118));
  panelData->setAutoFillBackground(true);
  panelData->setFrameShape(QFrame::StyledPanel);
  lblDetails = VireoStudio::LabelPanel("lblDetails", "Connection Details", *panelData, QRect(0, 0, 362, 20));
  lblUrl = VireoStudio::LabelPanel("lblUrl", "URL", *panelData, QRect(8, 30, 80, 22));
  lblUser = VireoStudio::LabelPanel("lblUser", "User", *panelData, QRect(8, 58, 80, 22));
  lblPassword = VireoStudio::LabelPanel("lblPassword", "Password", *panelData, QRect(8, 86, 80, 22));
  cmbURL = MakeControl<QComboBox>("cmbURL", *panelData, QRect(94, 30, 260, 22));
  cmbURL->setEditable(true);
  // A typed address must not join the list by pressing Enter: ExistServer takes the list as the
  // set of known servers and would then find an address that was not stored.
  cmbURL->setInsertPolicy(QComboBox::NoInsert);
  cmbURL->setValidator(new LowerCase(cmbURL));
  txtUser = MakeControl<QLineEdit>("txtUser", *panelData, QRect(94, 58, 260, 22));
  txtPassword = MakeControl<QLineEdit>("txtPassword", *panelData, QRect(94, 86, 260, 22));
  txtPassword->setEchoMode(QLineEdit::Password);
}

void frmConnect::Abrir(cSinchronize& pSinchronize) {
  // Held as a plain pointer and not owned. The object has to outlive the dialog's use of it, since
  // a finished attempt is moved into it and reject disconnects it.
  oSinchronize = &pSinchronize;
  pSinchronize.Disconnect();
  exec();
}

void frmConnect::LoadData() {
  PanelProgress->setFormat(QString::fromStdString(" " + msgProgress));
  FillCombo();
}

void frmConnect::FillCombo() {
  Raising("FillCombo", [&] {
    cmbURL->clear();
    for (const std::string& server : cCustomize().GetServers())
      cmbURL->addItem(QString::fromStdString(com::LCase(server)));
    // Adding the first entry to an empty combo box makes it current; -1 takes that back, so the
    // URL box starts empty.
    cmbURL->setCurrentIndex(-1);
  });
}

bool frmConnect::ExistServer(const std::string& pUrl) const {
  return Raising("ExistServer", [&] {
    const std::string url = com::LCase(com::Trim(pUrl));
    for (int i = 0; i < cmbURL->count(); ++i)
      if (com::LCase(com::Trim(cmbURL->itemText(i).toStdString())) == url) return true;
    return false;
  });
}

// Off: the data panel and OK disabled and the busy pointer over the dialog; Cancel stays on.
void frmConnect::EnabledMouse(bool pEnabled) {
  Raising("EnabledMouse", [&] { waiting_.Set(*this, !pEnabled, {panelData, cmdOk}, cmdCancel); });
}

bool frmConnect::CheckAndWrite() {
  // Connected sets this flag just before it calls Ok, and this second pass lets the dialog close
  // without asking the server again.
  if (connected_) return true;
  if (call_.Busy()) return false;
  Validate();
  // False even when the attempt is going to succeed: its answer is not there yet, and Connected
  // closes the dialog later.
  return false;
}

template <class Body>
void frmConnect::Validating(Body&& pBody) {
  Reporting("Validate", true, [&] {
    try {
      pBody();
    } catch (...) {
      // The busy state ends before the error is passed on, because the message box is shown
      // further out and the user must find a usable dialog behind it.
      StopProgress();
      EnabledMouse(true);
      throw;
    }
  });
}

void frmConnect::Validate() {
  Validating([&] {
    EnabledMouse(false);
    const std::string url = NormalisedUrl(cmbURL->currentText().toStdString());
    if (!IsCompleteUrl(url)) {
      // Nothing is thrown on this path, so the clean-up in Validating does not run and the
      // controls are switched on by hand. The progress bar has not been started yet.
      EnabledMouse(true);
      dialogs::InformRefusal(*this, "Url must be complete!", *cmbURL);
      return;
    }
    if (!oSinchronize) com::Raise(com::kObjectNotSet);
    // The attempt is the worker's alone; the dialog's object takes it over when it ends, so a
    // given-up attempt leaves that object as it was.
    auto attempt = std::make_shared<cSinchronize>();
    // The boxes are read here, on the user-interface thread; the worker gets finished values and
    // touches no widget.
    attempt->SetPassword(txtPassword->text().toStdString());
    attempt->SetUsrId(txtUser->text().toStdString());
    attempt->SetUrl(url);
    StartProgress();
    // An empty log gets just the progress message. With earlier text in it, a rule of 90 dashes
    // first sets the new attempt apart.
    AppendLog(txtErrors->toPlainText().trimmed().isEmpty()
                  ? msgProgress + kLineBreak
                  : kLineBreak + std::string(90, '-') + kLineBreak + msgProgress + kLineBreak);
    // Shared by the worker and the answer handler, so it lives as long as either of them needs it.
    // It stays false when Connect throws.
    auto connectedFlag = std::make_shared<bool>(false);
    call_.Run([attempt, connectedFlag] { *connectedFlag = attempt->Connect("SOAP"); },
              [this, url, attempt, connectedFlag](const VireoStudio::RepositoryCall::Outcome& outcome) {
                *oSinchronize = std::move(*attempt);
                // The attempt has been moved into the dialog's object before this call, as
                // ShowFailure reads the error from that object.
                Connected(url, *connectedFlag, outcome);
              });
  });
}

void frmConnect::Connected(const std::string& pUrl, bool pConnected,
                           const VireoStudio::RepositoryCall::Outcome& pOutcome) {
  Validating([&] {
    // An error that ended the worker's call is thrown again here, so it takes the same way through
    // Validating as one raised on this thread.
    if (pOutcome) throw *pOutcome;
    if (!pConnected) return ShowFailure();
    PanelProgress->setValue(100);
    StopProgress();
    // The address is stored only after a connection, so one that failed is not added to the known
    // servers.
    if (!ExistServer(pUrl)) cCustomize().AddServer(pUrl);
    EnabledMouse(true);
    // Must be set before Ok, or CheckAndWrite would start another attempt instead of letting the
    // dialog close.
    connected_ = true;
    Ok();
  });
}

// The stored error goes to the error log, then into the dialog's log, and the user is told.
void frmConnect::ShowFailure() {
  StopProgress();
  const std::string number = oSinchronize->GetErrorNumber();
  const std::string description = oSinchronize->GetErrorDescription();
  const std::string source = oSinchronize->GetErrorSource();
  int32_t code = 0;
  // The error number is kept as text. When it does not convert, the code stays 0 and the log below
  // still shows the text as it came.
  dialogs::Skipping([&] { code = com::ToLong(number); });
  dialogs::Report(com::ComError(code, description, source), source, windowTitle().toStdString(), false);
  AppendLog("Error: " + number + kLineBreak + "Description: " + description + kLineBreak +
            "Source: " + source);
  EnabledMouse(true);
  if (ui::UiServices* ui = dialogs::CurrentUiServices())
    ui->Inform(windowTitle().toStdString(), msgConnectError, ui::Icon::Critical);
}

void frmConnect::StartProgress() { VireoStudio::ShowProgress(*PanelProgress, *tmrSyncro); }

void frmConnect::StopProgress() { VireoStudio::HideProgress(*PanelProgress, *tmrSyncro); }

// The log keeps the attempt's line breaks as the box's own.
void frmConnect::AppendLog(const std::string& pText) {
  // Text goes in at the cursor, which a click in the log can move. Going to the end first keeps
  // the attempts in order, and going there again afterwards brings the new text into view.
  txtErrors->moveCursor(QTextCursor::End);
  txtErrors->insertPlainText(QString::fromStdString(pText).replace("\r\n", "\n"));
  txtErrors->moveCursor(QTextCursor::End);
}

void frmConnect::reject() {
  // Giving the call up has to come before Disconnect below, or a late answer could move its own
  // connection into the object just disconnected.
  call_.Abandon();
  StopProgress();
  EnabledMouse(true);
  if (oSinchronize) oSinchronize->Disconnect();
  Cancel();
}

std::vector<TextItem> frmConnect::TextItems() {
  std::vector<TextItem> items;
  // These are the object names given when the controls were made. Renaming a control there means
  // renaming it here and in ColourItems.
  for (const char* name : {"cmdOk", "cmdCancel", "lblDetails", "lblUrl", "lblUser", "lblPassword"})
    items.push_back({TextKind::Text, name});
  // A message has no control of its own, so it carries the address of the member that receives its
  // text.
  items.push_back({TextKind::Message, "msgConnectError", &msgConnectError});
  items.push_back({TextKind::Message, "msgProgress", &msgProgress});
  return items;
}

std::vector<ColourItem> frmConnect::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"cmdOk", "cmdCancel", "lblDetails", "lblUser", "lblPassword", "lblUrl"})
    items.push_back({SkinColour::Font, name});
  items.push_back({SkinColour::Form, "PanelProgress"});
  for (const char* name : {"panelData", "lblDetails", "lblUrl", "lblUser", "lblPassword"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : {"cmdOk", "cmdCancel"}) items.push_back({SkinColour::Button, name});
  return items;
}
