/*
 * Runs a two-list picker in which the rows of the two grids are the working state and the activity
 * is touched only by Store. Column 0 holds the attribute ids that moving, comparing and storing go
 * by; column 1 is display text that can be rebuilt from them at any time. Fill splits the
 * attributes over the grids, KeepLoaded then records the chosen ids, and Store compares against
 * that record. KeepLoaded must therefore run after Fill and before the user can move anything.
 */
#include "activity_attributes_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "activity_attribute_lists.h"
#include "cActivity.h"
#include "cAttributes.h"
#include "condition_form.h"
#include "page_items.h"
#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

using dialogs::MakeControl;

namespace {

QPushButton* MakeArrow(const char* pName, QWidget& pParent, int pTop, const char* pCaption) {
  // Centres the button between the grids: the left one ends at 245 and the right one starts at
  // 315, leaving 10 on each side of 255 to 305.
  auto* button = MakeControl<QPushButton>(pName, pParent, QRect(255, pTop, 50, 25));
  button->setText(pCaption);
  return button;
}

}  // namespace

ActivityAttributesPage::ActivityAttributesPage(ActivityEditorState& pState, QWidget* pParent)
    : ActivityPage(pState, "pageAttributes", pParent) {
  Build();
  Connect();
}

void ActivityAttributesPage::Build() {
  lblAttributes_ = MakeCaptionPanel("lblAttributes", *this, QRect(5, 5, 240, 20), "Attributes");
  dtAttributes_ = MakeGrid("dtAttributes", *this, QRect(5, 27, 240, 265), {"Id", "Description"});
  lblAttributesSelected_ =
      MakeCaptionPanel("lblAttributesSelected", *this, QRect(315, 5, 240, 20), "Attributes Selected");
  dtAttributesSelected_ =
      MakeGrid("dtAttributesSelected", *this, QRect(315, 27, 240, 265), {"Id", "Description"});
  // MoveRow takes just the current row, so a selection of several rows would promise more than the
  // button does.
  for (QTableWidget* grid : {dtAttributes_, dtAttributesSelected_})
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
  cmdAdd_ = MakeArrow("cmdAdd", *this, 70, ">");
  cmdAddAll_ = MakeArrow("cmdAddAll", *this, 100, ">>");
  cmdRemove_ = MakeArrow("cmdRemove", *this, 160, "<");
  cmdRemoveAll_ = MakeArrow("cmdRemoveAll", *this, 190, "<<");
  lblLanguageAttributes_ =
      MakeCaptionPanel("lblLanguageAttributes", *this, QRect(5, 300, 150, 22), "Languages");
  cmbAttributesLanguages_ = MakeControl<QComboBox>("cmbAttributesLanguages", *this, QRect(160, 300, 150, 22));
}

void ActivityAttributesPage::Connect() {
  connect(cmdAdd_, &QPushButton::clicked, this,
          [this] { Handle("cmdAdd_Click", [&] { MoveRow(*dtAttributes_, *dtAttributesSelected_); }); });
  connect(cmdAddAll_, &QPushButton::clicked, this,
          [this] { Handle("cmdAddAll_Click", [&] { MoveAll(*dtAttributes_, *dtAttributesSelected_); }); });
  // The remove buttons use the same two methods as the add buttons with the grids swapped, so a
  // change to a move affects both directions.
  connect(cmdRemove_, &QPushButton::clicked, this,
          [this] { Handle("cmdRemove_Click", [&] { MoveRow(*dtAttributesSelected_, *dtAttributes_); }); });
  connect(cmdRemoveAll_, &QPushButton::clicked, this,
          [this] { Handle("cmdRemoveAll_Click", [&] { MoveAll(*dtAttributesSelected_, *dtAttributes_); }); });
  connect(cmbAttributesLanguages_, &QComboBox::currentIndexChanged, this, [this] {
    Handle("cmbAttributesLanguages_Change", [&] { ChangeAttributesDescriptionLanguage(); });
  });
}

std::vector<dialogs::TextItem> ActivityAttributesPage::TextItems() {
  std::vector<dialogs::TextItem> items =
      NamedTexts({"lblAttributes", "lblAttributesSelected", "lblLanguageAttributes"});
  items.push_back({dialogs::TextKind::Headings, "dtAttributes"});
  items.push_back({dialogs::TextKind::Headings, "dtAttributesSelected"});
  return items;
}

std::vector<dialogs::ColourItem> ActivityAttributesPage::ColourItems() {
  return FontAndTabColours({"lblAttributes", "lblAttributesSelected", "lblLanguageAttributes", "dtAttributes",
                            "dtAttributesSelected", "cmdAdd", "cmdAddAll", "cmdRemove", "cmdRemoveAll"});
}

void ActivityAttributesPage::Fill() {
  // The language list comes first, because the next step asks Language() for the descriptions it
  // splits out.
  LoadStep([&] { FillLanguageCombo(*cmbAttributesLanguages_, state_.oDocLanguages, false); });
  LoadStep([&] {
    const AttributeLists lists =
        SplitAttributes(model::Need(state_.oAttributes),
                        model::Need(state_.oActivity).GetAttributesAsCollection(), Language());
    FillAttributeRows(*dtAttributes_, lists.available);
    FillAttributeRows(*dtAttributesSelected_, lists.selected);
  });
}

void ActivityAttributesPage::Shown() {
  // Looks the descriptions up again for the language now shown, leaving the ids and their order
  // alone.
  LoadStep([&] { ChangeAttributesDescriptionLanguage(); });
}

void ActivityAttributesPage::KeepLoaded() { loadedChosen_ = ColumnTexts(*dtAttributesSelected_, 0); }

// The attributes are rewritten only when the user changed the choice, so that an attribute the
// list does not show stays.
void ActivityAttributesPage::Store() {
  const std::vector<std::string> chosen = ColumnTexts(*dtAttributesSelected_, 0);
  // The comparison includes order. With A and B chosen, moving A out and back gives B, A and is
  // stored; with A alone, the same moves give the loaded list again and nothing is written.
  if (chosen != loadedChosen_)
    StoreActivityAttributes(model::Need(state_.oActivity), state_.IsFinal(), chosen);
}

void ActivityAttributesPage::ChangeAttributesDescriptionLanguage() {
  cAttributes& attributes = model::Need(state_.oAttributes);
  for (QTableWidget* grid : {dtAttributes_, dtAttributesSelected_}) {
    std::vector<std::string> descriptions;
    // The texts are gathered in row order from column 0, so each description goes back into the
    // row of its own id.
    for (const std::string& atrId : ColumnTexts(*grid, 0))
      descriptions.push_back(AttributeDescription(attributes, atrId, Language()));
    FillColumn(*grid, 1, descriptions);
  }
}

void ActivityAttributesPage::MoveRow(QTableWidget& pFrom, QTableWidget& pTo) {
  const int row = pFrom.currentRow();
  // currentRow is -1 when the grid has no current cell, as in an empty list.
  if (row < 0 || row >= pFrom.rowCount()) return;
  // Appended before the removal: the id is read from the row, and a failing lookup leaves the row
  // where it was.
  AppendAttribute(pTo, ColumnTexts(pFrom, 0)[row]);
  pFrom.removeRow(row);
}

void ActivityAttributesPage::MoveAll(QTableWidget& pFrom, QTableWidget& pTo) {
  if (pFrom.rowCount() == 0) return;
  // The ids are read as a list before the loop, and the source is emptied once at the end, so no
  // row index shifts while rows are being moved.
  for (const std::string& atrId : ColumnTexts(pFrom, 0)) AppendAttribute(pTo, atrId);
  // Removes the rows but keeps the columns and their headings.
  pFrom.setRowCount(0);
}

void ActivityAttributesPage::AppendAttribute(QTableWidget& pGrid, const std::string& pAtrId) {
  // Looked up before the row is inserted, so a failure here leaves no blank row behind.
  const std::string description = AttributeDescription(model::Need(state_.oAttributes), pAtrId, Language());
  // The old row count is the index of the new last row, which keeps the order of moving as the
  // order that Store writes.
  const int row = pGrid.rowCount();
  pGrid.insertRow(row);
  // The grid takes ownership of the items and deletes them with their row.
  pGrid.setItem(row, 0, new QTableWidgetItem(QString::fromStdString(pAtrId)));
  pGrid.setItem(row, 1, new QTableWidgetItem(QString::fromStdString(description)));
}

std::string ActivityAttributesPage::Language() const { return ShownLanguage(*cmbAttributesLanguages_); }

}  // namespace VireoStudio
