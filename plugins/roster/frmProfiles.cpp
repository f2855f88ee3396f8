#include "frmProfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <tuple>

#include "Generator.h"
#include "PrfOrgChartCtl.h"
#include "cConnector.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "frame_errors.h"
#include "kit/ConnectionPanel.h"
#include "kit/DeploymentKey.h"
#include "kit/ErrorBoxes.h"
#include "kit/PluginState.h"
#include "kit/ScriptText.h"

namespace VireoRoster {
namespace {

using dialogs::ColourItem;
using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kSection = "frmProfiles";
// The title of the boxes of Next and Finish.
constexpr const char* kApplicationTitle = "VireoRoster";
constexpr const char* kEngineName = "VireoRosterLink.Engine";
constexpr const char* kLineBreak = "\r\n";
constexpr int kConnectPage = 0;
constexpr int kProfilesPage = 1;

constexpr const char* kCaptioned[] = {"lblWelcome",  "lblSelectProfiles", "lblUrl",     "lblUser",
                                      "lblPassword", "lblDetails",        "cmdConnect", "cmdBack",
                                      "cmdNext",     "cmdCancel",         "chkSendMail"};
constexpr const char* kColoured[] = {"lblWelcome", "lblDetails", "lblPassword", "lblSelectProfiles",
                                     "lblUrl",     "lblUser",    "chkSendMail", "cmdBack",
                                     "cmdNext",    "cmdCancel",  "cmdConnect"};

QString Q(const std::string& pText) { return QString::fromStdString(pText); }

std::string Comparable(const std::string& pText) { return com::LCase(com::Trim(pText)); }

}  // namespace

frmProfiles::frmProfiles(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog(kSection, "Profiles Wizard", QSize(552, 328), pParent), state_(pState) {
  BuildFrame();
  auto* connectPage = new QWidget;
  BuildConnectPage(*connectPage);
  ssTabWizard->addWidget(connectPage);
  auto* profilesPage = new QWidget;
  BuildProfilesPage(*profilesPage);
  ssTabWizard->addWidget(profilesPage);
  Form_Load();
  nextCaption_ = cmdNext->text();
}

frmProfiles::~frmProfiles() { CloseConnection(); }

void frmProfiles::BuildFrame() {
  panelDocumentation = MakeControl<QLabel>("panelDocumentation", *this, QRect(6, 26, 120, 262));
  panelDocumentation->setAutoFillBackground(true);
  panelDocumentation->setAlignment(Qt::AlignCenter);
  panelDocumentation->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(64, 64));
  lblWelcome = MakeCaptioned<QLabel>("lblWelcome", "Choose the profiles whose users the dispatcher assigns.",
                                     *this, QRect(134, 23, 412, 37));
  lblWelcome->setWordWrap(true);
  lblWelcome->setAutoFillBackground(true);
  // The pages are moved by Next and Back only: no page headers.
  ssTabWizard = MakeControl<QStackedWidget>("ssTabWizard", *this, QRect(134, 60, 412, 228));
  ssTabWizard->setAutoFillBackground(true);
  cmdBack = MakeCaptioned<QPushButton>("cmdBack", "<< &Back", *this, QRect(286, 296, 80, 25));
  cmdNext = MakeCaptioned<QPushButton>("cmdNext", "&Next >>", *this, QRect(370, 296, 90, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(466, 296, 80, 25));
  cmdNext->setDefault(true);
  cmdBack->hide();
  connect(cmdNext, &QPushButton::clicked, this, &frmProfiles::cmdNext_Click);
  connect(cmdBack, &QPushButton::clicked, this, &frmProfiles::cmdBack_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmProfiles::reject);
}

void frmProfiles::BuildConnectPage(QWidget& pPage) {
  const kit::ConnectionPanel panel = kit::BuildConnectionPanel(pPage, 412);
  std::tie(panelConnect, lblDetails, lblUrl, cmbURL, lblUser, txtUser, lblPassword, txtPassword, cmdConnect) =
      std::tie(panel.panelConnect, panel.lblDetails, panel.lblUrl, panel.cmbURL, panel.lblUser, panel.txtUser,
               panel.lblPassword, panel.txtPassword, panel.cmdConnect);
  txtErrors = MakeControl<QTextEdit>("txtErrors", pPage, QRect(0, 120, 412, 84));
  txtErrors->setReadOnly(true);
  txtErrors->setAcceptRichText(false);
  panelProgress = MakeControl<QProgressBar>("panelProgress", pPage, QRect(0, 210, 412, 16));
  panelProgress->setRange(0, 100);
  panelProgress->setValue(0);
  panelProgress->hide();
  connect(cmdConnect, &QPushButton::clicked, this, &frmProfiles::cmdConnect_Click);
}

void frmProfiles::BuildProfilesPage(QWidget& pPage) {
  lblSelectProfiles =
      MakeCaptioned<QLabel>("lblSelectProfiles", "Select profiles for Script", pPage, QRect(0, 0, 412, 20));
  PrfOrgChartCtl1 = MakeControl<PrfOrgChartCtl>("PrfOrgChartCtl1", pPage, QRect(0, 24, 412, 176));
  PrfOrgChartCtl1->setUiServices(dialogs::CurrentUiServices());
  chkSendMail =
      MakeCaptioned<QCheckBox>("chkSendMail", "Send Notification Mail", pPage, QRect(0, 206, 412, 20));
}

// Each showing starts on the first page, unconnected, with an empty chart and no script.
void frmProfiles::LoadData() {
  evalCode_.clear();
  CloseConnection();
  ssTabWizard->setCurrentIndex(kConnectPage);
  cmdBack->hide();
  if (!nextCaption_.isNull()) cmdNext->setText(nextCaption_);
  xml::Document empty;
  empty.loadXML("<Profiles/>");
  PrfOrgChartCtl1->FillProfiles(empty.documentElement());
}

std::optional<prefs::WindowTexts> frmProfiles::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kSection);
}

std::vector<TextItem> frmProfiles::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : kCaptioned) items.push_back({TextKind::Text, name});
  const std::pair<const char*, std::string*> messages[] = {
      {"msgNext", &msgNext_},
      {"msgFinish", &msgFinish_},
      {"msgConnectError", &msgConnectError_},
      {"msgProgress", &msgProgress_},
      {"msgConnectFirst", &msgConnectFirst_},
      {"msgUrlIncomplete", &msgUrlIncomplete_},
      {"msgWrongParent", &msgWrongParent_},
      {"msgNotSelected", &msgNotSelected_},
      {"msgDuplicatedInLevel", &msgDuplicatedInLevel_},
      {"msgErrorInCode", &msgErrorInCode_},
      {"msgDeploymentKeyMade", &msgDeploymentKeyMade_},
  };
  for (const auto& [key, text] : messages) items.push_back({TextKind::Message, key, text});
  return items;
}

std::vector<ColourItem> frmProfiles::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"panelConnect", "panelDocumentation", "panelProgress", "ssTabWizard"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : kColoured) {
    items.push_back({SkinColour::Tab, name});
    items.push_back({SkinColour::Font, name});
  }
  return items;
}

void frmProfiles::ShowModal() {
  LoadData();
  FillUrls();
  chkSendMail->setChecked(SendMail);
  exec();
}

void frmProfiles::Unload() {
  if (isVisible()) done(QDialog::Rejected);
  hide();
  CloseConnection();
}

void frmProfiles::reject() {
  evalCode_.clear();
  FrameDialog::reject();
}

// However the window closes, its connection goes with it.
void frmProfiles::hideEvent(QHideEvent* event) {
  FrameDialog::hideEvent(event);
  CloseConnection();
}

void frmProfiles::CloseConnection() {
  bConnected_ = false;
  if (!oConnector_) return;
  oConnector_->Disconnect();
  oConnector_.reset();
}

void frmProfiles::FillUrls() {
  kit::ShowingErrors(state_, At("FillUrls"), Caption(), [&] {
    cmbURL->clear();
    for (const std::string& server : cCustomize().GetServers()) cmbURL->addItem(Q(com::LCase(server)));
    cmbURL->setCurrentIndex(-1);
  });
}

bool frmProfiles::ExistServer(const std::string& pUrl) const {
  const std::string wanted = Comparable(pUrl);
  for (int i = 0; i < cmbURL->count(); ++i)
    if (Comparable(cmbURL->itemText(i).toStdString()) == wanted) return true;
  return false;
}

void frmProfiles::cmdConnect_Click() {
  kit::ShowingErrors(state_, At("cmdConnect_Click"), Caption(), [&] {
    bConnected_ = Validate();
    if (bConnected_) cmdNext_Click();
  });
}

bool frmProfiles::Validate() {
  bool connected = false;
  try {
    EnabledMouse(false);
    const std::optional<std::string> url =
        kit::General::NormalizeServerUrl(cmbURL->currentText().toStdString());
    if (url)
      connected = ConnectTo(*url);
    else
      Inform(Caption(), msgUrlIncomplete_, ui::Icon::Information);
  } catch (const std::exception& e) {
    HideProgress();
    connected = false;
    const com::ComError error = com::ToComError(e);
    dialogs::Skipping([&] { ShowError(error, error.source() + At("Validate"), true); });
  }
  EnabledMouse(true);
  return connected;
}

// A new connection for every attempt, logged in the page's progress log.
bool frmProfiles::ConnectTo(const std::string& pUrl) {
  CloseConnection();
  oConnector_ = std::make_unique<cConnector>();
  oConnector_->SetProxyObjectName(kEngineName);
  oConnector_->SetPassword(txtPassword->text().toStdString());
  oConnector_->SetUsrId(txtUser->text().toStdString());
  oConnector_->SetUrl(pUrl);
  panelProgress->setValue(0);
  panelProgress->show();
  panelProgress->repaint();
  if (com::Trim(log_).empty())
    AppendLog(msgProgress_ + kLineBreak);
  else
    AppendLog(kLineBreak + std::string(90, '-') + kLineBreak + msgProgress_ + kLineBreak);
  if (!oConnector_->Connect("SOAP")) {
    ShowConnectFailure();
    return false;
  }
  panelProgress->setValue(100);
  HideProgress();
  if (!ExistServer(pUrl)) cCustomize().AddServer(pUrl);
  return true;
}

// The failure is logged without a box, written into the progress log and told to the analyst.
void frmProfiles::ShowConnectFailure() {
  HideProgress();
  const com::ComError error = StoredError();
  ShowError(error, error.source(), false);
  AppendLog("Error: " + oConnector_->GetErrorNumber() + kLineBreak + "Description: " +
            oConnector_->GetErrorDescription() + kLineBreak + "Source: " + oConnector_->GetErrorSource());
  EnabledMouse(true);
  Inform(Caption(), msgConnectError_, ui::Icon::Critical);
}

void frmProfiles::cmdNext_Click() {
  if (ssTabWizard->currentIndex() == kProfilesPage) {
    Ok();
    return;
  }
  if (!bConnected_ || !oConnector_) {
    Inform(kApplicationTitle, msgConnectFirst_, ui::Icon::Critical);
    return;
  }
  cmdBack->show();
  kit::ShowingErrors(state_, At("cmdNext_Click"), Caption(), [&] { ShowProfiles(); });
}

void frmProfiles::ShowProfiles() {
  const std::string answer = oConnector_->ProfilesGetAllEx();
  if (oConnector_->ExistsErrors()) {
    EnabledMouse(true);
    HideProgress();
    const com::ComError error = StoredError();
    ShowError(error, error.source() + At("cmdNext_Click"), true);
    return;
  }
  ssTabWizard->setCurrentIndex(kProfilesPage);
  xml::Document profiles;
  profiles.loadXML(answer);
  PrfOrgChartCtl1->FillProfiles(profiles.documentElement());
  if (ProfilesChecked) {
    PrfOrgChartCtl1->CheckItems(ProfilesChecked);
    PrfOrgChartCtl1->Refresh();
  }
  cmdNext->setText(Q(msgFinish_));
}

void frmProfiles::cmdBack_Click() {
  if (ssTabWizard->currentIndex() != kProfilesPage) return;
  cmdBack->hide();
  ssTabWizard->setCurrentIndex(kConnectPage);
  cmdNext->setText(Q(msgNext_));
}

bool frmProfiles::CheckAndWrite() {
  const roster::ResultType result = PrfOrgChartCtl1->Validate();
  if (result.ResultCode != roster::Ok) {
    RefuseChain(result);
    return false;
  }
  ProfilesChecked = PrfOrgChartCtl1->GetProfilesChecked();
  SendMail = chkSendMail->isChecked();
  const Generator generator(state_.strPathData,
                            kit::DeploymentKeyFile(dialogs::CurrentUiServices(), windowTitle().toStdString(),
                                                   msgDeploymentKeyMade_));
  evalCode_ = generator.GetOrgChartScript(ProfilesChecked ? ProfilesChecked.xml() : std::string(), SendMail);
  return true;
}

void frmProfiles::RefuseChain(const roster::ResultType& pResult) {
  std::string text;
  switch (pResult.ResultCode) {
    case roster::NotItemSelected:
      text = msgNotSelected_;
      break;
    case roster::DuplicatedInLevel:
      text = kit::ScriptText::Fill(msgDuplicatedInLevel_, {{"%1", std::to_string(pResult.TreeLevel)}});
      break;
    case roster::WrongParent:
      text = msgWrongParent_;
      break;
    case roster::ErrorInCode:
      text = msgErrorInCode_;
      break;
    default:
      return;
  }
  Inform(kApplicationTitle, text, ui::Icon::Information);
}

// Off: the window disabled and the hourglass on the screen, the window and its main controls.
void frmProfiles::EnabledMouse(bool pEnabled) {
  busy_.Set(*this, pEnabled, {cmdCancel, cmdConnect, panelConnect});
}

void frmProfiles::HideProgress() {
  panelProgress->hide();
  panelProgress->setValue(0);
}

com::ComError frmProfiles::StoredError() const {
  int32_t number = 0;
  dialogs::Skipping([&] { number = com::ToLong(oConnector_->GetErrorNumber()); });
  return com::ComError(number, oConnector_->GetErrorDescription(), oConnector_->GetErrorSource());
}

// The box shows the log's line breaks as its own; the caret goes to the end.
void frmProfiles::AppendLog(const std::string& pText) {
  log_ += pText;
  txtErrors->setPlainText(Q(log_).replace("\r\n", "\n"));
  txtErrors->moveCursor(QTextCursor::End);
}

void frmProfiles::Inform(const std::string& pTitle, const std::string& pText, ui::Icon pIcon) const {
  if (ui::UiServices* services = dialogs::CurrentUiServices()) services->Inform(pTitle, pText, pIcon);
}

kit::General::ErrorBoxServices frmProfiles::BoxServices() const {
  kit::General::ErrorBoxServices services;
  services.ui = dialogs::CurrentUiServices();
  services.editorCaption = Caption();
  services.logErrorPath = state_.strLogErrorPath;
  return services;
}

void frmProfiles::ShowError(const com::ComError& pError, const std::string& pSource, bool pShow) const {
  std::string extra;
  std::string title = Caption();
  kit::General::ShowErrorBox(BoxServices(), pError.description(), pSource, pError, extra, title, pShow);
}

std::string frmProfiles::Caption() const { return windowTitle().toStdString(); }

}  // namespace VireoRoster
