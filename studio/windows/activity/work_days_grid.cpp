/*
 * Shows the work days as table rows and turns each way of editing a cell into a call of editCell,
 * which takes no arguments and so has to act on the current cell. The constructor creates every
 * item once; SetRow and SetTime then change them, and Row and Rows read the values back out of the
 * cells, which are their only store. PlaceCellButton follows the current cell and the column
 * widths.
 */
#include "work_days_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "pictograms.h"

namespace VireoStudio {

namespace {

constexpr int kRowHeight = 20;
constexpr int kButtonWidth = 18;

QIcon DayPicture() {
  // Static, so the picture is drawn on the first call and shared by all the cells after that.
  static const QIcon picture = Drawn([](QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 11, 10));
    p.fillRect(QRectF(3, 4, 10, 3), QColor(200, 40, 40));
    p.drawLine(QPointF(5, 10), QPointF(11, 10));
  });
  return picture;
}

QIcon TimePicture() {
  static const QIcon picture = Drawn([](QPainter& p) {
    p.setBrush(QColor(250, 250, 225));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9));
  });
  return picture;
}

bool HasCellButton(int pColumn) {
  return pColumn == WorkDaysGrid::kWorkColumn || pColumn == WorkDaysGrid::kStartColumn ||
         pColumn == WorkDaysGrid::kEndColumn;
}

}  // namespace

WorkDaysGrid::WorkDaysGrid(const char* pName, QWidget& pParent, const QRect& pGeometry)
    : QTableWidget(static_cast<int>(kWorkDayOrder.size()), 5, &pParent),
      cellButton_(new QToolButton(viewport())) {
  setObjectName(pName);
  setGeometry(pGeometry);
  setHorizontalHeaderLabels({"WorkDayValue", "Work", "Day", "Start Work Time", "End Work Time"});
  setColumnHidden(kDayColumn, true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setStretchLastSection(true);
  setColumnWidth(kWorkColumn, 50);
  setColumnWidth(kNameColumn, 150);
  setColumnWidth(kStartColumn, 150);
  // Every cell gets an item here, which is why the other methods use item() without a null check.
  for (int row = 0; row < rowCount(); ++row)
    for (int column = 0; column < columnCount(); ++column) {
      auto* cell = new QTableWidgetItem;
      // Neither editable nor user-checkable, so Qt does not toggle the mark itself; it changes
      // when SetRow writes it.
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (column == kWorkColumn) cell->setCheckState(Qt::Unchecked);
      if (column == kNameColumn) cell->setIcon(DayPicture());
      if (column == kStartColumn || column == kEndColumn) cell->setIcon(TimePicture());
      setItem(row, column, cell);
    }
  cellButton_->setObjectName(QString(pName) + "CellButton");
  cellButton_->setText("...");
  cellButton_->hide();
  connect(cellButton_, &QToolButton::clicked, this, [this] {
    if (editCell) editCell();
  });
  connect(this, &QTableWidget::currentCellChanged, this, &WorkDaysGrid::PlaceCellButton);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &WorkDaysGrid::PlaceCellButton);
}

WorkDayRow WorkDaysGrid::Row(int pRow) const {
  // The hidden column holds the day number as text; before SetRow has filled the row it is empty
  // and reads as 0.
  return WorkDayRow{
      item(pRow, kDayColumn)->text().toInt(), item(pRow, kWorkColumn)->checkState() == Qt::Checked,
      item(pRow, kStartColumn)->text().toStdString(), item(pRow, kEndColumn)->text().toStdString()};
}

WorkDayRows WorkDaysGrid::Rows() const {
  WorkDayRows rows;
  for (int row = 0; row < rowCount(); ++row) rows.push_back(Row(row));
  return rows;
}

void WorkDaysGrid::SetRow(int pRow, const WorkDayRow& pValues, const QString& pName) {
  item(pRow, kDayColumn)->setText(QString::number(pValues.day));
  item(pRow, kWorkColumn)->setCheckState(pValues.worked ? Qt::Checked : Qt::Unchecked);
  item(pRow, kNameColumn)->setText(pName);
  SetTime(pRow, kStartColumn, pValues.start);
  SetTime(pRow, kEndColumn, pValues.end);
}

void WorkDaysGrid::SetTime(int pRow, int pColumn, const std::string& pTime) {
  item(pRow, pColumn)->setText(QString::fromStdString(pTime));
}

bool WorkDaysGrid::edit(const QModelIndex& pIndex, EditTrigger pTrigger, QEvent* pEvent) {
  // The clicks of a double click on a mark have each ticked it already.
  if (pTrigger == DoubleClicked && pIndex.column() == kWorkColumn) return false;
  // Double click (2) and edit key (8) make a mask of 10, so a trigger such as any key (16) gives 0
  // and goes to the base class. False is returned because no in-place editor opens.
  if (pIndex.isValid() && (editTriggers() & pTrigger)) {
    if (editCell) editCell();
    return false;
  }
  return QTableWidget::edit(pIndex, pTrigger, pEvent);
}

void WorkDaysGrid::keyPressEvent(QKeyEvent* pEvent) {
  if (pEvent->key() != Qt::Key_Return && pEvent->key() != Qt::Key_Enter)
    return QTableWidget::keyPressEvent(pEvent);
  if (editCell) editCell();
  // Accepted even when editCell is empty, so Enter does not travel on to the dialog and press its
  // default button.
  pEvent->accept();
}

void WorkDaysGrid::mouseReleaseEvent(QMouseEvent* pEvent) {
  // The base class finishes its own handling of the click before the current cell is examined.
  QTableWidget::mouseReleaseEvent(pEvent);
  if (pEvent->button() != Qt::LeftButton || !isEnabled()) return;
  const QModelIndex at = indexAt(pEvent->position().toPoint());
  // The release must land on the current cell, because that is the one editCell edits.
  if (at.isValid() && at.column() == kWorkColumn && at == currentIndex() && editCell) editCell();
}

void WorkDaysGrid::PlaceCellButton() {
  const int row = currentRow();
  const int column = currentColumn();
  // The row is -1 when there is no current cell.
  if (row < 0 || !HasCellButton(column)) return cellButton_->hide();
  const QRect cell = visualRect(model()->index(row, column));
  // QRect::right() is the last pixel inside, hence the + 1: a cell from 50 to 199 puts the
  // 18-pixel button at 182 to 199.
  cellButton_->setGeometry(cell.right() - kButtonWidth + 1, cell.top(), kButtonWidth, cell.height());
  cellButton_->show();
  cellButton_->raise();
}

}  // namespace VireoStudio
