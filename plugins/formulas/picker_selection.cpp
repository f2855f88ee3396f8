// The function picker's choosing side: the filter of the available grid, adding and removing
// chosen functions, and the chosen list written on OK.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <set>

#include "cDataParser.h"
#include "com/convert.h"
#include "config_folder.h"
#include "dialog_ui.h"
#include "filter_expression.h"
#include "frmMain.h"
#include "kit/General.h"
#include "kit/PluginState.h"

namespace VireoFormulas {

namespace {

FilterChoice Choice(const QCheckBox& pCheck, const std::string& pField, const QComboBox& pOperator,
                    const QString& pValue) {
  return {pCheck.isChecked(), pField, pOperator.currentText().toStdString(), pValue.toStdString()};
}

// The rows of `pGrid` that are selected, top to bottom.
std::vector<int> SelectedRows(const QTableWidget& pGrid) {
  std::set<int> rows;
  for (const QModelIndex& index : pGrid.selectionModel()->selectedRows()) rows.insert(index.row());
  return {rows.begin(), rows.end()};
}

std::string CellText(const QTableWidget& pGrid, int pRow, int pColumn) {
  const QTableWidgetItem* item = pGrid.item(pRow, pColumn);
  return item ? item->text().toStdString() : std::string();
}

}  // namespace

void frmMain::DoFilter() {
  Raising("DoFilter", [&] {
    FilterChoices choices;
    choices.id = Choice(*chkFieldFunId, fieldFunId_, *cmbOperatorId, txtFieldId->text());
    choices.description = Choice(*chkFieldDescription, fieldFunDescription_, *cmbOperatorDescription,
                                 txtFieldDescription->text());
    choices.type = Choice(*chkFieldType, fieldFunType_, *cmbOperatorType, cmbFieldType->currentText());
    choices.category =
        Choice(*chkFieldCategory, fieldFunCategory_, *cmbOperatorCategory, cmbFieldCategory->currentText());
    choices.version =
        Choice(*chkFieldVersion, fieldFunVersion_, *cmbOperatorVersion, txtFieldVersion->text());
    WhileBusy([&] {
      rowSet_.SetFilter(BuildFilterExpression(choices));
      ShowRows();
    });
  });
}

// Each selected available row whose id is not chosen yet is appended to the chosen grid and, as
// a function made from the template, to the chosen list; chosen ids are skipped.
void frmMain::AddToSelected() {
  Raising("AddToSelected", [&] {
    for (int row : SelectedRows(*dtFunctions)) {
      const int32_t id = com::ToLong(CellText(*dtFunctions, row, 0));
      if (FunctionIsAssigned(id)) continue;
      std::vector<std::string> cells;
      for (int column = 0; column < 6; ++column) cells.push_back(CellText(*dtFunctions, row, column));
      AppendSelectedRow(cells, false);
      cFunction function;
      function.Create(prefs::DataFolder() + "/plugins/VireoFormulas");
      function.SetFunctionId(id);
      function.SetDescription(com::Trim(cells[1]));
      function.SetType(com::Trim(cells[2]));
      function.SetCategory(com::Trim(cells[3]));
      function.SetVersion(com::Trim(cells[4]));
      function.SetFunctionIdVertical(com::Trim(cells[5]));
      oSelectedFunctions_.AddFunction(function);
    }
  });
}

bool frmMain::FunctionIsAssigned(int32_t pId) const {
  const QString id = QString::number(pId);
  for (int row = 0; row < dtFunctionsSelected->rowCount(); ++row) {
    const QTableWidgetItem* item = dtFunctionsSelected->item(row, 0);
    if (item && item->text() == id) return true;
  }
  return false;
}

// After the analyst confirms, every selected chosen row goes, with its function.
void frmMain::DeleteSelected() {
  Raising("DeleteSelected", [&] {
    ui::UiServices* services = dialogs::CurrentUiServices();
    if (!services) return;
    if (services->Ask(GetCaption(), msgDeleteFunctions_, ui::Buttons::YesNo, ui::Answer::No) !=
        ui::Answer::Yes)
      return;
    std::vector<int> rows = SelectedRows(*dtFunctionsSelected);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      oSelectedFunctions_.DeleteFunction(com::ToLong(CellText(*dtFunctionsSelected, *row, 0)));
      dtFunctionsSelected->removeRow(*row);
    }
  });
}

// The chosen list becomes the free definition of the document, and of what the engine hands back.
bool frmMain::Validate() {
  return Raising("Validate", [&] {
    std::string name = "FreeDefinition";
    xml::Node freeDefinition = kit::General::GetNewNode(1, name);
    xml::Document document = freeDefinition.ownerDocument();
    const xml::Node chosen = selectedMade_ ? oSelectedFunctions_.GetFunctionsXML() : savedFunctions_;
    if (chosen) freeDefinition.appendChild(document.importNode(chosen, true));
    state_.oDataParser.SetFreeDefinition(freeDefinition.cloneNode(true));
    state_.oFreeDefinition = freeDefinition;
    return true;
  });
}

}  // namespace VireoFormulas
