// The function picker's catalogue side: the first activation, the library from the cache file or
// the server, the filter lists and the filling of both grids.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>

#include "cCategories.h"
#include "cCategory.h"
#include "cConnectorType.h"
#include "cConnectors.h"
#include "cConnectorsTypes.h"
#include "cSinchronize.h"
#include "com/convert.h"
#include "dialog_look.h"
#include "dialog_ui.h"
#include "filter_expression.h"
#include "frmMain.h"
#include "function_cache.h"
#include "kit/PluginState.h"

namespace VireoFormulas {

namespace {

constexpr const char* kAllProcessTypes = "KORVAN BPM SUITE";

void FillOperators(QComboBox& pList, bool pNumeric) {
  pList.clear();
  for (const std::string& op : FilterOperators(pNumeric)) pList.addItem(QString::fromStdString(op));
  pList.setCurrentIndex(0);
}

QTableWidgetItem* Cell(const std::string& pText) {
  return new QTableWidgetItem(QString::fromStdString(pText));
}

}  // namespace

// Any failure on the way is reported and cancels the picker; so does a failure the step that
// met it has already reported.
void frmMain::ConnectAndLoad() {
  cancelled_ = false;
  bool finished = false;
  ShowingErrors("Form_Activate", [&] {
    setEnabled(false);
    oFunctions_ = cFunctions();
    ChangeSettings(state_.oSkin);
    ChangeInterfaceLanguage(state_.oDataParser.GetLanguage());
    if (!ConnectToServer()) return;
    setEnabled(true);
    ReadDocument();
    if (!LoadFunctionsFromFile() || !FillFilters()) return;
    FillData();
    finished = true;
  });
  if (!finished && !cancelled_) CancelPicker();
}

// The password goes to the connection object in memory only; the failure box shows the stored
// error, which never holds it.
bool frmMain::ConnectToServer() {
  oSinchronize_ = std::make_unique<cSinchronize>();
  oSinchronize_->SetUrl(state_.oDataParser.GetUrl());
  oSinchronize_->SetUsrId(state_.oDataParser.GetUsrId());
  oSinchronize_->SetPassword(state_.oDataParser.GetPwd());
  busy_.Show(true);
  const bool connected = oSinchronize_->Connect("SOAP");
  busy_.Show(false);
  if (connected) return true;
  Inform(StoredErrorText(), ui::Icon::Critical);
  CancelPicker();
  return false;
}

void frmMain::ReadDocument() {
  functionsPath_ = state_.oDataParser.GetFunctionsPath();
  const xml::Node freeDefinition = state_.oDataParser.GetFreeDefinition();
  if (!freeDefinition) com::Raise(com::kObjectNotSet);
  const xml::Node functions = freeDefinition.selectSingleNode("Functions");
  if (!functions) com::Raise(com::kObjectNotSet);
  savedFunctions_ = functions.cloneNode(true);
  const std::string description = com::Trim(state_.oDataParser.GetDescription());
  lblAssignedTo->setText(lblAssignedTo->text() + " " + QString::fromStdString(description));
  repaint();
}

// The document's functions folder holds the cache; without one, the folder the host gave.
std::string frmMain::CacheFolder() const {
  return functionsPath_.empty() ? state_.strPathData : functionsPath_;
}

bool frmMain::LoadFunctionsFromFile() {
  return Raising("LoadFunctionsFromFile", [&] {
    std::optional<cFunctions> library = General::LoadLibrary(CacheFolder(), state_.oDataParser.GetUrl(),
                                                             [this] { return DownloadFunctions(); });
    if (!library) return false;
    oFunctions_ = std::move(*library);
    return true;
  });
}

bool frmMain::LoadFunctionsFromServer() {
  return Raising("LoadFunctionsFromServer", [&] {
    std::optional<cFunctions> library = General::RefreshLibrary(CacheFolder(), state_.oDataParser.GetUrl(),
                                                                [this] { return DownloadFunctions(); });
    if (!library) return false;
    oFunctions_ = std::move(*library);
    return true;
  });
}

// The server's library as text; a server error is shown and cancels the picker.
std::optional<std::string> frmMain::DownloadFunctions() {
  SetBusy(true);
  EnabledTimer();
  const std::shared_ptr<cConnectors> answer = oSinchronize_->GetAllFunctions();
  DisabledTimer();
  SetBusy(false);
  if (oSinchronize_->ExistsErrors() || !answer) {
    int32_t number = 0;
    dialogs::Skipping([&] { number = com::ToLong(oSinchronize_->GetErrorNumber()); });
    const com::ComError error(number, oSinchronize_->GetErrorDescription(), oSinchronize_->GetErrorSource());
    ShowingErrors("LoadFunctionsFromServer", [&] { throw error; });
    CancelPicker();
    return std::nullopt;
  }
  return answer->GetConnectorsAsString();
}

std::string frmMain::StoredErrorText() const {
  return "Error: " + oSinchronize_->GetErrorNumber() +
         "\r\nDescription: " + oSinchronize_->GetErrorDescription() +
         "\r\nSource: " + oSinchronize_->GetErrorSource();
}

void frmMain::CancelPicker() {
  cancelled_ = true;
  ShowingErrors("CancelPicker", [&] {
    if (buttonClick_) buttonClick_(0);
  });
}

// The category and type lists from the server; a failure of either is shown and cancels the
// picker, and failed categories mean the types are not asked for.
bool frmMain::FillFilters() {
  PanelProgress->setFormat(QString::fromStdString(" " + msgProgressFilters_));
  EnabledTimer();
  std::vector<std::string> categories;
  std::vector<std::string> types;
  const bool read = ReadCatalogues(categories, types);
  DisabledTimer();
  if (!read) {
    ui::UiServices* services = dialogs::CurrentUiServices();
    if (services) services->Ask(GetCaption(), StoredErrorText(), ui::Buttons::Ok);
    CancelPicker();
    return false;
  }
  cmbFieldCategory->clear();
  for (const std::string& category : categories) cmbFieldCategory->addItem(QString::fromStdString(category));
  cmbFieldCategory->setCurrentIndex(-1);
  cmbFieldType->clear();
  for (const std::string& type : types) cmbFieldType->addItem(QString::fromStdString(type));
  cmbFieldType->setCurrentIndex(-1);
  const std::tuple<QCheckBox*, QComboBox*, const std::string*, bool> rows[] = {
      {chkFieldFunId, cmbOperatorId, &fieldFunId_, true},
      {chkFieldDescription, cmbOperatorDescription, &fieldFunDescription_, false},
      {chkFieldType, cmbOperatorType, &fieldFunType_, false},
      {chkFieldCategory, cmbOperatorCategory, &fieldFunCategory_, false},
      {chkFieldVersion, cmbOperatorVersion, &fieldFunVersion_, false},
  };
  for (const auto& [check, list, caption, numeric] : rows) {
    check->setText(QString::fromStdString(*caption));
    FillOperators(*list, numeric);
  }
  return true;
}

bool frmMain::ReadCatalogues(std::vector<std::string>& pCategories, std::vector<std::string>& pTypes) {
  const std::shared_ptr<cCategories> categories = oSinchronize_->GetAllCategories();
  if (oSinchronize_->ExistsErrors() || !categories) return false;
  const std::shared_ptr<cConnectorsTypes> types = oSinchronize_->GetAllFunctionsTypes();
  if (oSinchronize_->ExistsErrors() || !types) return false;
  for (const auto& category : categories->GetCategoriesAsCollection())
    pCategories.push_back(category->GetDescription());
  for (const auto& type : types->GetConnectorsTypesAsCollection()) pTypes.push_back(type->GetDescription());
  return true;
}

void frmMain::FillData() {
  Raising("FillData", [&] {
    PanelProgress->setFormat(QString::fromStdString(" " + msgProgressFunctions_));
    WhileBusy([&] {
      FillAvailable();
      FillSelected();
    });
  });
}

bool frmMain::Listed(const cFunction& pFunction) const {
  const std::string wanted = com::UCase(szTipoVertical);
  return wanted.empty() || wanted == kAllProcessTypes ||
         com::UCase(pFunction.GetFunctionIdVertical()) == wanted;
}

// A new row set over the library, of the listed process type, shown in the available grid.
void frmMain::FillAvailable() {
  rowSet_ = RowSet();
  rowSet_.AppendField(fieldFunId_, RowSet::FieldType::BigInt);
  for (const std::string* name :
       {&fieldFunDescription_, &fieldFunType_, &fieldFunCategory_, &fieldFunVersion_})
    rowSet_.AppendField(*name, RowSet::FieldType::Text, 250);
  rowSet_.AppendField("TipoVertical", RowSet::FieldType::Text, 150);
  for (const cFunction& function : oFunctions_.GetFunctionsAsCollection()) {
    if (!Listed(function)) continue;
    rowSet_.AddRow({int64_t{function.GetFunctionId()}, function.GetDescription(), function.GetType(),
                    function.GetCategory(), function.GetVersion(), function.GetFunctionIdVertical()});
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  ShowRows();
}

// The available grid shows the rows the row set's filter lets through, headed by its field names.
void frmMain::ShowRows() {
  dtFunctions->setUpdatesEnabled(false);
  dtFunctions->clearContents();
  dtFunctions->setRowCount(0);
  QStringList headers;
  for (const RowSet::Field& field : rowSet_.Fields()) headers << QString::fromStdString(field.name);
  dtFunctions->setHorizontalHeaderLabels(headers);
  dialogs::WidenToHeadings(*dtFunctions->horizontalHeader());
  for (const RowSet::Row* row : rowSet_.VisibleRows()) {
    const int index = dtFunctions->rowCount();
    dtFunctions->insertRow(index);
    for (size_t column = 0; column < row->size(); ++column) {
      const RowSet::Value& value = (*row)[column];
      dtFunctions->setItem(
          index, static_cast<int>(column),
          Cell(std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                      : std::get<std::string>(value)));
    }
  }
  dtFunctions->resizeColumnsToContents();
  dtFunctions->setColumnHidden(5, true);
  dtFunctions->setUpdatesEnabled(true);
}

// The chosen functions, each a row; one the library no longer holds is kept and marked, and the
// analyst is told once.
void frmMain::FillSelected() {
  if (!selectedMade_) {
    oSelectedFunctions_.SetFunctionsXML(savedFunctions_.cloneNode(true));
    selectedMade_ = true;
  }
  dtFunctionsSelected->setUpdatesEnabled(false);
  dtFunctionsSelected->setRowCount(0);
  bool missing = false;
  for (const cFunction& function : oSelectedFunctions_.GetFunctionsAsCollection()) {
    const bool held = oFunctions_.ExistFunction(function.GetFunctionId());
    AppendSelectedRow({std::to_string(function.GetFunctionId()), com::Trim(function.GetDescription()),
                       com::Trim(function.GetType()), com::Trim(function.GetCategory()),
                       com::Trim(function.GetVersion()), com::Trim(function.GetFunctionIdVertical())},
                      !held);
    missing = missing || !held;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  dtFunctionsSelected->setUpdatesEnabled(true);
  if (missing && !missingWarned_) {
    missingWarned_ = true;
    Inform(msgMissingFunctions_, ui::Icon::Warning);
  }
}

// A chosen row: id, description, type, category, version in columns 0 to 4, the process type in
// column 6; a missing function's cells carry the missing mark and are shown greyed.
void frmMain::AppendSelectedRow(const std::vector<std::string>& pCells, bool pMissing) {
  const int index = dtFunctionsSelected->rowCount();
  dtFunctionsSelected->insertRow(index);
  const int columns[] = {0, 1, 2, 3, 4, 6};
  for (size_t i = 0; i < pCells.size(); ++i) {
    QTableWidgetItem* item = Cell(pCells[i]);
    item->setData(kMissingRole, pMissing);
    if (pMissing) {
      item->setForeground(Qt::gray);
      item->setToolTip(QString::fromStdString(msgMissingFunctions_));
    }
    dtFunctionsSelected->setItem(index, columns[i], item);
  }
}

// Downloads the library again, then fills the filters and the grids; the choice stays.
void frmMain::cmdRefreshFunctions_Click() {
  ShowingErrors("cmdRefreshFunctions_Click", [&] {
    if (!LoadFunctionsFromServer() || !FillFilters()) return;
    FillData();
  });
}

}  // namespace VireoFormulas
