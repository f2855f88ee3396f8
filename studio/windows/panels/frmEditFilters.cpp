/*
 * Edits the filters held in an XML node through a grid, passing each changed cell, added row and
 * confirmed deletion to `filters_` at once. Rows travel as FilterRow values: AppendRow puts one
 * into the grid and GridRow reads it back, with the filter id in the first column tying the two
 * sides together. `bLoading_` marks changes the code itself makes to the grid, so that they are
 * not written back as edits. OK therefore has nothing left to store and only validates the rows.
 */
#include "frmEditFilters.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <array>
#include <utility>

#include "cAttributes.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "node_wrapper.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// The name the editor's routines give in their error locations.
constexpr const char* kLocationName = "frmFilters";

// This order is shared by kHeadings, kWidths, the delegate's `choices_`, the text list in
// AppendRow and the cells in GridRow, so a new column has to be added to them all. The last name
// is the count, 4.
enum FilterColumn { kFilterId, kAtrId, kEvalType, kValue, kFilterColumns };

constexpr std::array<const char*, kFilterColumns> kHeadings = {"FilterId", "Attribute ID", "Eval Type",
                                                               "Value"};
constexpr std::array<int, kFilterColumns> kWidths = {60, 170, 80, 150};

QString Q(const std::string& pText) { return QString::fromStdString(pText); }

template <class Texts>
QStringList Choices(const Texts& pTexts) {
  QStringList choices;
  // The conversion lets one template take lists of std::string as well as of other text types that
  // a std::string can be built from.
  for (const auto& text : pTexts) choices << Q(std::string(text));
  return choices;
}

// An error leaving `body` is reported with the editor's location of `pRoutine`; false then.
template <class Body>
bool Handle(const QWidget& pDialog, const char* pRoutine, Body&& pBody) {
  return dialogs::Reporting(dialogs::Location(kLocationName, pRoutine), pDialog.windowTitle().toStdString(),
                            true, std::forward<Body>(pBody));
}

// An error leaving `body` goes on to the caller with the editor's location of `pRoutine`.
template <class Body>
decltype(auto) Raise(const char* pRoutine, Body&& pBody) {
  // decltype(auto) hands on whatever the body returns, which is how ValidateData gets its bool
  // through here.
  return dialogs::Raising(dialogs::Location(kLocationName, pRoutine), std::forward<Body>(pBody));
}

// The cell editors of the filters grid: the attribute and the operator are chosen from their
// lists; the value is chosen from the built-in names or typed as a literal.
class FilterCellEditors : public QStyledItemDelegate {
 public:
  // One list per column: the id has none because its cells cannot be edited, the attributes stay
  // empty until FillAttributes sets them, and the operators and values are fixed.
  explicit FilterCellEditors(QObject* pParent)
      : QStyledItemDelegate(pParent),
        choices_{QStringList(), QStringList(), Choices(kFilterEvalTypes), Choices(KorvanAttributeChoices())} {
  }

  void SetChoices(int pColumn, QStringList pChoices) { choices_[size_t(pColumn)] = std::move(pChoices); }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* list = new QComboBox(parent);
    list->setObjectName("cmbFilterCell");
    // Only the value column accepts free text. The two methods below read this flag to tell the
    // open list from the closed ones.
    list->setEditable(index.column() == kValue);
    list->addItems(choices_[size_t(index.column())]);
    return list;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto& list = static_cast<QComboBox&>(*editor);
    if (list.isEditable())
      list.setCurrentText(index.data().toString());
    else
      list.setCurrentIndex(list.findText(index.data().toString()));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const auto& list = static_cast<const QComboBox&>(*editor);
    // A closed list with nothing selected writes nothing. Opening and leaving a cell whose
    // operator is not in the list thus keeps the stored operator, where writing the empty
    // selection would erase it.
    if (list.isEditable() || list.currentIndex() >= 0) model->setData(index, list.currentText());
  }

 private:
  std::array<QStringList, kFilterColumns> choices_;
};

}  // namespace

frmEditFilters::frmEditFilters(xml::Node pFilters, std::shared_ptr<cAttributes> pAttributes, QWidget* pParent)
    : FrameDialog("frmEditFilters", "Filters", QSize(520, 290),
                  Options{.captionEdge = General::Edge::RaisedInner}, pParent),
      oFilters_(std::move(pFilters)),
      oAttributes_(std::move(pAttributes)) {
  BuildControls();
  Connect();
  Form_Load();
}

frmEditFilters::~frmEditFilters() = default;

void frmEditFilters::BuildControls() {
  panelButtons_ = MakeControl<QFrame>("panelButtons", *this, QRect(2, 21, 516, 25));
  panelButtons_->setAutoFillBackground(true);
  cmdNew_ = dialogs::MakeToolButton("cmdNew", *panelButtons_, QRect(2, 1, 22, 22),
                                    style()->standardIcon(QStyle::SP_FileIcon));
  cmdDelete_ = dialogs::MakeToolButton("cmdDelete", *panelButtons_, QRect(26, 1, 22, 22),
                                       style()->standardIcon(QStyle::SP_TrashIcon));
  panelFilter_ = MakeControl<QFrame>("panelFilter", *this, QRect(2, 48, 516, 206));
  panelFilter_->setFrameShape(QFrame::StyledPanel);
  panelFilter_->setAutoFillBackground(true);
  lblFilters_ = MakeControl<QLabel>("lblFilters", *panelFilter_, QRect(6, 2, 504, 19));
  lblFilters_->setText("Filters");
  dtFilters_ = MakeControl<QTableWidget>("dtFilters", *panelFilter_, QRect(6, 21, 504, 179));
  dtFilters_->setColumnCount(kFilterColumns);
  for (int column = 0; column < kFilterColumns; ++column) {
    dtFilters_->setHorizontalHeaderItem(column, new QTableWidgetItem(kHeadings[size_t(column)]));
    dtFilters_->setColumnWidth(column, kWidths[size_t(column)]);
  }
  // The widths add up to 460 of the grid's 504 pixels, and the Value column takes what is left.
  dtFilters_->horizontalHeader()->setStretchLastSection(true);
  dtFilters_->verticalHeader()->hide();
  dtFilters_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dtFilters_->setSelectionMode(QAbstractItemView::SingleSelection);
  dtFilters_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  // setItemDelegate does not take ownership; the table is given as the parent so that it deletes
  // the delegate.
  dtFilters_->setItemDelegate(new FilterCellEditors(dtFilters_));
  dtFilters_->installEventFilter(this);
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(336, 258, 88, 27));
  cmdOk_->setText("&Ok");
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(428, 258, 88, 27));
  cmdCancel_->setText("&Cancel");
}

void frmEditFilters::Connect() {
  connect(cmdNew_, &QToolButton::clicked, this,
          [this] { Handle(*this, "cmdNew_Click", [&] { NewFilter(); }); });
  connect(cmdDelete_, &QToolButton::clicked, this,
          [this] { Handle(*this, "cmdDelete_Click", [&] { DeleteFilter(); }); });
  connect(dtFilters_, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* item) {
    // Setting items and their flags signals itemChanged too. Without this test AppendRow would
    // send rows to ChangeRow while their later cells are still missing. A row of -1 means the item
    // is not in the table.
    if (bLoading_ || item->row() < 0) return;
    Handle(*this, "dtFilters_Change", [&] { ChangeRow(item->row()); });
  });
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &frmEditFilters::reject);
}

bool frmEditFilters::eventFilter(QObject* watched, QEvent* event) {
  if (watched != dtFilters_ || event->type() != QEvent::KeyPress)
    return FrameDialog::eventFilter(watched, event);
  const int key = static_cast<const QKeyEvent&>(*event).key();
  // Returning true consumes the key, also after a reported error, so the table does not act on it
  // as well. Other keys go on to the table, whose edit triggers may open a cell editor.
  if (key == Qt::Key_Insert) {
    Handle(*this, "dtFilters_KeyDown", [&] { NewFilter(); });
    return true;
  }
  if (key == Qt::Key_Delete) {
    Handle(*this, "dtFilters_KeyDown", [&] { DeleteFilter(); });
    return true;
  }
  return false;
}

void frmEditFilters::LoadData() {
  const QScopedValueRollback busy(bLoading_, true);
  // Each step is reported on its own and the next one still runs. If `filters_` could not be made,
  // FillFilters raises an error instead of dereferencing null.
  Handle(*this, "Form_Load", [&] { filters_ = std::make_unique<FiltersEditing>(model::Need(oFilters_)); });
  Handle(*this, "Form_Load", [&] { FillAttributes(); });
  Handle(*this, "Form_Load", [&] { FillFilters(); });
}

void frmEditFilters::FillAttributes() {
  Raise("FillAttributes", [&] {
    const std::vector<std::string> ids = FilterAttributeChoices(model::Need(oAttributes_));
    // The cast holds because BuildControls installs this very delegate class; replacing the
    // delegate means changing this line too. The list is read whenever a cell editor opens, so it
    // can be set at any time before that.
    static_cast<FilterCellEditors&>(*dtFilters_->itemDelegate()).SetChoices(kAtrId, Choices(ids));
  });
}

void frmEditFilters::FillFilters() {
  Raise("FillFilters", [&] {
    if (!filters_) com::Raise(com::kObjectNotSet);
    // The rollback restores the former value, so when LoadData calls this the flag remains true
    // afterwards. Emptying the table first keeps a repeated fill from doubling the rows.
    const QScopedValueRollback busy(bLoading_, true);
    dtFilters_->setRowCount(0);
    for (const FilterRow& row : filters_->Rows()) AppendRow(row);
  });
}

void frmEditFilters::AppendRow(const FilterRow& pRow) {
  const int row = dtFilters_->rowCount();
  dtFilters_->insertRow(row);
  int column = 0;
  for (const std::string* text : {&pRow.filterId, &pRow.atrId, &pRow.evalType, &pRow.value})
    dtFilters_->setItem(row, column++, new QTableWidgetItem(Q(*text)));
  QTableWidgetItem& id = *dtFilters_->item(row, kFilterId);
  // The id tells `filters_` which filter a row stands for, so the user must not be able to change
  // it.
  id.setFlags(id.flags() & ~Qt::ItemIsEditable);
}

FilterRow frmEditFilters::GridRow(int pRow) const {
  const auto cell = [&](int column) {
    const QTableWidgetItem* item = dtFilters_->item(pRow, column);
    // A cell without an item reads as empty text.
    return item ? item->text().toStdString() : std::string();
  };
  return {cell(kFilterId), cell(kAtrId), cell(kEvalType), cell(kValue)};
}

void frmEditFilters::NewFilter() {
  Raise("NewFilter", [&] {
    if (!filters_) com::Raise(com::kObjectNotSet);
    // The filter is created first and its id taken from there, so the new row refers to a filter
    // that already exists.
    const int32_t id = filters_->NewFilter();
    {
      const QScopedValueRollback busy(bLoading_, true);
      // Only the id is given, so a new filter with id 5 appears as "5" followed by three empty
      // cells.
      AppendRow({com::ToText(id)});
    }
    // The cursor goes to the attribute, the first cell of the row that can be edited.
    dtFilters_->setCurrentCell(dtFilters_->rowCount() - 1, kAtrId);
  });
}

void frmEditFilters::DeleteFilter() {
  Raise("DeleteFilter", [&] {
    const int row = dtFilters_->currentRow();
    // With no current row the number is -1, and nothing is asked or deleted.
    if (row < 0) return;
    ui::UiServices* services = dialogs::CurrentUiServices();
    if (!services) com::Raise(com::kObjectNotSet);
    const std::string question = msgConfirmDelete_ + "  " + FilterText(GridRow(row)) + " ?";
    // Any answer other than Yes keeps the filter.
    if (services->Ask(windowTitle().toStdString(), question, ui::Buttons::YesNo, ui::Answer::No) !=
        ui::Answer::Yes)
      return;
    if (!filters_) com::Raise(com::kObjectNotSet);
    // The id is read while the row still exists, and the row goes last: if the deletion throws, it
    // stays on show.
    filters_->DeleteFilter(GridRow(row).filterId);
    const QScopedValueRollback busy(bLoading_, true);
    dtFilters_->removeRow(row);
  });
}

void frmEditFilters::ChangeRow(int pRow) {
  if (!filters_) com::Raise(com::kObjectNotSet);
  // The whole row is sent whichever cell changed, with its id saying which filter it is.
  filters_->ChangeFilter(GridRow(pRow));
}

bool frmEditFilters::ValidateData() {
  return Raise("ValidateData", [&] {
    std::vector<FilterRow> rows;
    for (int row = 0; row < dtFilters_->rowCount(); ++row) rows.push_back(GridRow(row));
    // The result is empty when the rows pass; otherwise it is a message key, which Message turns
    // into the text shown.
    const std::optional<std::string> refusal = ValidateFilterRows(rows);
    if (!refusal) return true;
    dialogs::InformRefusal(*this, Message(*refusal), *dtFilters_);
    return false;
  });
}

const std::string& frmEditFilters::Message(const std::string& pKey) const {
  // Every key but "msgDuplicateValues" gets the text for incomplete data, so a new kind of refusal
  // needs a case of its own here.
  return pKey == "msgDuplicateValues" ? msgDuplicateValues_ : msgIncompleteData_;
}

// Every change is already in oFilters; OK only checks the rows. An error on the way ends the
// edit as cancelled, without the closing fade, so that the opener writes nothing back.
bool frmEditFilters::CheckAndWrite() {
  bool valid = false;
  // Handle's result tells whether an error occurred, `valid` whether the rows passed. Refused rows
  // return false here and the dialog stays open; only an error goes on to the lines below.
  if (Handle(*this, "cmdOk_Click", [&] { valid = ValidateData(); })) return valid;
  QDialog::done(QDialog::Rejected);
  return false;
}

// The names repeat the object names given in BuildControls, so renaming a control means changing
// both. The Message entries carry the address of the member that DeleteFilter or Message reads.
std::vector<TextItem> frmEditFilters::TextItems() {
  return {{TextKind::Text, "cmdOk"},
          {TextKind::Text, "cmdCancel"},
          {TextKind::Text, "lblFilters"},
          {TextKind::ToolTip, "cmdNew"},
          {TextKind::ToolTip, "cmdDelete"},
          {TextKind::Message, "msgConfirmDelete", &msgConfirmDelete_},
          {TextKind::Message, "msgDuplicateValues", &msgDuplicateValues_},
          {TextKind::Message, "msgIncompleteData", &msgIncompleteData_},
          {TextKind::Headings, "dtFilters", nullptr, 1}};
}

// A control may be listed under several colours: cmdOk has both a Font and a Button entry.
std::vector<ColourItem> frmEditFilters::ColourItems() {
  return {{SkinColour::Font, "cmdOk"},           {SkinColour::Font, "cmdCancel"},
          {SkinColour::Font, "lblFilters"},      {SkinColour::Font, "dtFilters"},
          {SkinColour::Toolbar, "cmdNew"},       {SkinColour::Toolbar, "cmdDelete"},
          {SkinColour::Toolbar, "panelButtons"}, {SkinColour::Tab, "lblFilters"},
          {SkinColour::Tab, "panelFilter"},      {SkinColour::Tab, "dtFilters"},
          {SkinColour::Button, "cmdOk"},         {SkinColour::Button, "cmdCancel"}};
}

}  // namespace VireoStudio
