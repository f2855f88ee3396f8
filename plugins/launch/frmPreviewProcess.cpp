/*
 * Fetches the definition of one process version, draws its nets and lets the user pick the
 * activity to assign. The first showing asks the server; DefinitionFetched turns the answer into
 * oDefinition_ and draws net 1, or closes the window when there is no definition. From then on the
 * trace's signals drive the rest: one draws another net, the other reads the clicked entity into
 * ActId, SubProId and ActDesc. OK passes only for an initial activity. BusinessProcessId,
 * VersionId, BusinessProcessDesc and ProfileToValidateTraceRight are read but not set here, so
 * they must be filled before the window is shown.
 */
#include "frmPreviewProcess.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

#include "TraceCtl.h"
#include "cCustomize.h"
#include "cProcesses.h"
#include "cSinchronize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "lang/LanguageCatalog.h"
#include "preview_definition.h"
#include "rtf_text.h"
#include "stored_error.h"
#include "ui/ui_services.h"

namespace {

using dialogs::ColourItem;
using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kWindowName = "frmPreviewProcess";
// Compared with the upper-cased entity type, so both kinds must stay in capitals.
constexpr const char* kInitialActivity = "INITIAL_ACTIVITY";
constexpr const char* kActivity = "ACTIVITY";
constexpr const char* kWarningIndent = "    ";

QFrame* Panel(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  auto* panel = MakeControl<QFrame>(pName, pParent, pGeometry);
  panel->setAutoFillBackground(true);
  panel->setFrameShape(QFrame::StyledPanel);
  return panel;
}

}  // namespace

frmPreviewProcess::frmPreviewProcess(cSinchronize& pSinchronize, std::string pLanguageId,
                                     std::string pLanguagesFolder, ui::UiServices* pUi, QWidget* pParent)
    : FrameDialog(kWindowName, "Preview Process", QSize(640, 530), pParent),
      oSinchronize_(pSinchronize),
      languageId_(std::move(pLanguageId)),
      languagesFolder_(std::move(pLanguagesFolder)),
      ui_(pUi ? pUi : dialogs::CurrentUiServices()),
      warningText_("La Actividad a asignar debe ser Inicial.-") {
  panelBusinessProcess = Panel("panelBusinessProcess", *this, QRect(4, 24, 632, 26));
  lbBusinessProcess = MakeControl<QLabel>("lbBusinessProcess", *panelBusinessProcess, QRect(2, 2, 628, 22));
  lbBusinessProcess->setAutoFillBackground(true);
  Trace = MakeControl<replay::TraceCtl>("Trace", *this, QRect(4, 54, 632, 290));
  Trace->setUiServices(ui_);
  BuildActivityPanel();
  PanelProgress = VireoStudio::MakeProgressBar(*this, QRect(4, 500, 450, 20));
  tmrSyncro = VireoStudio::MakeProgressTimer(*this, *PanelProgress);
  cmdOk = MakeCaptioned<QPushButton>("cmdOk", "&Ok", *this, QRect(470, 498, 80, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(556, 498, 80, 25));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmPreviewProcess::reject);
  connect(Trace, &replay::TraceCtl::GoToNet, this, &frmPreviewProcess::Trace_GoToNet);
  connect(Trace, &replay::TraceCtl::EntityClick, this, &frmPreviewProcess::Trace_EntityClick);
  Form_Load();
}

frmPreviewProcess::~frmPreviewProcess() = default;

void frmPreviewProcess::BuildActivityPanel() {
  panelActivity = Panel("panelActivity", *this, QRect(4, 348, 632, 146));
  lbActDescription = MakeCaptioned<QLabel>("lbActDescription", "Activity Description:", *panelActivity,
                                           QRect(6, 4, 300, 18));
  txtActId = MakeControl<QLineEdit>("txtActId", *panelActivity, QRect(6, 24, 70, 22));
  txtActDesc = MakeControl<QLineEdit>("txtActDesc", *panelActivity, QRect(80, 24, 546, 22));
  for (QLineEdit* box : {txtActId, txtActDesc}) box->setReadOnly(true);
  lbActDocumentation = MakeCaptioned<QLabel>("lbActDocumentation", "Activity Documentation:", *panelActivity,
                                             QRect(6, 50, 300, 18));
  rtfActDoc = MakeControl<QTextEdit>("rtfActDoc", *panelActivity, QRect(6, 70, 620, 50));
  rtfActDoc->setReadOnly(true);
  // Starts empty and hidden: LoadData gives it the text, and a click on an activity that is not
  // initial shows it.
  lbNotIntialAct = MakeCaptioned<QLabel>("lbNotIntialAct", "", *panelActivity, QRect(6, 124, 620, 18));
  lbNotIntialAct->hide();
  for (QLabel* label : {lbActDescription, lbActDocumentation, lbNotIntialAct})
    label->setAutoFillBackground(true);
}

std::optional<prefs::WindowTexts> frmPreviewProcess::ReadTexts() const {
  LanguageCatalog catalog;
  // The catalog is loaded only if the language is found on disk; failure of either step yields no
  // texts at all.
  if (!cCustomize().ExistLanguageInDisk(languageId_, languagesFolder_) ||
      !catalog.LoadLanguage(languageId_, languagesFolder_))
    return std::nullopt;
  return prefs::WindowTexts(std::move(catalog), languageId_, kWindowName);
}

void frmPreviewProcess::LoadData() {
  // The stored text stays bare and the indent is added here, so a translated warning and the
  // built-in one look alike.
  lbNotIntialAct->setText(QString::fromStdString(kWarningIndent + warningText_));
  PanelProgress->setFormat(QString::fromStdString(" " + msgProgress));
}

std::vector<TextItem> frmPreviewProcess::TextItems() {
  std::vector<TextItem> items;
  for (const char* name :
       {"cmdOk", "cmdCancel", "lbActDescription", "lbActDocumentation", "lbBusinessProcess"})
    items.push_back({TextKind::Text, name});
  // Pairs a key of the language file with the member that receives its text.
  const std::pair<const char*, std::string*> messages[] = {
      {"msgActivityInval", &msgActivityInval},
      {"msgNotActivitySelect", &msgNotActivitySelect},
      {"msgTitle", &msgTitle},
      {"msgProgress", &msgProgress},
      {"msgNoProcess", &msgNoProcess},
      {"msgFetchError", &msgFetchError},
  };
  for (const auto& [key, text] : messages) items.push_back({TextKind::Message, key, text});
  // The warning is shown indented, whatever the language file holds.
  items.push_back({TextKind::Message, "lbNotIntialAct", &warningText_});
  return items;
}

std::vector<ColourItem> frmPreviewProcess::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"panelActivity", "panelBusinessProcess", "lbActDescription", "lbActDocumentation",
                           "lbBusinessProcess", "lbNotIntialAct", "PanelProgress"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : {"lbActDescription", "lbActDocumentation", "lbBusinessProcess", "lbNotIntialAct",
                           "cmdCancel", "cmdOk"})
    items.push_back({SkinColour::Font, name});
  for (const char* name : {"cmdCancel", "cmdOk"}) items.push_back({SkinColour::Button, name});
  return items;
}

void frmPreviewProcess::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (firstActivation_) Form_Activate();
}

// The flag is cleared as the fetch starts, so that showing the window again while the server
// is asked starts no second fetch.
void frmPreviewProcess::Form_Activate() {
  firstActivation_ = false;
  Reporting("Form_Activate", true, [&] {
    // Identifier 12 with description Sales reads "12 - Sales :" after six spaces.
    lbBusinessProcess->setText(QString::fromStdString("      " + com::ToText(BusinessProcessId) + " - " +
                                                      BusinessProcessDesc + " :"));
    FetchDefinition();
  });
}

// Only a version named by both identifiers is asked for; the answer comes back on this thread.
void frmPreviewProcess::FetchDefinition() {
  SetBusy(true);
  // The identifiers are copied here, so the work handed to the server call does not read the
  // window's fields.
  const int32_t pngId = BusinessProcessId;
  const int32_t versionId = VersionId;
  server_.Ask(
      oSinchronize_,
      [pngId, versionId](cSinchronize& pSinchronize) -> std::shared_ptr<cProcesses> {
        // A zero in either identifier, such as process 12 with version 0, answers null without a
        // call; DefinitionFetched then closes the window as having no process.
        if (pngId == 0 || versionId == 0) return nullptr;
        return pSinchronize.GetBusinessProcessOne(pngId, versionId);
      },
      [this](const std::shared_ptr<cProcesses>& pAnswer) { DefinitionFetched(pAnswer); });
}

void frmPreviewProcess::DefinitionFetched(const std::shared_ptr<cProcesses>& pAnswer) {
  SetBusy(false);
  // An error stored by the connection takes precedence: the answer is then not read.
  std::optional<com::ComError> error;
  if (oSinchronize_.ExistsErrors()) error = VireoLaunch::StoredError(oSinchronize_);
  if (!error && pAnswer) {
    try {
      oDefinition_ = launch::VersionDefinition(*pAnswer, VersionId);
    } catch (const com::ComError& e) {
      // An answer that cannot be turned into a definition is kept as an error too, so both
      // failures share one report.
      error = e;
    }
  }
  if (error) ReportFetchError(*error);
  // After a failed fetch the definition is still empty, so the user gets the fetch message first
  // and the no-process message next, and the window closes.
  if (!oDefinition_) return CloseForNoProcess();
  // Runs when the answer arrives, after Form_Activate's own Reporting has ended, so it needs
  // another.
  Reporting("Form_Activate", true, [&] { DrawNet(1); });
}

// Busy: OK and the trace off, the progress moving and the wait pointer over the window; Cancel
// stays on.
void frmPreviewProcess::SetBusy(bool pBusy) {
  waiting_.Set(*this, pBusy, {cmdOk, Trace}, cmdCancel);
  if (pBusy)
    VireoStudio::ShowProgress(*PanelProgress, *tmrSyncro);
  else
    VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
}

// Logged with the fetch's location, and told to the user with the server's reason.
void frmPreviewProcess::ReportFetchError(const com::ComError& pError) {
  dialogs::Report(pError, pError.source() + At("FetchDefinition"), msgTitle, false);
  Critical(msgFetchError + "\n" + pError.description());
}

void frmPreviewProcess::CloseForNoProcess() {
  // The message comes before the window is cancelled; no call is waiting by now, so Cancel is used
  // without reject's steps.
  Critical(msgNoProcess);
  Cancel();
}

void frmPreviewProcess::DrawNet(int32_t pNetId) {
  Raising("DrawNet", [&] {
    // The whole definition goes to both trace calls as text; only the net identifier differs
    // between drawings.
    const std::string definition = oDefinition_.xml();
    Trace->SetDefinition(definition, replay::TRACELoadFromString, com::Trim(ProfileToValidateTraceRight), "");
    Trace->DrawNet(definition, replay::TRACELoadFromString, pNetId);
  });
}

void frmPreviewProcess::Trace_GoToNet(int32_t pNetId) {
  Reporting("Trace_GoToNet", true, [&] { DrawNet(pNetId); });
}

// A click that fails leaves the activity chosen before as it was.
void frmPreviewProcess::Trace_EntityClick(int32_t pNetId, int32_t pEntityId, const std::string& pEntityType) {
  Reporting("Trace_EntityClick", true, [&] {
    // Upper-cased first, so "Activity" and "ACTIVITY" are treated alike; an entity of another type
    // empties the choice.
    const std::string type = com::UCase(pEntityType);
    if (type != kInitialActivity && type != kActivity) return ClearActivity();
    // Read into a local first: if this raises, no field or box has been touched yet.
    const launch::PreviewActivity activity =
        launch::ReadActivity(oDefinition_, pNetId, pEntityId, languageId_);
    ActId = activity.actId;
    SubProId = activity.subProId;
    ActDesc = activity.description;
    txtActId->setText(QString::number(ActId));
    txtActDesc->setText(QString::fromStdString(" " + ActDesc));
    rtf::SetDocumentRtf(*rtfActDoc->document(), activity.documentation);
    // A plain activity is stored and displayed like an initial one, but the flag is false for it,
    // the warning shows, and CheckAndWrite refuses it.
    activityValid_ = type == kInitialActivity;
    lbNotIntialAct->setVisible(!activityValid_);
  });
}

// Neither activity kind: the activity fields are emptied; the valid flag and SubProId stay.
void frmPreviewProcess::ClearActivity() {
  lbNotIntialAct->hide();
  txtActDesc->clear();
  txtActId->clear();
  rtfActDoc->clear();
  ActDesc.clear();
  // Zero means no choice; CheckAndWrite tests it before the flag, so a flag left true by an
  // earlier click lets nothing through.
  ActId = 0;
}

// The refusal is decided by the choice itself, so that a missing language text never lets an
// activity that is not initial through.
bool frmPreviewProcess::CheckAndWrite() {
  if (ActId == 0) {
    Critical(msgNotActivitySelect);
    return false;
  }
  if (!activityValid_) {
    Critical(msgActivityInval);
    return false;
  }
  // Set only after both tests; ActId, SubProId and ActDesc already hold the choice from the last
  // click.
  OkAction = true;
  return true;
}

void frmPreviewProcess::reject() {
  // Giving up the call comes first, then the controls are released and the window closes, so
  // cancelling works in the middle of a fetch.
  server_.Abandon();
  SetBusy(false);
  Cancel();
}

void frmPreviewProcess::Critical(const std::string& pText) const {
  // Where no user-interface service was found, the message is left out.
  if (ui_) ui_->Inform(msgTitle, pText, ui::Icon::Critical);
}
