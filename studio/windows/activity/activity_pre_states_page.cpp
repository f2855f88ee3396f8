/*
 * Lists the states an activity is reached from in a three-column grid, with condition descriptions
 * in a chosen language and scripts opened on demand. Fill loads the languages before the rows,
 * because a row's description is looked up in the language the list shows; Shown then rewrites the
 * descriptions once loading is over. The ids are kept only as cell text, so later look-ups of a
 * description or a script parse them back through CellNumber.
 */
#include "activity_pre_states_page.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <memory>
#include <string>

#include "activity_pre_states.h"
#include "cActivity.h"
#include "cStates.h"
#include "condition_form.h"
#include "frmCodeScript.h"
#include "page_items.h"
#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

namespace {

// These indexes must follow the order of the headings given to MakeGrid in the constructor.
constexpr int kStateColumn = 0;
constexpr int kConditionColumn = 1;
constexpr int kDescriptionColumn = 2;

// The item has no owner until setItem hands it to the grid, which also deletes the item it
// replaces.
QTableWidgetItem* Cell(const std::string& pText) {
  return new QTableWidgetItem(QString::fromStdString(pText));
}

}  // namespace

ActivityPreStatesPage::ActivityPreStatesPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pagePreStates", pParent) {
  lblPreStates_ = MakeCaptionPanel("lblPreStates", *this, QRect(5, 5, 550, 20), "PreStates");
  dtPreStates_ = MakeGrid("dtPreStates", *this, QRect(5, 27, 550, 265),
                          {"State Id", "Condition Id", "Condition Description"});
  dtPreStates_->setSelectionMode(QAbstractItemView::SingleSelection);
  lblLanguagePreStates_ =
      MakeCaptionPanel("lblLanguagePreStates", *this, QRect(5, 300, 150, 22), "Languages");
  cmbConditionLanguages_ =
      dialogs::MakeControl<QComboBox>("cmbConditionLanguages", *this, QRect(160, 300, 150, 22));

  // Filling the list emits currentIndexChanged as well; Handle drops the call while bLoading is
  // set, so the grid is not rewritten during the fill.
  connect(cmbConditionLanguages_, &QComboBox::currentIndexChanged, this,
          [this] { Handle("cmbConditionLanguages_Change", [&] { ChangeConditionsDescriptionLanguage(); }); });
  connect(dtPreStates_, &QTableWidget::cellDoubleClicked, this,
          [this](int pRow) { Handle("dtPreStates_LfDblClick", [&] { ShowCodeCondition(pRow); }); });
}

std::vector<dialogs::TextItem> ActivityPreStatesPage::TextItems() {
  std::vector<dialogs::TextItem> items = NamedTexts({"lblPreStates", "lblLanguagePreStates"});
  items.push_back({dialogs::TextKind::Headings, "dtPreStates"});
  return items;
}

std::vector<dialogs::ColourItem> ActivityPreStatesPage::ColourItems() {
  return FontAndTabColours({"lblPreStates", "lblLanguagePreStates", "dtPreStates"});
}

void ActivityPreStatesPage::Fill() {
  LoadStep([&] { FillLanguageCombo(*cmbConditionLanguages_, state_.oDocLanguages, false); });
  LoadStep([&] { FillPreStates(); });
}

void ActivityPreStatesPage::Shown() {
  LoadStep([&] { ChangeConditionsDescriptionLanguage(); });
}

// A pre-state whose state or condition is gone ends the fill; the rows before it stay.
void ActivityPreStatesPage::FillPreStates() {
  dtPreStates_->setRowCount(0);
  cStates& states = model::Need(state_.oStates);
  const std::string language = ShownLanguage(*cmbConditionLanguages_);
  for (const std::shared_ptr<cPreState>& preState :
       model::Need(state_.oActivity).GetPreStatesAsCollection()) {
    // The row is read in full before insertRow, so a pre-state that raises leaves no blank line in
    // the grid.
    const PreStateRow row = ReadPreStateRow(states, *preState, language);
    const int at = dtPreStates_->rowCount();
    dtPreStates_->insertRow(at);
    dtPreStates_->setItem(at, kStateColumn, Cell(std::to_string(row.sttId)));
    dtPreStates_->setItem(at, kConditionColumn, Cell(std::to_string(row.conditionId)));
    dtPreStates_->setItem(at, kDescriptionColumn, Cell(row.description));
  }
}

void ActivityPreStatesPage::ChangeConditionsDescriptionLanguage() {
  cStates& states = model::Need(state_.oStates);
  const std::string language = ShownLanguage(*cmbConditionLanguages_);
  for (int row = 0; row < dtPreStates_->rowCount(); ++row)
    dtPreStates_->setItem(row, kDescriptionColumn,
                          Cell(ConditionDescription(states, CellNumber(row, kStateColumn),
                                                    CellNumber(row, kConditionColumn), language)));
}

void ActivityPreStatesPage::ShowCodeCondition(int pRow) {
  if (pRow < 0 || pRow >= dtPreStates_->rowCount()) return;
  const std::string script =
      PreStateScript(model::Need(state_.oActivity), model::Need(state_.oStates),
                     CellNumber(pRow, kStateColumn), CellNumber(pRow, kConditionColumn));
  const QTableWidgetItem* title = dtPreStates_->item(pRow, kDescriptionColumn);
  // exec returns only when the window closes, so a local object is enough, and it is destroyed
  // before its parent page. A cell that was never set gives an empty title.
  frmCodeScript window(title ? title->text().toStdString() : std::string(), true, script, this);
  window.exec();
}

// A missing cell and a text that is no number both read as 0, since toInt returns 0 when it fails.
int ActivityPreStatesPage::CellNumber(int pRow, int pColumn) const {
  const QTableWidgetItem* cell = dtPreStates_->item(pRow, pColumn);
  return cell ? cell->text().toInt() : 0;
}

}  // namespace VireoStudio
