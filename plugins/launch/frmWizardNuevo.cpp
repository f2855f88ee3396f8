/*
 * Leads the analyst through six pages held in a tab widget whose tab bar is hidden, and turns the
 * answers into a launch script. The constructor builds all the controls; after that cmdNext_Click
 * is the hub: it checks the page being left, shows the next one and does the work that page needs.
 * Leaving page 2 reads the chosen version's attributes into the launch definition, which both
 * mapping pages are given and Finish passes to the generator. Three flags record which of that
 * work is still due, so moving back and forth repeats it only after a new choice of process or
 * version.
 */
#include "frmWizardNuevo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "ConnectPage.h"
#include "DspIntProcess.h"
#include "Generator.h"
#include "MappingPage.h"
#include "ProcessPage.h"
#include "busy_pointer.h"
#include "com/dispatch.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "kit/DeploymentKey.h"
#include "kit/ErrorBoxes.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "kit/XmlFncs.h"
#include "kit/modFnc.h"
#include "ui/ui_services.h"

namespace VireoLaunch {

namespace {

using dialogs::ColourItem;
using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kSection = "frmWizard";
// FetchDestinationAttributes walks the server's answer in two steps, this path first and the
// attributes path from the node found, so that a missing definition can be told from a definition
// without attributes.
constexpr const char* kDestinationPath = "Process/Versions/Version/Definition/BPDefinition";
constexpr const char* kDestinationAttributes = "KorvanBPEngine/BusinessProcess/Attributes";
// Six pixels less each way than the 476 by 256 tab widget of BuildFrame. The panels are placed by
// fixed coordinates within this area; the lowest edge on the user page is 98 + 140 = 238, so
// little height is left for more controls.
constexpr QSize kPageSize(470, 250);

// The info line of each page, in page order.
constexpr const char* kPageInfo[] = {"msgInfoConnectServer", "msgInfoSelectProcess", "msgAtrOrigen",
                                     "msgAtrDestino",        "msgInfoSelectUser",    "msgInfoProxySetting"};

// The message texts the wizard and its pages show, read from the language file.
constexpr const char* kMessageKeys[] = {"msgInfoConnectServer",
                                        "msgInfoProxySetting",
                                        "msgInfoSelectProcess",
                                        "msgInfoSelectUser",
                                        "msgConnectError",
                                        "msgFinish",
                                        "msgNext",
                                        "msgNoConnection",
                                        "msgNoInitialAct",
                                        "msgNoPngId",
                                        "msgNoProfileId",
                                        "msgNoPwd",
                                        "msgNoUser",
                                        "msgNoVersionId",
                                        "msgProgress",
                                        "msgTitle",
                                        "msgUrlNoCompleted",
                                        "msgAtrOrigen",
                                        "msgAtrDestino",
                                        "msgEncOrigen",
                                        "msgEncDestino",
                                        "msgDebeSeleccionar",
                                        "msgParAtributos",
                                        "msgDeploymentKeyMade",
                                        "labelSecond",
                                        "labelMinute",
                                        "labelHour",
                                        "labelDay",
                                        "labelWeek",
                                        "labelMonth",
                                        "labelQuarter",
                                        "labelYear"};

// The controls whose captions the language file gives, key = name.
constexpr const char* kCaptioned[] = {"lbBusinessProcess",
                                      "lbInitialActivity",
                                      "lblDetails",
                                      "lblMsg",
                                      "lblPassword",
                                      "lblUrl",
                                      "lblUser",
                                      "lbOrganization",
                                      "lbPassWordProcess",
                                      "lbProfile",
                                      "lbUserProcess",
                                      "lbVersion",
                                      "lbTimeOut",
                                      "lbTimeOut2",
                                      "lbProxyPassword",
                                      "lbProxyServer",
                                      "lbProxyPort",
                                      "lbProxyUser",
                                      "lbTimeExpired",
                                      "lbUnit",
                                      "frameTrace",
                                      "chkProxySetting",
                                      "chkUseProxy",
                                      "chkUseSSL",
                                      "chkGraphicTrace",
                                      "chkTextTrace",
                                      "cmdBack",
                                      "cmdCancel",
                                      "cmdConnect",
                                      "cmdNext",
                                      "cmdSelectBusinessProcess",
                                      "cmdSelectInitialActivity",
                                      "btnAdd",
                                      "btnDel",
                                      "cmdAdd",
                                      "cmdDel",
                                      "cmdDelAll",
                                      "btnDelAll",
                                      "lblDest",
                                      "lblDestRet",
                                      "lblSource",
                                      "lblSourceRet"};

QLineEdit* Field(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  return MakeControl<QLineEdit>(pName, pParent, pGeometry);
}

QLineEdit* PasswordField(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  QLineEdit* field = Field(pName, pParent, pGeometry);
  field->setEchoMode(QLineEdit::Password);
  return field;
}

// Takes whole numbers from 0 to 999999; Qt clamps a value set outside the range, so 1000000
// becomes 999999. Without decimals value() is still a double, and Finish passes it on as one.
QDoubleSpinBox* NumberBox(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  auto* box = MakeControl<QDoubleSpinBox>(pName, pParent, pGeometry);
  box->setRange(0, 999999);
  box->setDecimals(0);
  return box;
}

// QString::fromStdString reads the bytes as UTF-8, so the stored texts have to be in that
// encoding.
QString Text(const WizardTexts& pTexts, const char* pKey) {
  return QString::fromStdString(pTexts.Text(pKey));
}

}  // namespace

frmWizardNuevo::frmWizardNuevo(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog("frmWizardNuevo", "External Process Wizard", QSize(640, 372), pParent), state_(pState) {
  // Gives every message key an entry before the pages are built with texts_. TextItems later hands
  // out the addresses of these same entries.
  for (const char* key : kMessageKeys) texts_.texts[key];
  // Comes before the pages: AddPage needs ssTabWizard, and the connect page is given the three
  // buttons.
  BuildFrame();
  connectPage_ = std::make_unique<ConnectPage>(AddPage("pageConnect"), connection_, texts_);
  // A successful connection advances through the same path as the button, so the check for page 1
  // and the showing of Back apply here too.
  connectPage_->onConnected = [this] { cmdNext_Click(); };
  connectPage_->SetWaitingControls({cmdBack, cmdNext}, cmdCancel);
  connectPage_->errorBox.logErrorPath = state_.strLogErrorPath;
  processPage_ = new ProcessPage(AddPage("pageProcess"), connection_, state_, texts_);
  // Before the first pass destinationPending_ is true and the flag stays false, since that pass
  // reads the attributes anyway. After it destinationPending_ is false, so a new choice sets the
  // flag and the next Next from page 2 reads again.
  processPage_->onProcessChanged = [this] { destinationStale_ = !destinationPending_; };
  launchPage_ = std::make_unique<MappingPage>(AddPage("pageLaunchMapping"), MappingKind::Launch, texts_);
  returnPage_ = std::make_unique<MappingPage>(AddPage("pageReturnMapping"), MappingKind::Return, texts_);
  BuildUserPage(AddPage("pageUser"));
  BuildSoapPage(AddPage("pageSoap"));
  // Called last, when all controls exist. In this constructor's body a virtual call made by the
  // base reaches the overrides of this class; from the base's own constructor it would not.
  Form_Load();
}

// Also runs after Unload has disconnected, so Disconnect must tolerate a second call.
frmWizardNuevo::~frmWizardNuevo() { connection_.Disconnect(); }

// The order of the calls fixes the page numbers: the fifth call, pageUser, gets index 4, which is
// kUser. The Page values and kPageInfo have to follow the same order. The page is created without
// a parent; addTab gives it to the tab widget, which then owns it.
QWidget& frmWizardNuevo::AddPage(const char* pName) {
  auto* page = new QWidget;
  page->setObjectName(pName);
  page->setFixedSize(kPageSize);
  ssTabWizard->addTab(page, pName);
  return *page;
}

void frmWizardNuevo::BuildFrame() {
  panelDocumentation = MakeControl<QLabel>("panelDocumentation", *this, QRect(6, 26, 140, 300));
  panelDocumentation->setAutoFillBackground(true);
  panelDocumentation->setAlignment(Qt::AlignCenter);
  panelDocumentation->setPixmap(style()->standardIcon(QStyle::SP_MediaPlay).pixmap(64, 64));
  // The pages are moved by Next and Back only: the tabs are not shown.
  ssTabWizard = MakeControl<QTabWidget>("ssTabWizard", *this, QRect(158, 26, 476, 256));
  ssTabWizard->tabBar()->hide();
  ssTabWizard->setDocumentMode(true);
  lblMsg = MakeControl<QLabel>("lblMsg", *this, QRect(158, 286, 476, 38));
  lblMsg->setWordWrap(true);
  lblMsg->setAutoFillBackground(true);
  cmdBack = MakeCaptioned<QPushButton>("cmdBack", "<< &Back", *this, QRect(374, 338, 80, 25));
  cmdNext = MakeCaptioned<QPushButton>("cmdNext", "&Next >>", *this, QRect(458, 338, 90, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(554, 338, 80, 25));
  cmdNext->setDefault(true);
  // Page 1 has nothing before it. cmdNext_Click shows the button when page 1 is left, and
  // cmdBack_Click hides it on the way back there.
  cmdBack->hide();
  connect(cmdNext, &QPushButton::clicked, this, &frmWizardNuevo::cmdNext_Click);
  connect(cmdBack, &QPushButton::clicked, this, &frmWizardNuevo::cmdBack_Click);
  // Escape in a QDialog calls reject as well, so the button and the key both give up a waiting
  // connection attempt.
  connect(cmdCancel, &QPushButton::clicked, this, &frmWizardNuevo::reject);
}

void frmWizardNuevo::BuildUserPage(QWidget& pPage) {
  panelUserBp = MakeControl<QFrame>("panelUserBp", pPage, QRect(0, 0, 470, 90));
  panelUserBp->setFrameShape(QFrame::StyledPanel);
  lbUserProcess = MakeCaptioned<QLabel>("lbUserProcess", "User", *panelUserBp, QRect(10, 16, 120, 20));
  txtUserProcess = Field("txtUserProcess", *panelUserBp, QRect(140, 14, 250, 22));
  lbPassWordProcess =
      MakeCaptioned<QLabel>("lbPassWordProcess", "Password", *panelUserBp, QRect(10, 50, 120, 20));
  txtPwdProcess = PasswordField("txtPwdProcess", *panelUserBp, QRect(140, 48, 250, 22));
  frameTrace = MakeCaptioned<QGroupBox>("frameTrace", "Trace", pPage, QRect(0, 98, 470, 140));
  chkGraphicTrace =
      MakeCaptioned<QCheckBox>("chkGraphicTrace", "View Graphic Trace", *frameTrace, QRect(10, 24, 250, 20));
  chkTextTrace =
      MakeCaptioned<QCheckBox>("chkTextTrace", "View Text Trace", *frameTrace, QRect(10, 50, 250, 20));
  lbTimeExpired = MakeCaptioned<QLabel>("lbTimeExpired", "Expired Time", *frameTrace, QRect(10, 84, 144, 20));
  pvTimeExpires = NumberBox("pvTimeExpires", *frameTrace, QRect(154, 82, 90, 22));
  lbUnit = MakeCaptioned<QLabel>("lbUnit", "Unit", *frameTrace, QRect(250, 84, 50, 20));
  cmbUnit = MakeControl<QComboBox>("cmbUnit", *frameTrace, QRect(300, 82, 150, 22));
}

void frmWizardNuevo::BuildSoapPage(QWidget& pPage) {
  panelSoapSetting = MakeControl<QFrame>("panelSoapSetting", pPage, QRect(0, 0, 470, 245));
  chkProxySetting = MakeCaptioned<QCheckBox>("chkProxySetting", "Use Proxy Setting ...", *panelSoapSetting,
                                             QRect(4, 4, 300, 20));
  frameProxySetting = MakeControl<QGroupBox>("frameProxySetting", *panelSoapSetting, QRect(0, 28, 470, 214));
  QWidget& frame = *frameProxySetting;
  lbTimeOut = MakeCaptioned<QLabel>("lbTimeOut", "Time Out", frame, QRect(10, 20, 110, 20));
  pvTimeOut = NumberBox("pvTimeOut", frame, QRect(130, 18, 90, 22));
  lbTimeOut2 = MakeCaptioned<QLabel>("lbTimeOut2", "(Seconds, 0: Default Server Value)", frame,
                                     QRect(226, 20, 240, 20));
  chkUseSSL = MakeCaptioned<QCheckBox>("chkUseSSL", "Use SSL", frame, QRect(10, 48, 200, 20));
  chkUseProxy = MakeCaptioned<QCheckBox>("chkUseProxy", "Use Proxy", frame, QRect(10, 74, 200, 20));
  lbProxyServer = MakeCaptioned<QLabel>("lbProxyServer", "Proxy Server", frame, QRect(10, 104, 110, 20));
  txtProxyServer = Field("txtProxyServer", frame, QRect(130, 102, 200, 22));
  lbProxyPort = MakeCaptioned<QLabel>("lbProxyPort", "Proxy Port", frame, QRect(336, 104, 84, 20));
  txtProxyPort = Field("txtProxyPort", frame, QRect(420, 102, 44, 22));
  lbProxyUser = MakeCaptioned<QLabel>("lbProxyUser", "Proxy User", frame, QRect(10, 136, 110, 20));
  txtProxyUser = Field("txtProxyUser", frame, QRect(130, 134, 200, 22));
  lbProxyPassword = MakeCaptioned<QLabel>("lbProxyPassword", "Password", frame, QRect(10, 168, 110, 20));
  txtProxyPassword = PasswordField("txtProxyPassword", frame, QRect(130, 166, 200, 22));
  connect(chkProxySetting, &QCheckBox::toggled, this, &frmWizardNuevo::EnableProxySettings);
  connect(chkUseProxy, &QCheckBox::toggled, this, &frmWizardNuevo::EnableProxyServer);
  // A new check box is unticked and has sent no toggled signal, so the matching state of the
  // controls is set by hand. Without these two calls they would start enabled.
  EnableProxySettings(false);
  EnableProxyServer(false);
}

// Disabling the frame also disables all its children. Enabling it brings back just those that were
// not disabled by themselves: with chkProxySetting ticked and chkUseProxy not, the time out opens
// while the four proxy fields stay grey. The list type is spelled out because the pointers are of
// different classes and none could be deduced.
void frmWizardNuevo::EnableProxySettings(bool pEnabled) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{frameProxySetting, lbTimeOut2, pvTimeOut, chkUseProxy, chkUseSSL})
    control->setEnabled(pEnabled);
}

// Works on the fields themselves and not on the frame, so this state survives the frame being
// switched off and on by EnableProxySettings.
void frmWizardNuevo::EnableProxyServer(bool pEnabled) {
  for (QWidget* control : {txtProxyServer, txtProxyPort, txtProxyUser, txtProxyPassword})
    control->setEnabled(pEnabled);
}

void frmWizardNuevo::LoadData() {
  // The position in this list is what Finish later gives to FormatUnit, so the order of the units
  // filled in here and the order FormatUnit expects must agree.
  FillComboUnit(*cmbUnit, texts_);
  // With both flags set, the next pass builds a new definition and fills the return page's lists
  // afresh. The caller's oNodeAttSource is kept, because ReadDestination loads the launch trees
  // from it.
  destinationPending_ = true;
  returnListsPending_ = true;
  ShowPage(kConnect);
  oNodeData = {};
}

std::optional<prefs::WindowTexts> frmWizardNuevo::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kSection);
}

std::vector<TextItem> frmWizardNuevo::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : kCaptioned) items.push_back({TextKind::Text, name});
  // Message items point straight at the entries in texts_, so those entries must not be removed
  // while the items are in use. Caption items carry just the control's name.
  for (const char* key : kMessageKeys) items.push_back({TextKind::Message, key, &texts_.texts[key]});
  return items;
}

std::vector<ColourItem> frmWizardNuevo::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* panel : {"panelDocumentation", "panelUserBp", "panelSoapSetting", "frameTrace",
                            "frameProxySetting", "lblMsg", "ssTabWizard"})
    items.push_back({SkinColour::Tab, panel});
  // Each button needs two items, one for its font and one for its face, where a panel needs one.
  for (const char* button : {"cmdBack", "cmdNext", "cmdCancel"}) {
    items.push_back({SkinColour::Font, button});
    items.push_back({SkinColour::Button, button});
  }
  return items;
}

// Blocks until the window is closed by done or reject, so the caller can read EvalCode as soon as
// this returns.
void frmWizardNuevo::ShowModal() { exec(); }

void frmWizardNuevo::reject() {
  // EvalCode_ is not touched on this way out; Finish is the one place that writes it.
  connectPage_->GiveUp();
  FrameDialog::reject();
}

void frmWizardNuevo::Unload() {
  // The attempt is given up before Disconnect takes the connection away. For a window still shown,
  // done ends the modal loop that ShowModal waits in, without passing through reject.
  connectPage_->GiveUp();
  if (isVisible()) done(QDialog::Rejected);
  hide();
  connection_.Disconnect();
}

void frmWizardNuevo::ShowPage(int pPage) {
  // The page is switched first because ShowInfo picks its text by the current index.
  ssTabWizard->setCurrentIndex(pPage);
  ShowInfo();
}

// The index goes into kPageInfo unchecked. Without pages Qt reports -1, so this must not run
// before the pages are added, and a new page needs an entry in that array.
void frmWizardNuevo::ShowInfo() { lblMsg->setText(Text(texts_, kPageInfo[ssTabWizard->currentIndex()])); }

// All checks of the page run even after one has failed, and their order decides what the user
// reads, since cmdNext_Click shows the last. With user and password both empty the list is
// msgNoUser, msgNoPwd, and the password text appears.
std::vector<std::string> frmWizardNuevo::FailedChecks(int pPage) const {
  std::vector<std::string> failed;
  const auto check = [&](bool pFails, const char* pKey) {
    if (pFails) failed.push_back(texts_.Text(pKey));
  };
  switch (pPage) {
    case kConnect:
      check(!connection_.IsConnected(), "msgNoConnection");
      break;
    case kProcess:
      check(processPage_->txtBusinessProcess->text().isEmpty(), "msgNoPngId");
      check(processPage_->txtVersion->text().isEmpty(), "msgNoVersionId");
      check(processPage_->txtProfile->text().isEmpty(), "msgNoProfileId");
      check(processPage_->txtActId->text().isEmpty(), "msgNoInitialAct");
      break;
    case kUser:
      check(txtUserProcess->text().isEmpty(), "msgNoUser");
      check(txtPwdProcess->text().isEmpty(), "msgNoPwd");
      break;
    // The two mapping pages and the SOAP page have no conditions, so Next lets them pass as they
    // are.
    default:
      break;
  }
  return failed;
}

void frmWizardNuevo::Refuse(const std::string& pText) const {
  // Without UI services no box appears, but the page still stays, because cmdNext_Click returns
  // after this call either way.
  if (ui::UiServices* services = dialogs::CurrentUiServices())
    services->Inform(texts_.Text("msgTitle"), pText, ui::Icon::Critical);
}

// A page whose checks fail stays, with the last failed check's text. An error is shown in the
// plug-in's error box and the wizard stays on the page it shows then.
void frmWizardNuevo::cmdNext_Click() {
  kit::ShowingErrors(state_, At("cmdNext_Click"), texts_.Text("msgTitle"), [&] {
    VireoStudio::BusyPointer busy;
    const int page = ssTabWizard->currentIndex();
    if (const std::vector<std::string> failed = FailedChecks(page); !failed.empty())
      return Refuse(failed.back());
    // The cases name the page being left, as page was read before any switch; each one shows its
    // successor.
    switch (page) {
      case kConnect:
        cmdBack->show();
        return ShowPage(kProcess);
      case kProcess:
        // The page changes before the server is asked. If ReadDestination raises an error, page 3
        // is already shown and the flags are still set, so Back and Next repeat the read.
        ShowPage(kLaunchMapping);
        cmdNext->setText(Text(texts_, "msgNext"));
        // Going back to page 2 and on again with the same choice finds both flags false, so the
        // server is not asked and the mapped pairs remain.
        if (destinationPending_ || destinationStale_) {
          busy.Show(true);
          ReadDestination();
        }
        return;
      case kLaunchMapping:
        ShowPage(kReturnMapping);
        // Done once, on the first way from page 3 to page 4. From then on ReadDestination
        // refreshes the return page itself. The flag is cleared after both calls, so an error in
        // either leaves the work due.
        if (returnListsPending_) {
          busy.Show(true);
          returnPage_->ListInitDestino();
          returnPage_->CopyLaunchTrees(*launchPage_);
          returnListsPending_ = false;
        }
        return;
      case kReturnMapping:
        return ShowPage(kUser);
      case kUser:
        ShowPage(kSoap);
        // The same button now ends the wizard: the next click reaches the default case.
        // cmdBack_Click puts the ordinary caption back.
        cmdNext->setText(Text(texts_, "msgFinish"));
        return;
      default:
        return Finish();
    }
  });
}

// The first pass builds the launch definition, lists its launch pairs and reads the launched
// version's attributes into it and into the launch trees. After another process or version was
// chosen, a later pass reads the new version's attributes and keeps only the pairs whose
// attributes are still there, on both pages.
void frmWizardNuevo::ReadDestination() {
  if (destinationPending_) {
    definition_ = std::make_unique<::DspIntProcess>(kit::modFnc::GUIDCreate());
    // User and address come from the plug-in's own state here, not from the connection made on
    // page 1, which FetchDestinationAttributes uses.
    definition_->ConnectSetData(state_.oDataParser.GetUsrId(), state_.oDataParser.GetUrl());
    // Replaces whatever SetNodeData stored. Finish passes oNodeData to the generator, so both
    // mapping pages are given this node before launchPage_ fills its list.
    oNodeData = definition_->Node();
    launchPage_->SetDefinition(oNodeData);
    returnPage_->SetDefinition(oNodeData);
    launchPage_->ListInit();
    launchPage_->AddAtrributes();
  }
  // Runs on the first pass and on later ones. The fetch is evaluated before the call, so when it
  // fails definition_ keeps the attributes it had.
  definition_->SetDestProcessAttributes(FetchDestinationAttributes());
  // Filling the trees again drops the pairs whose attributes they no longer hold.
  launchPage_->AttrSourceLoad(oNodeAttSource);
  // Copies the launch trees, so it has to follow their reload. On the first pass the return lists
  // are still pending and this is skipped; cmdNext_Click makes the copy when page 3 is left.
  if (!returnListsPending_) returnPage_->CopyLaunchTrees(*launchPage_);
  // Cleared last: an error anywhere above leaves the flags as they were and the next pass from
  // page 2 tries again.
  destinationPending_ = false;
  destinationStale_ = false;
}

xml::Node frmWizardNuevo::FetchDestinationAttributes() const {
  // A new engine object is created for each read; connection_ supplies just the address, user and
  // password. The address is set before the call that needs it.
  std::unique_ptr<com::Dispatch> engine = kit::modFnc::CreateObject("VireoRepoLink.Engine", "");
  engine->PropertyPut("pubPxyType", std::string("Soap"));
  engine->PropertyPut("pubPxySOAPWsdlUrl", connection_.SessionUrl());
  const ProcessSelection& chosen = processPage_->selection;
  const com::Value answer = engine->Invoke(
      "BusinessProcessGetOne", {connection_.SessionUser(), connection_.SessionPassword(),
                                int64_t{chosen.SelectedPngId}, int64_t{chosen.SelectedVersionId}});
  const xml::Node destination =
      kit::XmlFncs::xmlMakeNode(com::ValueText(answer)).selectSingleNode(kDestinationPath);
  // An answer without a definition is raised as an error, which cmdNext_Click shows. A definition
  // without an attribute container is not an error here: the result is then whatever
  // selectSingleNode gives for no match.
  if (!destination) com::Raise(com::kObjectNotSet);
  return destination.selectSingleNode(kDestinationAttributes);
}

void frmWizardNuevo::cmdBack_Click() {
  dialogs::Skipping([&] {
    const int page = ssTabWizard->currentIndex();
    // On page 1 there is nowhere to go back to and just the info line is refreshed. From page 6,
    // index 5, this goes to index 4 and the caption changes from the finish text to the next text.
    if (page > kConnect) {
      if (page == kProcess) cmdBack->hide();
      ssTabWizard->setCurrentIndex(page - 1);
      cmdNext->setText(Text(texts_, "msgNext"));
    }
    ShowInfo();
  });
}

// The script takes the address of the connection that succeeded. Without the proxy settings the
// script uses the server's defaults whatever page 6 shows; without a proxy, no proxy texts.
void frmWizardNuevo::Finish() {
  const ProcessSelection& chosen = processPage_->selection;
  const bool settings = chkProxySetting->isChecked();
  // A disabled check box keeps its tick, so chkUseProxy alone proves nothing. With it ticked but
  // chkProxySetting cleared, proxy is false: the time out goes out as 0, SSL as false and the four
  // proxy texts as empty.
  const bool proxy = settings && chkUseProxy->isChecked();
  const auto proxyText = [&](const QLineEdit* box) {
    return proxy ? box->text().toStdString() : std::string();
  };
  // The key file is passed as a callable, so it is not requested on this line. The callable uses
  // this, which outlives the local generator.
  const Generator generator(state_.strPathData, [this] {
    return kit::DeploymentKeyFile(dialogs::CurrentUiServices(), texts_.Text("msgTitle"),
                                  texts_.Text("msgDeploymentKeyMade"));
  });
  // The arguments go by position, with many strings and several booleans side by side; two of the
  // same type swapped would still compile. Check the order against GetScript when changing the
  // list.
  EvalCode_ = generator.GetScript(
      connection_.SessionUrl(), chosen.SelectedPngId, chosen.SelectedVersionId, chosen.InitialActId,
      std::to_string(chosen.InitialSubProId), chosen.SelectedOrgId, chosen.SelectedUoId, chosen.SelectedPrfId,
      txtUserProcess->text().toStdString(), txtPwdProcess->text().toStdString(), chkGraphicTrace->isChecked(),
      chkTextTrace->isChecked(), pvTimeExpires->value(),
      FormatUnit(static_cast<int16_t>(cmbUnit->currentIndex())), settings ? pvTimeOut->value() : 0.0,
      settings && chkUseSSL->isChecked(), proxy, proxyText(txtProxyServer), proxyText(txtProxyPort),
      proxyText(txtProxyUser), proxyText(txtProxyPassword), oNodeData);
  // Reached once EvalCode_ holds the script. If GetScript raises an error, cmdNext_Click shows it,
  // the wizard stays on page 6 and EvalCode_ is unchanged.
  done(QDialog::Accepted);
}

}  // namespace VireoLaunch
