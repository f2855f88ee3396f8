/*
 * Shows the versions of the open business process on a server and lets the user publish a new one
 * or update one, for a chosen set of organisations. The first activation prepares the shared
 * PublicationSteps, asks for the versions and, once they are listed, sets up organizations_, the
 * choice each publication sends. Server calls go through server_ and finish in a continuation, so
 * work that depends on an answer belongs in that continuation and not after the call.
 * PublicationSteps does the publishing and uses this dialog for its rows, messages, server calls
 * and saving. Closing during a call passes through Leave, which lets PublicationSteps decide what
 * becomes of it.
 */
#include "frmSynchronize.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "General.h"
#include "cBPOrganizations.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cProcess.h"
#include "cProcesses.h"
#include "cServer.h"
#include "cServers.h"
#include "cSinchronize.h"
#include "cUser.h"
#include "cVersion.h"
#include "cVersions.h"
#include "cell_button.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "frmDisplayProfilesOrgs.h"
#include "frmSynOrganizations.h"
#include "moment_text.h"
#include "pictograms.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "repository_busy.h"
#include "soap/http_transport.h"
#include "ui/ui_services.h"

// Lets an xml::Node travel in a QVariant, which AddVersionRow and ShowOrganizations use for the
// hidden cell. The macro specialises a Qt template and so has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(xml::Node)

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// The order is that of the columns on screen and of kColumnDesign. kOrgData must stay the last
// real column: loops that run up to it cover exactly the visible ones, and kColumns after it is
// their total count.
enum Column { kDescription, kVersion, kActive, kLastUpdate, kUser, kOrganizations, kOrgData, kColumns };

// The design headings and widths (pixels) of the version list's columns.
struct ColumnDesign {
  const char* heading;
  int width;
};
constexpr ColumnDesign kColumnDesign[kColumns] = {
    {"Description", 196}, {"Version", 62},        {"Active", 54}, {"Last Update", 138},
    {"User", 140},        {"Organizations", 100}, {"OrgData", 0}};

// The routines of the dialog whose location texts carry the older spelling of its name.
std::string Sin(const char* pRoutine) { return dialogs::Location("frmSinchronize", pRoutine); }

// The pictures of the version list `imgIconos`.
class VersionImages : public VireoStudio::ImageList {
 public:
  VersionImages() {
    icons_["Document"] = VireoStudio::Letter("D", QColor(40, 90, 160));
    icons_["Version"] = VireoStudio::Letter("V", QColor(90, 90, 90));
    icons_["Active"] = VireoStudio::Letter("A", QColor(0, 140, 0));
    icons_["Date"] = VireoStudio::Letter("T", QColor(160, 110, 0));
    icons_["User"] = VireoStudio::Drawn(VireoStudio::Person);
    icons_["Organization"] = VireoStudio::Letter("O", QColor(180, 70, 60));
  }
};

// Made on the first call, so no picture is drawn during static initialisation, and then shared by
// all rows.
const VersionImages& imgIconos() {
  static const VersionImages images;
  return images;
}

// A date-time value (days from 1899-12-30, the fraction the time of day) as Qt's date and time.
QDateTime ToDateTime(double pValue) {
  // The whole part counts days and the rest is the share of a day: 2.75 becomes two days after the
  // base date, at 18:00.
  const double day = std::floor(pValue);
  const com::TimeOfDay time = com::TimeOfDayOfFraction(pValue - day);
  return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(day)),
                   QTime(time.hour, time.minute, time.second));
}

// The value keeps its own type instead of being turned into text. The view can then write dates in
// the table's locale, and VersionOfRow can read the version back as a number. A null pPicture
// leaves the cell without an icon.
QTableWidgetItem* Cell(const QVariant& pValue, const char* pPicture) {
  auto* item = new QTableWidgetItem;
  item->setData(Qt::DisplayRole, pValue);
  if (pPicture) item->setIcon(imgIconos().Icon(pPicture));
  return item;
}

// The description cell: the first "language - description" text shown, all of them, joined by
// tab characters, as the cell's entry list (and one a line in its tip).
QTableWidgetItem* DescriptionCell(const std::vector<std::string>& pEntries) {
  std::string list;
  // The separator is left out while the list is still empty, so "en - Sales" and "es - Ventas"
  // give one tab between them and none in front.
  for (const std::string& entry : pEntries) list += (list.empty() ? "" : "\t") + entry;
  // A version without descriptions gets an empty cell; front() may not be called on an empty
  // vector.
  auto* item = Cell(QString::fromStdString(pEntries.empty() ? std::string() : pEntries.front()), "Document");
  item->setData(Qt::UserRole, QString::fromStdString(list));
  item->setToolTip(QString::fromStdString(list).replace('\t', '\n'));
  return item;
}

}  // namespace

frmSynchronize::frmSynchronize(QWidget* pParent)
    : FrameDialog("frmSynchronize", "Synchronize", QSize(720, 416), pParent) {
  // The controls exist, under the object names that TextItems and ColourItems refer to, before
  // Form_Load runs.
  BuildControls();
  Form_Load();
}

frmSynchronize::~frmSynchronize() = default;

void frmSynchronize::BuildControls() {
  lblConnection =
      VireoStudio::LabelPanel("lblConnection", "Active Connection:", *this, QRect(4, 24, 712, 20));
  lblBusinessProcess =
      VireoStudio::LabelPanel("lblBusinessProcess", "Business Process:", *this, QRect(4, 46, 712, 20));
  BuildToolbar();
  chkSetAsActive = MakeControl<QCheckBox>("chkSetAsActive", *this, QRect(92, 72, 360, 24));
  chkSetAsActive->setText("Set New And Update as Active");
  chkSetAsActive->setAutoFillBackground(true);
  // The clicked signal reports the user's action only; setChecked from code does not emit it.
  // FirstActivation therefore sets Steps().Active itself next to the box.
  connect(chkSetAsActive, &QCheckBox::clicked, this,
          [this] { Handle("chkSetAsActive_Click", [&] { Steps().Active = chkSetAsActive->isChecked(); }); });
  lblVersions = VireoStudio::LabelPanel("lblVersions", "Versions", *this, QRect(4, 100, 712, 20));
  BuildGrid();
  SSFrame1 = MakeControl<QFrame>("SSFrame1", *this, QRect(4, 378, 712, 2));
  SSFrame1->setFrameShape(QFrame::HLine);
  SSFrame1->setFrameShadow(QFrame::Sunken);
  PanelProgress = VireoStudio::MakeProgressBar(*this, QRect(4, 387, 620, 20));
  tmrSyncro = VireoStudio::MakeProgressTimer(*this, *PanelProgress);
  cmdCancel = MakeControl<QPushButton>("cmdCancel", *this, QRect(636, 384, 80, 25));
  cmdCancel->setText("&Close");
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Handle("cmdCancel_Click", [&] { Leave(); }); });
}

void frmSynchronize::BuildToolbar() {
  panelToolbar = MakeControl<QFrame>("panelToolbar", *this, QRect(4, 70, 82, 28));
  panelToolbar->setAutoFillBackground(true);
  // Places a tool by its left edge within the panel; size and top are the same for all three.
  const auto tool = [this](const char* pName, int pLeft, const char* pLetter, QColor pColour) {
    return dialogs::MakeToolButton(pName, *panelToolbar, QRect(pLeft, 2, 24, 24),
                                   VireoStudio::Letter(pLetter, pColour));
  };
  cmdNewVersion = tool("cmdNewVersion", 2, "N", QColor(0, 120, 0));
  cmdUpdateVersion = tool("cmdUpdateVersion", 28, "U", QColor(0, 70, 160));
  cmdProfilesOrganizations = tool("cmdProfilesOrganizations", 54, "O", QColor(180, 70, 60));
  cmdNewVersion->setToolTip("New Version");
  cmdUpdateVersion->setToolTip("Update Version");
  cmdProfilesOrganizations->setToolTip("Organizations and Profiles");
  // New and update share Publish and differ in the member function passed to it, which also
  // decides the name their later errors are reported under.
  connect(cmdNewVersion, &QToolButton::clicked, this,
          [this] { Handle("cmdNewVersion_Click", [&] { Publish(&PublicationSteps::NewVersion); }); });
  connect(cmdUpdateVersion, &QToolButton::clicked, this,
          [this] { Handle("cmdUpdateVersion_Click", [&] { Publish(&PublicationSteps::UpdateVersion); }); });
  connect(cmdProfilesOrganizations, &QToolButton::clicked, this,
          [this] { Handle("cmdProfilesOrganizations_Click", [&] { ChooseOrganizations(); }); });
}

void frmSynchronize::BuildGrid() {
  PanelProcess = MakeControl<QFrame>("PanelProcess", *this, QRect(4, 122, 712, 250));
  PanelProcess->setAutoFillBackground(true);
  dtProcess = MakeControl<QTableWidget>("dtProcess", *PanelProcess, QRect(0, 0, 712, 250));
  dtProcess->setColumnCount(kColumns);
  QStringList headings;
  for (const ColumnDesign& column : kColumnDesign) headings << column.heading;
  dtProcess->setHorizontalHeaderLabels(headings);
  // Stops before the hidden column, whose design width is not used.
  for (int i = 0; i < kOrgData; ++i) dtProcess->setColumnWidth(i, kColumnDesign[i].width);
  // The organisations of each version travel with its row without being shown.
  dtProcess->setColumnHidden(kOrgData, true);
  dtProcess->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With whole rows and one selection at a time, CurrentRow has at most one row to return.
  dtProcess->setSelectionMode(QAbstractItemView::SingleSelection);
  dtProcess->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dtProcess->verticalHeader()->hide();
}

void frmSynchronize::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  // Runs after the show event has been dealt with, so messages and nested dialogs do not open from
  // inside it. With the dialog as receiver, the pending call is dropped if the dialog is destroyed
  // first.
  QTimer::singleShot(0, this, &frmSynchronize::Form_Activate);
}

// A failing first activation is reported and ends the dialog.
void frmSynchronize::Form_Activate() {
  // Covers the part up to the request for the versions. Later failures reach the continuation
  // given to FillVersionsThen, which cancels the dialog in the same way.
  if (!Handle("Form_Activate", [&] { FirstActivation(); })) Cancel();
}

void frmSynchronize::FirstActivation() {
  if (!oSinchronize) com::Raise(com::kObjectNotSet);
  // A missing document is not reported here: the call of Steps() on the next line raises for it.
  oBusinessProcess_ = oDocument ? oDocument->GetBusinessProcess() : nullptr;
  // Zero means that no version is on record, so GotoSelectedRow falls back on RowToSelect until
  // FillVersionsThen finds a record.
  Steps().RecordVersion = 0;
  Steps().texts = {msgMissingLogOn, msgPublishCancelledUnsent, msgPublishCancelledSending,
                   msgPublishUnconfirmed};
  const std::string url = oSinchronize->Url();
  lblConnection->setText(QString::fromStdString(mActiveConnectionCaption + " " + soap::UrlForMessages(url)));
  const std::shared_ptr<cServers> servers = Process().GetServers();
  if (!servers) com::Raise(com::kObjectNotSet);
  // Without a record for this address there is no process id to show, so the label gets the
  // description alone. With a record, FillVersionsThen writes the label including the id.
  if (!servers->ExistServer(url))
    lblBusinessProcess->setText(
        QString::fromStdString(mBusinessProcessCaption + " - " + Process().GetDefaultDescription()));
  PanelProgress->setFormat(QString::fromStdString(" " + msgProgress));
  chkSetAsActive->setChecked(false);
  Steps().Active = false;
  // The grid writes its dates as the interface language does.
  dtProcess->setLocale(VireoStudio::InterfaceLocale());
  // Widens the columns for the headings already, before a row exists.
  FitColumns();
  // A refusal by the server arrives here as pListed true, since it was reported and handled within
  // the listing. FirstOrganizations then stops at serverError_ and the dialog stays open with its
  // tools off; only a failure of the listing itself cancels it.
  FillVersionsThen([this](bool pListed) {
    if (!pListed || !Handle("Form_Activate", [&] { FirstOrganizations(); })) Cancel();
  });
}

void frmSynchronize::FirstOrganizations() {
  ChangeButtonStatus();
  // Leaves organizations_ unset, and Publish and UpdateProfilesOrganzations raise without it.
  if (serverError_) return;
  organizations_ = std::make_shared<cBPOrganizations>();
  // Versions are listed, so the server already knows the process and the organisations stored with
  // its record are taken over without asking the user.
  if (ExistServer()) {
    const std::shared_ptr<cServer> record = Process().GetServers()->GetServer(oSinchronize->Url());
    if (!record) com::Raise(com::kObjectNotSet);
    // A record without organisations starts the choice empty.
    const xml::Node stored = record->GetOrganizationsAsXML(true);
    if (stored)
      organizations_->SetOrganizationsXML(stored);
    else
      organizations_->MakeOrganizationsXML();
    return;
  }
  // Nothing was published here yet: the choice starts empty and the organisations dialog opens by
  // itself.
  organizations_->MakeOrganizationsXML();
  ChooseOrganizations();
}

// The organisations are chosen for a publication: nothing is asked of the server for them when
// the log-on lacks what the publication needs.
void frmSynchronize::ChooseOrganizations() {
  if (Steps().LogOnIncomplete()) return;
  UpdateProfilesOrganzations();
}

// Gives the process as a reference, so callers need no null check of their own; a missing process
// raises instead.
cBusinessProcess& frmSynchronize::Process() const {
  if (!oBusinessProcess_) com::Raise(com::kObjectNotSet);
  return *oBusinessProcess_;
}

// Created on first use because the server and document pointers are not yet set during
// construction. The object is bound to the two it was created with, so assigning other pointers
// later does not reach it.
PublicationSteps& frmSynchronize::Steps() {
  if (!steps_) {
    if (!oSinchronize || !oDocument) com::Raise(com::kObjectNotSet);
    steps_ = std::make_unique<PublicationSteps>(*oSinchronize, *oDocument, *this);
  }
  return *steps_;
}

void frmSynchronize::FillVersions() { FillVersionsThen({}); }

// Lists the versions and then calls pThen with whether the listing went through. pThen may run
// before this returns, when there is no record, or much later from VersionsArrived, so callers
// must allow for both. An empty pThen is accepted.
void frmSynchronize::FillVersionsThen(std::function<void(bool)> pThen) {
  dialogs::Raising(Sin("FillVersions"), [&] {
    try {
      SetBusy(true);
      const std::string url = oSinchronize->Url();
      const std::shared_ptr<cServers> servers = Process().GetServers();
      const std::shared_ptr<cServer> record = servers ? servers->GetServer(url) : nullptr;
      // Without a record there is no process id to ask with. The listing counts as done with the
      // rows as they are, and the continuation runs at once.
      if (!record) {
        Listed();
        if (pThen) pThen(true);
        return;
      }
      Steps().RecordVersion = record->GetVersionId();
      lblBusinessProcess->setText(QString::fromStdString(mBusinessProcessCaption + " " +
                                                         std::to_string(record->GetPngId()) + " - " +
                                                         Process().GetDefaultDescription()));
      // Copied so that the request holds a plain number and does not reach into the record while
      // the call runs.
      const int32_t pngId = record->GetPngId();
      // The second function captures pThen by value because it outlives this routine.
      const bool asked = server_.Ask(
          *oSinchronize,
          [pngId](cSinchronize& pServer) { return pServer.GetBusinessProcessAllVersions(pngId); },
          [this, pThen](const std::shared_ptr<cProcesses>& pAnswer) { VersionsArrived(pAnswer, pThen); });
      // Refused while another call is running. The handler below then asks for the ready state,
      // but SetBusy ignores that as long as the earlier call lasts.
      if (!asked)
        throw com::ComError(com::kInvalidProcedureCall, "The dialog is already waiting for the server");
    } catch (...) {
      SetBusy(false);
      throw;
    }
  });
}

// A failure here has no caller left to report it: it is reported under the listing.
void frmSynchronize::VersionsArrived(const std::shared_ptr<cProcesses>& pAnswer,
                                     const std::function<void(bool)>& pThen) {
  const bool listed = dialogs::Reporting(Sin("FillVersions"), windowTitle().toStdString(), true, [&] {
    try {
      // A false result is a refusal already reported and made ready by ListVersions, so it updates
      // the tools and does not count as a failure.
      if (ListVersions(pAnswer))
        Listed();
      else
        ChangeButtonStatus();
    } catch (...) {
      SetBusy(false);
      throw;
    }
  });
  // Called after success and failure alike and outside the Reporting above, so an error in the
  // continuation is not reported as one of the listing.
  if (pThen) pThen(listed);
}

// The last steps of a listing, once the rows stand: widths and tool states follow from them, and
// the row to select is looked up among them. The busy state ends last, so the user cannot act on a
// half-prepared list. When an answer led here, its call has to count as finished, or
// SetBusy(false) would do nothing.
void frmSynchronize::Listed() {
  FitColumns();
  ChangeButtonStatus();
  GotoSelectedRow();
  SetBusy(false);
}

bool frmSynchronize::ListVersions(const std::shared_ptr<cProcesses>& pAnswer) {
  // An answer that is missing is treated like an error the server reports.
  if (oSinchronize->ExistsErrors() || !pAnswer) {
    SetBusy(false);
    ReportRefusedListing();
    // From here on ChangeButtonStatus turns the three tools off and FirstOrganizations does not
    // offer the organisations.
    serverError_ = true;
    return false;
  }
  // The old rows go only after the answer is accepted, so a refused listing leaves them on screen.
  dtProcess->setRowCount(0);
  for (const auto& process : pAnswer->GetProcessesAsCollection()) {
    const std::shared_ptr<cVersions> versions = process->GetVersions();
    // A process without versions adds no rows and does not stop the others.
    if (!versions) continue;
    for (const auto& version : versions->GetVersionsAsCollection()) AddVersionRow(*version);
  }
  return true;
}

void frmSynchronize::AddVersionRow(const cVersion& pVersion) {
  const int row = dtProcess->rowCount();
  dtProcess->insertRow(row);
  dtProcess->setItem(row, kDescription, DescriptionCell(pVersion.GetDescriptionsWithLanguages()));
  dtProcess->setItem(row, kVersion, Cell(pVersion.GetVersionId(), "Version"));
  // The active state shows as a picture alone; a version that is not active gets an entirely empty
  // cell.
  dtProcess->setItem(row, kActive, Cell(QVariant(), pVersion.GetActiveValue() != 0 ? "Active" : nullptr));
  // The date and the time of day come as separate values and are joined into one before
  // conversion.
  const double updated =
      VireoStudio::General::MergeDateTime(pVersion.GetLastUpdate(), pVersion.GetLastUpdateTime());
  dtProcess->setItem(row, kLastUpdate, Cell(ToDateTime(updated), "Date"));
  const std::shared_ptr<cUser> user = pVersion.GetUserProperties();
  dtProcess->setItem(row, kUser,
                     Cell(QString::fromStdString(user ? user->GetCompleteUserName() : ""), "User"));
  dtProcess->setItem(row, kOrganizations, Cell(QString::fromStdString(msgShowOrg), "Organization"));
  // The handler reads the table's current cell at the moment of the click and does not capture
  // this row number, which could differ after the list is filled again.
  dialogs::AddCellButton(*dtProcess, row, kOrganizations, "cmdShowOrganizations", [this] {
    Handle("dtProcess_ClickCellButton",
           [&] { ShowOrganizations(dtProcess->currentRow(), dtProcess->currentColumn()); });
  });
  // The row keeps a deep copy, so showing it later does not depend on the server's answer still
  // existing. A version without organisations stores an empty node, which keeps the cell's type
  // the same in all rows.
  const xml::Node organizations = pVersion.GetBPOrganizations();
  auto* data = new QTableWidgetItem;
  data->setData(Qt::UserRole,
                QVariant::fromValue(organizations ? organizations.cloneNode(true) : xml::Node()));
  dtProcess->setItem(row, kOrgData, data);
}

void frmSynchronize::ReportRefusedListing() {
  const com::ComError error = oSinchronize->StoredError();
  dialogs::Report(error, error.source() + Sin("FillVersions"), windowTitle().toStdString(), true);
}

void frmSynchronize::ChangeButtonStatus() {
  dialogs::Raising(Sin("ChangeButtonStatus"), [&] {
    // After a server error nothing can be published or chosen, so all three tools go off, whatever
    // the rows say.
    if (serverError_) {
      for (QToolButton* tool : {cmdNewVersion, cmdUpdateVersion, cmdProfilesOrganizations})
        tool->setEnabled(false);
      return;
    }
    // Updating needs a listed version; the other two tools are left as they are.
    cmdUpdateVersion->setEnabled(ExistServer());
  });
}

void frmSynchronize::GotoSelectedRow() {
  dialogs::Raising(Sin("GotoSelectedRow"), [&] {
    const int rows = dtProcess->rowCount();
    if (rows == 0) return;
    // The fallback row, used when no record version is known or none of the rows carries it.
    int row = Steps().RowToSelect;
    // With record version 3 and rows holding versions 5, 4 and 3, row 2 is chosen whatever
    // RowToSelect says.
    if (Steps().RecordVersion >= 1)
      for (int i = 0; i < rows; ++i)
        if (VersionOfRow(i) == Steps().RecordVersion) {
          row = i;
          break;
        }
    // A row outside the list changes nothing: RowToSelect 4 with three rows leaves the current
    // cell alone.
    if (row >= 0 && row < rows) dtProcess->setCurrentCell(row, kDescription);
  });
}

// Judges by the rows of the list and not by the document's server records. A process with a record
// but no listed versions therefore counts as absent, and the answer means nothing before the
// listing has arrived.
bool frmSynchronize::ExistServer() const {
  return Raising("ExistServer", [&] { return dtProcess->rowCount() > 0; });
}

// Off: the tools, the check box and the list off and the busy pointer over the dialog; Close
// stays on.
void frmSynchronize::EnabledMouse(bool pEnabled) {
  dialogs::Raising(Sin("EnabledMouse"), [&] {
    waiting_.Set(*this, !pEnabled, {panelToolbar, chkSetAsActive, PanelProcess}, cmdCancel);
  });
}

// The dialog stays busy while a server call it started runs, whoever asks it to be ready.
void frmSynchronize::SetBusy(bool pBusy) {
  // Keeps an error handler from freeing the controls while an earlier call is still on its way. To
  // end the busy state early, the call has to be let go first, as LetCallGo does.
  if (!pBusy && server_.Busy()) return;
  EnabledMouse(!pBusy);
  if (pBusy)
    VireoStudio::ShowProgress(*PanelProgress, *tmrSyncro);
  else
    VireoStudio::HideProgress(*PanelProgress, *tmrSyncro);
}

void frmSynchronize::UpdateProfilesOrganzations() {
  Raising("UpdateProfilesOrganzations", [&] {
    if (!organizations_) com::Raise(com::kObjectNotSet);
    auto copy = std::make_shared<cBPOrganizations>();
    // The dialog empties and rebuilds the copy it is given. Working on a deep clone leaves
    // organizations_ untouched if the user cancels or the dialog fails.
    copy->SetOrganizationsXML(organizations_->GetXMLNode().cloneNode(true));
    frmSynOrganizations dialog(this);
    // The three members have to be set before exec, because the dialog reads them when it is first
    // shown.
    dialog.oSinchronize = oSinchronize;
    dialog.oOrganizations = copy;
    dialog.oProfiles = Process().GetProfiles();
    dialog.exec();
    // Cloned again because the dialog, and its node with it, ends with this routine.
    if (!dialog.Cancelado()) organizations_->SetOrganizationsXML(dialog.xmlOrganizations.cloneNode(true));
  });
}

// Starts a new version or an update, according to pOperation. The organisations must have been set
// up by FirstOrganizations; before that it raises.
void frmSynchronize::Publish(void (PublicationSteps::*pOperation)()) {
  if (!organizations_) com::Raise(com::kObjectNotSet);
  // Remembered because the click handler may have returned by the time an answer comes; Ask
  // reports errors of the continuation under this name.
  publishHandler_ =
      pOperation == &PublicationSteps::NewVersion ? "cmdNewVersion_Click" : "cmdUpdateVersion_Click";
  // Handed over at every publication, so the latest choice is the one that is sent.
  Steps().Organizations = organizations_->GetXMLNode();
  (Steps().*pOperation)();
}

void frmSynchronize::ShowOrganizations(int pRow, int pColumn) {
  // The row is -1 when the table has no current cell, and a click may leave another column
  // current; neither has organisations to show.
  if (pColumn != kOrganizations || pRow < 0) return;
  frmDisplayProfilesOrgs display(this);
  // AddVersionRow gives every row this cell, so the item is there; the node in it is empty for a
  // version without organisations.
  display.xmlOrganizations = dtProcess->item(pRow, kOrgData)->data(Qt::UserRole).value<xml::Node>();
  display.exec();
  dtProcess->setFocus();
}

int32_t frmSynchronize::RowCount() { return dtProcess->rowCount(); }

// Goes by the selected row, not by the current cell, and gives -1 when nothing is selected.
int32_t frmSynchronize::CurrentRow() {
  const QModelIndexList rows = dtProcess->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

int32_t frmSynchronize::VersionOfRow(int32_t pRow) {
  const QTableWidgetItem* item = dtProcess->item(pRow, kVersion);
  // A row number outside the list has no item either, so it raises here instead of passing for
  // version 0.
  if (!item) com::Raise(com::kObjectNotSet);
  return item->data(Qt::DisplayRole).toInt();
}

std::string frmSynchronize::Caption() { return windowTitle().toStdString(); }

void frmSynchronize::Tell(const std::string& pText, ui::Icon pIcon) {
  VireoStudio::InformOver(*this, Caption(), pText, pIcon);
}

// Runs pWork against the server and pThen after it. It returns before the work is done, so
// whatever needs the result belongs in pThen.
void frmSynchronize::Ask(std::function<void(cSinchronize&)> pWork, std::function<void()> pThen) {
  if (!oSinchronize) com::Raise(com::kObjectNotSet);
  // The continuation goes through Handle because no caller is left at that point to catch what it
  // throws.
  const bool asked = server_.Ask(*oSinchronize, std::move(pWork),
                                 [this, then = std::move(pThen)] { Handle(publishHandler_, then); });
  if (!asked) throw com::ComError(com::kInvalidProcedureCall, "The dialog is already waiting for the server");
}

void frmSynchronize::Leave() {
  PublicationSteps::GivenUp given;
  try {
    // Tests steps_ directly: calling Steps() would create the object just to close, or raise when
    // the server or the document is missing.
    if (steps_) given = steps_->Abandoned();
  } catch (...) {
    // The dialog is closed even if asking the steps fails; the error goes on to Handle, which
    // reports it.
    LetCallGo(given);
    throw;
  }
  LetCallGo(given);
  if (given.notice.empty()) return;
  // Shown after the dialog was told to close, so it goes through the general services and not
  // through Tell, which places its message over this dialog.
  if (ui::UiServices* services = dialogs::CurrentUiServices())
    services->Inform(Caption(), given.notice, ui::Icon::Information);
}

// A document being sent is let go on to the server, whose late answer completes its record;
// any other call is given up at once.
void frmSynchronize::LetCallGo(PublicationSteps::GivenUp& pGiven) {
  if (pGiven.late)
    server_.Detach(std::move(pGiven.late));
  else
    server_.Abandon();
  // Comes after the call was detached or given up, because SetBusy ignores a request for the ready
  // state while a call runs.
  SetBusy(false);
  Cancel();
}

void frmSynchronize::reject() {
  // Escape and the close box take the same path as the Close button. The base class is not called;
  // Leave ends the dialog through Cancel.
  Handle("cmdCancel_Click", [&] { Leave(); });
}

void frmSynchronize::done(int pResult) {
  // A call still held here is given up, so no answer comes back to a dialog that has ended. One
  // that LetCallGo detached was handed on before this point.
  server_.Abandon();
  FrameDialog::done(pResult);
}

void frmSynchronize::FitColumns() {
  QHeaderView& header = *dtProcess->horizontalHeader();
  // QTableView makes sizeHintForColumn protected while its base class has it public, so the table
  // is addressed through the base.
  const QAbstractItemView& cells = *dtProcess;
  for (int i = 0; i < kOrgData; ++i) {
    // A column gets the largest of its design width, its heading and its widest cell, and is only
    // ever widened. With a design width of 62, a heading of 70 and cells of 48 it becomes 70, and
    // it stays so if shorter texts follow. Widths the user enlarged are kept too.
    const int needed =
        std::max({kColumnDesign[i].width, header.sectionSizeHint(i), cells.sizeHintForColumn(i)});
    if (dtProcess->columnWidth(i) < needed) dtProcess->setColumnWidth(i, needed);
  }
}

void frmSynchronize::SaveDocument() {
  if (!oDocument) com::Raise(com::kObjectNotSet);
  oDocument->DocSave(false);
}

std::vector<TextItem> frmSynchronize::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : {"cmdNewVersion", "cmdProfilesOrganizations", "cmdUpdateVersion"})
    items.push_back({TextKind::ToolTip, name});
  for (const char* name : {"lblVersions", "cmdCancel", "chkSetAsActive"})
    items.push_back({TextKind::Text, name});
  // Message entries carry the address of the member that receives the text. Several of these are
  // read in FirstActivation, so they must be loaded before it runs.
  items.push_back({TextKind::Message, "mActiveConnectionCaption", &mActiveConnectionCaption});
  items.push_back({TextKind::Message, "mBusinessProcessCaption", &mBusinessProcessCaption});
  items.push_back({TextKind::Message, "msgProgress", &msgProgress});
  items.push_back({TextKind::Message, "msgShowOrg", &msgShowOrg});
  items.push_back({TextKind::Message, "msgMissingLogOn", &msgMissingLogOn});
  items.push_back({TextKind::Message, "msgPublishCancelledUnsent", &msgPublishCancelledUnsent});
  items.push_back({TextKind::Message, "msgPublishCancelledSending", &msgPublishCancelledSending});
  items.push_back({TextKind::Message, "msgPublishUnconfirmed", &msgPublishUnconfirmed});
  items.push_back({TextKind::Headings, "dtProcess"});
  for (const char* button : {"cmdNewVersion", "cmdUpdateVersion", "cmdProfilesOrganizations"})
    items.push_back({TextKind::ToolTip, button});
  return items;
}

// A control may appear under several roles: cmdCancel has a font and a button colour, dtProcess a
// font and a tab colour. The names must match the object names given in BuildControls and its
// helpers.
std::vector<ColourItem> frmSynchronize::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name :
       {"cmdNewVersion", "cmdUpdateVersion", "cmdProfilesOrganizations", "cmdCancel", "lblConnection",
        "lblBusinessProcess", "lblVersions", "chkSetAsActive", "dtProcess"})
    items.push_back({SkinColour::Font, name});
  items.push_back({SkinColour::Form, "PanelProgress"});
  for (const char* name :
       {"dtProcess", "lblConnection", "lblBusinessProcess", "lblVersions", "chkSetAsActive", "PanelProcess"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : {"panelToolbar", "cmdNewVersion", "cmdUpdateVersion", "cmdProfilesOrganizations"})
    items.push_back({SkinColour::Toolbar, name});
  items.push_back({SkinColour::Button, "cmdCancel"});
  return items;
}
