/*
 * Fills a table from rows of texts, reads it back, and turns double-clicks and keys into requests
 * to its owner or pop-ups under the current cell. The column descriptions given at construction
 * decide width, picture and editor. Editing takes two steps: the start of an edit calls the
 * openEditor callback, and EditCurrentCell, called from outside, picks the pop-up for the column.
 * Texts pass through Cell and SetCell, which translate the tick column to and from "1" and "0".
 * Signals are blocked while rows are filled, so that TickChanged reacts to ticks changed
 * afterwards and not to loaded ones.
 */
#include "schedule_table.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTime>
#include <optional>
#include <utility>

#include "com/convert.h"
#include "frame_errors.h"
#include "popups/frmEntryDate.h"
#include "popups/frmEntryDayMonth.h"
#include "popups/frmEntryTime.h"

namespace VireoWidgets {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kRowHeight = 17;
constexpr int kHeadingHeight = 20;

// The day serial's date (1899-12-30 is day 0).
const QDate kDayZero(1899, 12, 30);

QString Q(const std::string& pText) { return QString::fromStdString(pText); }

}  // namespace

// The two small pictures of the grid cells: a calendar leaf for days, a clock for times.
QIcon SchedulePicture(CellPicture pPicture) {
  // Both pictures are drawn once, on the first call of either kind, and later calls hand out the
  // same icons. QPixmap needs a QGuiApplication, so the first call must come after the application
  // object exists.
  static const QIcon day = [] {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 3, 11, 11);
    painter.fillRect(3, 4, 10, 3, QColor(192, 0, 0));
    painter.drawLine(5, 9, 10, 9);
    painter.drawLine(5, 11, 10, 11);
    return QIcon(pixmap);
  }();
  static const QIcon time = [] {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(QColor(255, 255, 224));
    painter.drawEllipse(2, 2, 12, 12);
    painter.drawLine(8, 8, 8, 4);
    painter.drawLine(8, 8, 11, 8);
    return QIcon(pixmap);
  }();
  switch (pPicture) {
    case CellPicture::Day:
      return day;
    case CellPicture::Time:
      return time;
    case CellPicture::None:
      break;
  }
  return {};
}

// The base class is initialised first, so the column count is read before the vector is moved into
// columns_.
ScheduleTable::ScheduleTable(const char* pName, QWidget* pParent, std::vector<ScheduleColumn> pColumns,
                             int pTickColumn, int pFromColumn)
    : QTableWidget(0, static_cast<int>(pColumns.size()), pParent),
      columns_(std::move(pColumns)),
      tickColumn_(pTickColumn),
      fromColumn_(pFromColumn) {
  setObjectName(pName);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  verticalHeader()->hide();
  // The minimum is set first because a smaller default size is raised to it, and a style's own
  // minimum may exceed 17 pixels.
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setFixedHeight(kHeadingHeight);
  for (int c = 0; c < columnCount(); ++c) {
    setHorizontalHeaderItem(c, new QTableWidgetItem(columns_[c].heading));
    // Integer division drops the remainder: 1500 and 1510 twips both give 100 pixels.
    setColumnWidth(c, columns_[c].widthTwips / kTwipsPerPixel);
    setColumnHidden(c, columns_[c].widthTwips == 0);
  }
  connect(this, &QTableWidget::itemChanged, this, &ScheduleTable::TickChanged);
}

ScheduleGrid ScheduleTable::Rows() const {
  ScheduleGrid rows(rowCount());
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) rows[r].push_back(Cell(r, c));
  return rows;
}

void ScheduleTable::SetRows(const ScheduleGrid& pRows) {
  const QSignalBlocker quiet(this);
  setRowCount(0);
  for (const ScheduleRow& row : pRows) AddRow(row);
}

int ScheduleTable::AddRow(const ScheduleRow& pRow) {
  // A tick set here must not reach TickChanged, which would replace the times the row brings. When
  // SetRows is the caller, signals stay blocked afterwards, since a blocker restores the state it
  // found.
  const QSignalBlocker quiet(this);
  const int row = rowCount();
  insertRow(row);
  for (int c = 0; c < columnCount(); ++c) {
    auto* item = new QTableWidgetItem(SchedulePicture(columns_[c].picture), {});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                   (c == tickColumn_ ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
    setItem(row, c, item);
    // SetCell looks the item up in the table, so setItem must come first. Columns beyond the end
    // of a short row get an empty text, which leaves a tick unchecked.
    SetCell(row, c, c < static_cast<int>(pRow.size()) ? pRow[c] : std::string());
  }
  return row;
}

// Whole rows are selected, so the item in column 0 answers for its row.
int ScheduleTable::FirstSelectedRow() const {
  for (int r = 0; r < rowCount(); ++r)
    if (item(r, 0) && item(r, 0)->isSelected()) return r;
  return -1;
}

void ScheduleTable::SetCell(int pRow, int pColumn, const std::string& pText) {
  QTableWidgetItem* cell = item(pRow, pColumn);
  if (pColumn == tickColumn_)
    cell->setCheckState(pText == "1" ? Qt::Checked : Qt::Unchecked);
  else
    cell->setText(Q(pText));
}

std::string ScheduleTable::Cell(int pRow, int pColumn) const {
  const QTableWidgetItem* cell = item(pRow, pColumn);
  if (!cell) return {};
  if (pColumn == tickColumn_) return cell->checkState() == Qt::Checked ? "1" : "0";
  return cell->text().toStdString();
}

// Reads the row as texts, lets SetTick rework them for the new tick, then writes back the column
// at fromColumn_ and the one after it, so both must exist. A change in another column, or a grid
// without a from column, is passed over.
void ScheduleTable::TickChanged(QTableWidgetItem* pItem) {
  if (pItem->column() != tickColumn_ || fromColumn_ < 0) return;
  const int row = pItem->row();
  ScheduleRow cells = Rows()[row];
  SetTick(cells, tickColumn_, fromColumn_, cells[tickColumn_] == "1");
  const QSignalBlocker quiet(this);
  SetCell(row, fromColumn_, cells[fromColumn_]);
  SetCell(row, fromColumn_ + 1, cells[fromColumn_ + 1]);
}

bool ScheduleTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // The base class also calls this for clicks that are no edit trigger, so the trigger is tested
  // before the owner is asked.
  if (index.isValid() && HasEditor(index.column()) && (editTriggers() & trigger)) {
    if (openEditor) openEditor();
    return false;
  }
  // The items lack the editable flag, so no in-place editor opens, yet the call is needed: the
  // base class hands the mouse event to the delegate, which toggles the tick box.
  return QTableWidget::edit(index, trigger, event);
}

void ScheduleTable::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const int row = currentRow();
      const bool ticked = tickColumn_ < 0 || (row >= 0 && Cell(row, tickColumn_) == "1");
      if (HasEditor(currentColumn()) && ticked && openEditor) openEditor();
      // An accepted key does not travel on to the parent dialog, where Enter could press the
      // default button.
      return event->accept();
    }
    case Qt::Key_Insert:
      if (insertPressed) insertPressed();
      return event->accept();
    case Qt::Key_Delete:
      if (deletePressed) deletePressed();
      return event->accept();
    default:
      QTableWidget::keyPressEvent(event);
  }
}

QPoint ScheduleTable::CellBottomLeft(int pRow, int pColumn) const {
  const QRect cell = visualRect(model()->index(pRow, pColumn));
  // visualRect answers in viewport coordinates, so the viewport does the mapping. QRect::bottom()
  // would lie one pixel higher: with top 34 and height 17 the result is 51, not 50.
  return viewport()->mapToGlobal(QPoint(cell.left(), cell.top() + cell.height()));
}

void ScheduleTable::EditCurrentCell() {
  const int row = currentRow();
  const int column = currentColumn();
  if (row < 0 || column < 0) return;
  switch (columns_[column].editor) {
    case CellEditor::Time:
      return EditTime(row, column);
    case CellEditor::DayMonth:
      return EditDayMonth(row, column);
    case CellEditor::Date:
      return EditDate(row, column);
    case CellEditor::None:
      return;
  }
}

void ScheduleTable::ShowUnder(QDialog& pPopup, int pRow, int pColumn) {
  pPopup.move(CellBottomLeft(pRow, pColumn));
  pPopup.exec();
}

void ScheduleTable::EditTime(int pRow, int pColumn) {
  dialogs::Raising(dialogs::Location(window()->objectName().toStdString(), "EditTime"), [&] {
    frmEntryTime popup(window());
    const std::string text = Cell(pRow, pColumn);
    popup.SetEntryValue(com::Trim(text).empty() ? QTime::currentTime().toString("HH:mm:ss").toStdString()
                                                : text);
    ShowUnder(popup, pRow, pColumn);
    if (popup.Cancelado()) return;
    // An entry that cannot be read as a time leaves the cell as it was.
    if (const std::optional<com::TimeOfDay> time = com::ToTimeOfDay(popup.EntryValue()))
      SetCell(pRow, pColumn, com::TimeText(*time));
  });
}

void ScheduleTable::EditDayMonth(int pRow, int pColumn) {
  dialogs::Raising(dialogs::Location(window()->objectName().toStdString(), "EditDayMonth"), [&] {
    frmEntryDayMonth popup(window());
    popup.SetEntryValue(Cell(pRow, pColumn));
    ShowUnder(popup, pRow, pColumn);
    if (!popup.Cancelado()) SetCell(pRow, pColumn, popup.EntryValue());
  });
}

void ScheduleTable::EditDate(int pRow, int pColumn) {
  dialogs::Raising(dialogs::Location(window()->objectName().toStdString(), "EditDate"), [&] {
    const std::string text = Cell(pRow, pColumn);
    // The stored number counts days from kDayZero: 2 shows 1900-01-01, and daysTo turns that day
    // back into 2. A blank cell starts at today.
    const QDate shown = com::Trim(text).empty() ? QDate::currentDate()
                                                : kDayZero.addDays(static_cast<qint64>(StoredDate(text)));
    frmEntryDate popup(window());
    popup.MonthView().setSelectedDate(shown);
    ShowUnder(popup, pRow, pColumn);
    if (!popup.Cancelado())
      SetCell(pRow, pColumn, ShownDate(kDayZero.daysTo(popup.MonthView().selectedDate())));
  });
}

}  // namespace VireoWidgets
