/*
 * Holds a set of conditions as table cells: ShowRows builds the cells from ConditionRow values,
 * the delegate edits them in place, and Rows reads them back, so between the two calls the cells
 * are the working data. The lists set through SetValueList feed the drop-down editors when one
 * opens. Typing is filtered in two places, by the grid while a cell is merely current and by the
 * delegate's event filter while an editor is open.
 */
#include "condition_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace VireoStudio {

namespace {

constexpr int kRowHeight = 17;

struct Column {
  const char* heading;
  int width;
};

constexpr Column kColumns[kConditionColumns] = {
    {"Logic Operator", 98}, {"Attribute Id", 138}, {"Eval Type", 80}, {"Value", 116}, {"Eval Numeric", 40}};

QString Q(const std::string& text) { return QString::fromStdString(text); }

bool IsList(int column) { return column == kLogicOperator || column == kAttributeId || column == kEvalType; }

// Edits the cells: a drop-down list of the column's values, or a text box for the value that
// drops a typed double quote.
class CellEditors : public QStyledItemDelegate {
 public:
  // The grid is the parent as well as the source of the lists, and it has to be: a view does not
  // own the delegate it is given, so the parent is what deletes it.
  explicit CellEditors(ConditionGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (!IsList(index.column())) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    // The list is copied when the editor opens, so a later SetValueList shows in the next editor,
    // not in one already open.
    list->addItems(grid_.ValueList(index.column()));
    return list;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    // A cell text that is not in the list makes findText return -1, which leaves the box with
    // nothing chosen. setModelData then writes nothing, so opening and closing the editor keeps
    // the old text.
    if (auto* list = qobject_cast<QComboBox*>(editor))
      return list->setCurrentIndex(list->findText(index.data().toString()));
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    auto* list = qobject_cast<QComboBox*>(editor);
    if (!list) return QStyledItemDelegate::setModelData(editor, model, index);
    if (list->currentIndex() >= 0) model->setData(index, list->currentText());
  }

 protected:
  // While an editor has the focus its key presses come through here first; returning true ends the
  // event before the editor sees it.
  bool eventFilter(QObject* editor, QEvent* event) override {
    if (TypesDoubleQuote(*event)) return true;
    return QStyledItemDelegate::eventFilter(editor, event);
  }

 private:
  ConditionGrid& grid_;
};

}  // namespace

// Tests the text the key produces, not the key code, so it holds for any keyboard layout. The type
// test has to come first, since the cast is valid only for a key event.
bool TypesDoubleQuote(const QEvent& pEvent) {
  return pEvent.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(pEvent).text().contains('"');
}

ConditionGrid::ConditionGrid(const char* pName, QWidget* pParent)
    : QTableWidget(0, kConditionColumns, pParent) {
  setObjectName(pName);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setItemDelegate(new CellEditors(*this));
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setHighlightSections(false);
  for (int c = 0; c < kConditionColumns; ++c) {
    setHorizontalHeaderItem(c, new QTableWidgetItem(kColumns[c].heading));
    setColumnWidth(c, kColumns[c].width);
  }
  // These two lists are fixed. The attribute column starts with an empty list and offers nothing
  // until SetValueList is called for it.
  SetValueList(kLogicOperator, ConditionWizard::kLogicOperators);
  SetValueList(kEvalType, ConditionWizard::kEvalTypes);
}

std::vector<ConditionRow> ConditionGrid::Rows() const {
  std::vector<ConditionRow> rows;
  for (int r = 0; r < rowCount(); ++r) {
    // A cell without an item reads as empty text, and below a missing tick reads as not numeric.
    const auto text = [&](int c) { return item(r, c) ? item(r, c)->text().toStdString() : std::string(); };
    rows.push_back({text(kLogicOperator), text(kAttributeId), text(kEvalType), text(kValue),
                    item(r, kEvalNumeric) && item(r, kEvalNumeric)->checkState() == Qt::Checked});
  }
  return rows;
}

void ConditionGrid::ShowRows(const std::vector<ConditionRow>& pRows) {
  setRowCount(int(pRows.size()));
  for (int r = 0; r < rowCount(); ++r) {
    const ConditionRow& row = pRows[size_t(r)];
    int c = 0;
    // The column number counts up from 0 along this list, so its order has to match the column
    // constants by which Rows reads the cells back.
    for (const std::string* text : {&row.logicOperator, &row.attributeId, &row.evalType, &row.value})
      setItem(r, c++, new QTableWidgetItem(Q(*text)));
    auto* tick = new QTableWidgetItem;
    // The flags leave out ItemIsEditable, so the cell can be ticked but never opens a text editor.
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    tick->setCheckState(row.numeric ? Qt::Checked : Qt::Unchecked);
    if (tickBack_) tick->setBackground(*tickBack_);
    setItem(r, kEvalNumeric, tick);
  }
}

void ConditionGrid::SetValueList(int pColumn, const std::string& pList) {
  // Splitting an empty text would give a list with one empty entry, hence the separate case.
  // "A\tB" gives the two entries "A" and "B".
  lists_[size_t(pColumn)] = pList.empty() ? QStringList() : Q(pList).split('\t');
}

int ConditionGrid::FirstSelectedRow() const {
  for (int r = 0; r < rowCount(); ++r)
    if (item(r, 0) && item(r, 0)->isSelected()) return r;
  return -1;
}

void ConditionGrid::SetTickBack(std::optional<QColor> pColour) {
  // Kept as well as applied, because ShowRows makes new tick cells and has to colour them again.
  tickBack_ = pColour;
  for (int r = 0; r < rowCount(); ++r)
    if (QTableWidgetItem* tick = item(r, kEvalNumeric))
      tick->setBackground(pColour ? QBrush(*pColour) : QBrush());
}

bool ConditionGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (index.isValid() && !ConditionWizard::CanEdit(index.row(), index.column())) return false;
  return QTableWidget::edit(index, trigger, event);
}

void ConditionGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Insert:
      if (insertPressed) insertPressed();
      return event->accept();
    case Qt::Key_Delete:
      if (deletePressed) deletePressed();
      return event->accept();
    default:
      // AnyKeyPressed would otherwise let the quote start an edit of the current cell.
      if (TypesDoubleQuote(*event)) return event->accept();
      QTableWidget::keyPressEvent(event);
  }
}

}  // namespace VireoStudio
