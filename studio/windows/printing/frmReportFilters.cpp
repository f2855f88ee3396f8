// The report filters window: its frame, texts and colours, the reports list and the edit cycle
// of one report. The nets and profiles grids are in report_filters_grids.cpp, the preview and the
// selected entities in report_filters_selection.cpp.
#include "frmReportFilters.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "General.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "com/convert.h"
#include "dialog_look.h"
#include "lang/LanguageCatalog.h"
#include "qt/diagram/flow_diagram_view.h"
#include "report_filter_images.h"
#include "report_filters_columns.h"
#include "ui/ui_services.h"
#include "widget_colours.h"
#include "xml/keyed.h"

using namespace VireoStudio;
using namespace VireoStudio::report_filters;

namespace {

// Serves both as the window's object name and as the language catalog section from which all its
// texts are read.
constexpr const char* kSection = "frmReportFilters";

// The message services of the running program; raises kObjectNotSet when there are none, so
// callers can use the result without a check.
ui::UiServices& Ui() {
  ui::UiServices* services = General::CurrentServices().ui;
  if (!services) com::Raise(com::kObjectNotSet);
  return *services;
}

// The tools of the main band, left to right, with their design captions; "" is a separator and
// the lists and the zoom box are put in at their names.
constexpr const char* kBand[][2] = {{"ID_Close", "Close"},
                                    {"", ""},
                                    {"ID_Ok", "Ok"},
                                    {"ID_Cancel", "Cancel"},
                                    {"", ""},
                                    {"ID_New", "New"},
                                    {"ID_Edit", "Edit"},
                                    {"ID_Delete", "Delete"},
                                    {"ID_Reports", "Reports"},
                                    {"ID_Languages", "Languages"},
                                    {"", ""},
                                    {"ID_ZoomIn", "ZoomIn"},
                                    {"ID_ZoomOut", "ZoomOut"},
                                    {"ID_ZoomValue", "ZoomValue"}};

}  // namespace

// The slots wired in Connect, the first activation and the write-back on closing run their bodies
// through here, each with a text naming the procedure for the error report.
void frmReportFilters::Handling(const char* pLocation, const std::function<void()>& pBody) {
  General::ReportingErrors(pLocation, pBody);
}

// The order matters: BuildToolbar takes its icons from images_, Connect looks up the built
// controls and puts the event filter on those that exist by then, and Form_Load switches tools
// that must already be in tools_.
frmReportFilters::frmReportFilters(cDocument& pDocument, QWidget* parent)
    : QDialog(parent), document_(pDocument) {
  setObjectName(kSection);
  setWindowTitle("Report Filters");
  setModal(true);
  images_ = std::make_unique<ReportFilterImages>(*style());
  Build();
  Connect();
  Form_Load();
}

// The preview goes before the diagram it shows, which is a member and would go first.
frmReportFilters::~frmReportFilters() { delete AddFlow_; }

// Lays the toolbar over the detail panel, which holds the name row and the splitter. The grids and
// the preview come last, once the splitter exists.
void frmReportFilters::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  BuildToolbar();
  layout->addWidget(findChild<QToolBar*>("ssToolMain"));
  panelDetail_ = new QWidget(this);
  panelDetail_->setObjectName("panelDetail");
  auto* detail = new QVBoxLayout(panelDetail_);
  auto* name = new QHBoxLayout;
  lblReportName_ = new QLabel("Name", panelDetail_);
  lblReportName_->setObjectName("lblReportName");
  txtName_ = new QLineEdit(panelDetail_);
  txtName_->setObjectName("txtName");
  name->addWidget(lblReportName_);
  name->addWidget(txtName_, 1);
  detail->addLayout(name);
  spliterDetail_ = new QSplitter(Qt::Horizontal, panelDetail_);
  spliterDetail_->setObjectName("spliterDetail");
  detail->addWidget(spliterDetail_, 1);
  layout->addWidget(panelDetail_, 1);
  BuildGrids();
  BuildPreview();
}

// Walks kBand and files each tool in tools_ under its id, which is also its object name;
// ssToolMain_ToolClick and ChangeLanguage find the tools again by that id.
void frmReportFilters::BuildToolbar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName("ssToolMain");
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (const auto& [id, caption] : kBand) {
    const std::string key = id;
    if (key.empty()) {
      bar->addSeparator();
    } else if (key == "ID_Reports" || key == "ID_Languages") {
      auto* list = new QComboBox(bar);
      list->setObjectName(id);
      list->setMinimumWidth(160);
      list->setToolTip(caption);
      // addWidget returns the action that stands for the list on the bar. Showing, hiding or
      // disabling the list has to go through this action, as SetEditMode does, because the toolbar
      // manages the widget's visibility itself.
      tools_[key] = bar->addWidget(list);
      (key == "ID_Reports" ? cmbReports_ : cmbLanguages_) = list;
    } else if (key == "ID_ZoomValue") {
      txtZoomValue_ = new QLineEdit("100", bar);
      txtZoomValue_->setObjectName(id);
      txtZoomValue_->setMaximumWidth(60);
      tools_[key] = bar->addWidget(txtZoomValue_);
    } else {
      QAction* tool = bar->addAction(images_->Icon(key), caption);
      tool->setObjectName(id);
      tools_[key] = tool;
    }
  }
}

void frmReportFilters::Connect() {
  auto* bar = findChild<QToolBar*>("ssToolMain");
  // One connection serves all the tools; the object name given in BuildToolbar tells which one was
  // pressed.
  connect(bar, &QToolBar::actionTriggered, this, [this](QAction* tool) {
    const std::string id = tool->objectName().toStdString();
    Handling(" frmReportFilters.ssToolMain_ToolClick() ", [&] { ssToolMain_ToolClick(id); });
  });
  // Filling the list or changing its current item from code also emits this signal; bLoading keeps
  // such changes from reloading the detail halfway through.
  connect(cmbReports_, &QComboBox::currentIndexChanged, this, [this] {
    if (!bLoading) Handling(" frmReportFilters.ssToolMain_CtlClick() ", [&] { ReportsChoice(); });
  });
  connect(cmbLanguages_, &QComboBox::currentIndexChanged, this, [this] {
    if (!bLoading) Handling(" frmReportFilters.ChangeEntitiesLanguage() ", [&] { ChangeEntitiesLanguage(); });
  });
  // No bLoading test here: txtName_Change itself ignores changes made outside an edit.
  connect(txtName_, &QLineEdit::textChanged, this,
          [this] { Handling(" frmReportFilters.txtName_Change() ", [&] { txtName_Change(); }); });
  // The window sees the keys before its controls, and the zoom box's focus changes.
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

// Leaves bLoading set on purpose: Form_Activate takes it as the sign that the lists are still to
// be filled, and clears it.
void frmReportFilters::Form_Load() {
  bLoading = true;
  General::LoggingErrors(" frmReportFilters.Form_Load() ", [&] { ChangeSettings(); });
  General::LoggingErrors(" frmReportFilters.Form_Load() ", [&] { ChangeLanguage(); });
  // The window starts read only. Besides switching the tools, this sets bReadOnly, without which
  // done would refuse to close.
  SetEditMode(false);
  General::LoggingErrors(" frmReportFilters.Form_Load() ", [&] {
    // The window works on a deep copy of the document's filters; new, changed and deleted reports
    // reach the document only in Form_Unload.
    oReportsFilter_.SetReportFiltersXML(model::Need(document_.GetReportFilters()).cloneNode(true));
    oNets_ = document_.GetNets();
    oBusinessProcess_ = document_.GetBusinessProcess();
    oLanguages_ = document_.GetLanguagesAvailablesforDoc();
  });
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
}

// Qt sends a show event each time the window appears, but the activation must run once. The flag
// is set before the call, so a further show event during the activation does not start it again.
void frmReportFilters::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (bActivated) return;
  bActivated = true;
  Handling(" frmReportFilters.Form_Activate() ", [&] { Form_Activate(); });
}

void frmReportFilters::Form_Activate() {
  if (bLoading) {
    FillLanguages();
    FillReports();
    EmptyTables();
    bLoading = false;
  }
  if (cmbReports_->count() > 0) {
    // The first item added to an empty list becomes current by itself, so setCurrentIndex(0) may
    // emit nothing. The signal is therefore blocked and ReportsChoice called directly, which loads
    // the report exactly once.
    const QSignalBlocker quiet(cmbReports_);
    cmbReports_->setCurrentIndex(0);
    ReportsChoice();
  } else {
    // Without any report the window opens straight into the edit of a new one. The name is set
    // after NewReport because txtName_Change stores it only when an edit is on and oReport_
    // exists.
    NewReport();
    txtName_->setText(Q(MsgNewFilter));
  }
}

// A report still being edited keeps the window open: its edit would be lost otherwise, and the
// Close tool is disabled meanwhile. Every other close writes the working copy back.
void frmReportFilters::done(int result) {
  // QDialog leads accept, reject and the window's close button through done, so this one test
  // covers them all.
  if (!bReadOnly) return;
  // Written back before the dialog ends, so the document is already up to date when the opener's
  // exec returns.
  Handling(" frmReportFilters.Form_Unload() ", [&] { Form_Unload(); });
  QDialog::done(result);
}

void frmReportFilters::Form_Unload() {
  // Hands over a deep clone, so the document shares no nodes with the working copy that goes away
  // with the window.
  document_.UpdateReportsFilter(model::Need(oReportsFilter_.GetReportsFiltersXML()).cloneNode(true));
}

// The grids' pane takes the width its widest grid needs to show every column and its heading;
// the preview beside it takes the rest.
void frmReportFilters::FitGridsPane() {
  int needed = 0;
  for (QTableWidget* grid : {dtNets_, dtProfiles_, dtSelectedEntities_}) {
    int columns = 0;
    for (int column = 0; column < grid->columnCount(); ++column)
      if (!grid->isColumnHidden(column)) columns += grid->columnWidth(column);
    // Beyond its columns a grid needs its frame on both sides and room for a vertical scroll bar,
    // or the last column would be partly covered.
    needed = std::max(needed, columns + 2 * grid->frameWidth() +
                                  grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid));
  }
  const QList<int> sizes = spliterDetail_->sizes();
  if (sizes.size() != 2) return;
  // The preview never gets less than the grids. With panes of 300 and 900 and 400 needed, the
  // sizes become 400 and 800; with 100 and 100 and 300 needed, the whole is raised to 600 and
  // split 300 to 300, which the splitter scales to its real width.
  const int whole = std::max(sizes[0] + sizes[1], needed * 2);
  spliterDetail_->setSizes({needed, whole - needed});
}

// Without a loaded catalog the design captions stay. Catalog keys are built from object names, so
// renaming a control or a tool cuts it off from its text.
void frmReportFilters::ChangeLanguage() {
  LanguageCatalog catalog;
  if (!General::LoadCurrentLanguage(catalog)) return;
  ApplyText(catalog, kSection, "Caption", [&](const std::string& text) { setWindowTitle(Q(text)); });
  ApplyText(catalog, kSection, "MsgDeleteEntity", MsgDeleteEntity);
  ApplyText(catalog, kSection, "MsgDeleteReport", MsgDeleteReport);
  ApplyText(catalog, kSection, "MsgNewFilter", MsgNewFilter);
  ApplyText(catalog, kSection, "MsgFilterNameEmpty", MsgFilterNameEmpty);
  ApplyText(catalog, kSection, "lblReportName",
            [&](const std::string& text) { lblReportName_->setText(Q(text)); });
  for (QTableWidget* grid : {dtNets_, dtProfiles_, dtSelectedEntities_}) {
    // A heading's key is the grid's object name, "Heading" and the column's index from 0, so
    // moving a column also moves its text.
    const std::string name = grid->objectName().toStdString();
    for (int column = 0; column < grid->columnCount(); ++column)
      ApplyText(catalog, kSection, name + "Heading" + std::to_string(column),
                [&](const std::string& text) { grid->horizontalHeaderItem(column)->setText(Q(text)); });
    dialogs::WidenToHeadings(*grid->horizontalHeader());
    if (auto* group = findChild<QLabel*>(Q(name + "Group")))
      ApplyText(catalog, kSection, name + "Group", [&](const std::string& text) { group->setText(Q(text)); });
  }
  // Comes after the headings are set and widened, since the pane's width is summed from the column
  // widths.
  FitGridsPane();
  ApplyText(catalog, kSection, "AddFlow", [&](const std::string& text) { AddFlow_->setToolTip(Q(text)); });
  for (const auto& [id, tool] : tools_)
    ApplyText(catalog, kSection, id, [&](const std::string& text) {
      tool->setText(Q(text));
      tool->setToolTip(Q(text));
      // A list or a box on the band shows the text as its own tip.
      if (auto* box = findChild<QWidget*>(Q(id))) box->setToolTip(Q(text));
    });
  for (QMenu* menu : {mnuCheck_, mnuSelectEntities_, mnuEntity_})
    for (QAction* tool : menu->actions())
      if (!tool->isSeparator())
        ApplyText(catalog, kSection, tool->objectName().toStdString(),
                  [&](const std::string& text) { tool->setText(Q(text)); });
}

// A colour of -1 or less means the skin sets none, and the control keeps the one it has.
void frmReportFilters::ChangeSettings() {
  const std::optional<cSkin> skin = cCustomize().GetSkin();
  if (!skin) return;
  if (const int32_t back = skin->GetFormBackColor(); back > -1)
    SetWidgetColour(*this, {QPalette::Window}, back);
  // The element type is spelled out because the list mixes label and table pointers, from which
  // the compiler cannot deduce a common type.
  for (QWidget* styled :
       std::initializer_list<QWidget*>{lblReportName_, dtNets_, dtProfiles_, dtSelectedEntities_}) {
    if (const int32_t font = skin->GetColorFont(); font > -1)
      SetWidgetColour(*styled, {QPalette::WindowText, QPalette::Text}, font);
  }
  if (const int32_t tab = skin->GetTabBackColor(); tab > -1)
    for (QWidget* panel : std::initializer_list<QWidget*>{panelDetail_, spliterDetail_, lblReportName_})
      SetWidgetColour(*panel, {QPalette::Window}, tab);
}

void frmReportFilters::FillLanguages() {
  const QSignalBlocker quiet(cmbLanguages_);
  cmbLanguages_->clear();
  for (const xml::Node& language : xml::ChildElements(model::Need(oLanguages_), "Language")) {
    const std::string id = model::Need(language.selectSingleNode("LanguageId")).text();
    cmbLanguages_->addItem(Q(VireoStudio::General::LanguageName(id)), Q(id));
  }
  // The program's current language is preselected when the document offers it, otherwise the first
  // in the list.
  const int current = cmbLanguages_->findData(Q(cCustomize().GetCurrentLanguage()));
  cmbLanguages_->setCurrentIndex(current >= 0 ? current : 0);
}

// Each item carries its report's id as data. Reports are looked up by that id, never by their
// position, which changes when a report is saved or deleted.
void frmReportFilters::FillReports() {
  const QSignalBlocker quiet(cmbReports_);
  cmbReports_->clear();
  for (const std::shared_ptr<cReportFilter>& report : oReportsFilter_.GetReportsAsCollection())
    cmbReports_->addItem(Q(report->GetReportDescription()), report->GetReportId());
}

// Brings the tables back to their starting state rather than leaving them all empty: the name and
// the selected entities are cleared, while nets and profiles get one fresh row for each of the
// document's.
void frmReportFilters::EmptyTables() {
  {
    const QSignalBlocker quiet(txtName_);
    txtName_->clear();
  }
  // These blockers last to the end of the method, so the rows added below do not count as changes
  // by the user either.
  const QSignalBlocker quietEntities(dtSelectedEntities_);
  const QSignalBlocker quietNets(dtNets_);
  const QSignalBlocker quietProfiles(dtProfiles_);
  dtSelectedEntities_->setRowCount(0);
  dtNets_->setRowCount(0);
  for (const xml::Node& net : xml::ChildElements(oNets_, "Net")) AddNetRow(net);
  dtProfiles_->setRowCount(0);
  for (const std::shared_ptr<cProfile>& profile :
       model::Need(oBusinessProcess_->GetProfiles()).GetProfilesAsCollection())
    AddProfileRow(profile->GetProfileId());
}

// Shows the chosen report as the working copy holds it. With nothing chosen the tables stay reset
// and oReport_ is left alone, which is why CancelReport and DeleteReport reset it before they call
// this.
void frmReportFilters::ReportsChoice() {
  EmptyTables();
  if (cmbReports_->count() == 0 || cmbReports_->currentIndex() < 0) return;
  oReport_ = oReportsFilter_.GetReport(cmbReports_->currentData().toInt());
  ShowDetail();
}

void frmReportFilters::ShowDetail() {
  EmptyTables();
  if (!oReport_) return;
  {
    const QSignalBlocker quiet(txtName_);
    txtName_->setText(Q(oReport_->GetReportDescription()));
  }
  // Ticks and order numbers set from the report must not come back through the grids' signals as
  // edits.
  const QSignalBlocker quietNets(dtNets_);
  const QSignalBlocker quietProfiles(dtProfiles_);
  for (const std::shared_ptr<cReportProfile>& profile : oReport_->oProfiles->GetProfilesAsCollection())
    if (const int row = FindRow(*dtProfiles_, kProfileId, profile->GetProfileId()); row >= 0)
      SetTicked(*dtProfiles_, row, true);
  for (const std::shared_ptr<cReportNet>& net : oReport_->oNets->GetNetsAsCollection()) {
    const int row = FindRow(*dtNets_, kNetId, com::ToText(net->GetNetId()));
    // A net the report names but the document no longer lists has no row and is passed over;
    // profiles above are treated the same way.
    if (row < 0) continue;
    SetTicked(*dtNets_, row, true);
    dtNets_->item(row, kNetOrder)->setText(Q(com::ToText(net->GetOrder())));
  }
  if (dtNets_->rowCount() == 0) return;
  // The grid's signals are still blocked, so selecting the cell triggers nothing and the first
  // net's detail is shown by the direct call.
  dtNets_->setCurrentCell(0, kNetDescription);
  ShowDetailNetEditing(0);
}

// Ok and Cancel are visible only during an edit, while the tools that would leave or replace the
// report are disabled. The language list and the zoom tools stay usable in both modes.
void frmReportFilters::SetEditMode(bool pEditing) {
  bReadOnly = !pEditing;
  tools_["ID_Ok"]->setVisible(pEditing);
  tools_["ID_Cancel"]->setVisible(pEditing);
  txtName_->setReadOnly(!pEditing);
  for (const char* id : {"ID_Close", "ID_New", "ID_Edit", "ID_Delete", "ID_Reports"})
    tools_[id]->setEnabled(!pEditing);
  // Each tick is written back with the value it already has, so the selection does not change, and
  // the blocked signals keep this from looking like the user's ticking.
  for (QTableWidget* grid : {dtNets_, dtProfiles_}) {
    const QSignalBlocker quiet(grid);
    for (int row = 0; row < grid->rowCount(); ++row) SetTicked(*grid, row, Ticked(*grid, row));
  }
}

void frmReportFilters::ssToolMain_ToolClick(const std::string& pTool) {
  if (pTool == "ID_Close") close();
  if (pTool == "ID_Ok") SaveReport();
  if (pTool == "ID_Cancel") CancelReport();
  if (pTool == "ID_New") NewReport();
  if (pTool == "ID_Edit") EditReport();
  if (pTool == "ID_Delete") DeleteReport();
  if (pTool == "ID_ZoomIn" || pTool == "ID_ZoomOut") ZoomTool(pTool == "ID_ZoomIn");
}

// The new report lives only in oReport_ until AddReport puts it into the working copy, so
// cancelling just drops it.
void frmReportFilters::NewReport() {
  bNewReport = true;
  EmptyTables();
  oReport_ = std::make_shared<cReportFilter>();
  oReport_->Create();
  oReport_->SetReportId(oReportsFilter_.GetNextReportId());
  SetEditMode(true);
  txtName_->setFocus();
}

void frmReportFilters::EditReport() {
  if (cmbReports_->currentIndex() < 0 || !oReport_) return;
  bNewReport = false;
  // The edit goes on in a deep copy with the same id. The original stays in oReportsFilter_, which
  // lets CancelReport undo everything by dropping the copy.
  auto copy = std::make_shared<cReportFilter>();
  copy->SetReportFilterXML(oReport_->GetReportFilterXML().cloneNode(true));
  oReport_ = copy;
  SetEditMode(true);
  txtName_->setFocus();
}

void frmReportFilters::SaveReport() {
  // A refused name changes nothing: the window stays in the edit with the report as it was.
  if (!Validate()) return;
  SetEditMode(false);
  AddReport();
  // Cleared only now, because AddReport still needs it to tell a new report from a changed one.
  bNewReport = false;
}

bool frmReportFilters::Validate() {
  // A name of blanks alone counts as empty.
  if (!com::Trim(txtName_->text().toStdString()).empty()) return true;
  Ui().Inform(windowTitle().toStdString(), MsgFilterNameEmpty, ui::Icon::Information);
  txtName_->setFocus();
  return false;
}

// The saved report goes after every other one, in the working copy and in the list.
void frmReportFilters::AddReport() {
  const int32_t id = oReport_->GetReportId();
  // A changed report is removed under its id and added again at the end: with reports 1, 2 and 3,
  // saving 2 gives 1, 3, 2.
  if (!bNewReport) oReportsFilter_.RemoveReport(id);
  oReportsFilter_.AddReport(oReport_);
  oReport_.reset();
  // Removing, adding and selecting can each change the current item; bLoading silences the list's
  // handler so that the one ReportsChoice at the end does the loading, from the working copy.
  bLoading = true;
  if (!bNewReport) cmbReports_->removeItem(cmbReports_->findData(id));
  cmbReports_->addItem(Q(com::Trim(txtName_->text().toStdString())), id);
  cmbReports_->setCurrentIndex(cmbReports_->count() - 1);
  bLoading = false;
  ReportsChoice();
}

void frmReportFilters::CancelReport() {
  // Drops the edited copy or the new report. The list's choice has not moved during the edit, so
  // the report shown before comes back unchanged.
  SetEditMode(false);
  oReport_.reset();
  ReportsChoice();
}

void frmReportFilters::DeleteReport() {
  const int chosen = cmbReports_->currentIndex();
  if (chosen < 0) return;
  // Any answer but Yes keeps the report.
  if (Ui().Ask(windowTitle().toStdString(), MsgDeleteReport, ui::Buttons::YesNo, ui::Answer::No) !=
      ui::Answer::Yes)
    return;
  oReportsFilter_.RemoveReport(cmbReports_->itemData(chosen).toInt());
  oReport_.reset();
  {
    const QSignalBlocker quiet(cmbReports_);
    // The first remaining report takes over, or none (-1) when the list is now empty; the signal
    // is blocked because ReportsChoice follows once both steps are done.
    cmbReports_->removeItem(chosen);
    cmbReports_->setCurrentIndex(cmbReports_->count() > 0 ? 0 : -1);
  }
  ReportsChoice();
}

// Each change of the text during an edit goes straight into the edited report; outside an edit the
// box is only being filled for display and nothing is stored.
void frmReportFilters::txtName_Change() {
  if (bReadOnly || !oReport_) return;
  oReport_->SetReportDescription(txtName_->text().toStdString());
}
