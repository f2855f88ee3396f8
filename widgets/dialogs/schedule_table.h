#pragma once

#include <QIcon>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "rules/schedule_rules.h"

namespace VireoWidgets {

// How a cell of a schedule grid is edited: not at all, or through one of the entry pop-ups.
enum class CellEditor { None, Time, DayMonth, Date };

// The picture a cell shows beside its text.
enum class CellPicture { None, Day, Time };

// The small picture of that kind (none for None).
QIcon SchedulePicture(CellPicture pPicture);

struct ScheduleColumn {
  const char* heading;
  // The design width in twips (15 to a pixel); 0 hides the column.
  int widthTwips;
  CellEditor editor = CellEditor::None;
  CellPicture picture = CellPicture::None;
};

// One grid of the schedule dialog. Its cells hold texts, and a tick column (if it has one)
// holds ticks: ticking a row gives it the whole day, 00:00:00 to 23:59:59, unticking empties its
// times (the two columns after `pFromColumn`). No cell is edited in place: the start of an edit
// on a column with a pop-up editor is refused and asks the dialog to open the editor
// (`openEditor`), which places the pop-up under the cell. Enter asks for the editor of the
// current cell too (in a grid with ticks only on a ticked row); Insert and Delete ask for a new
// row and for deleting the selected one.
class ScheduleTable : public QTableWidget {
 public:
  ScheduleTable(const char* pName, QWidget* pParent, std::vector<ScheduleColumn> pColumns,
                int pTickColumn = -1, int pFromColumn = -1);

  // The cells, row by row; a tick reads "1" or "0".
  ScheduleGrid Rows() const;
  // Replaces every row; no tick handling runs.
  void SetRows(const ScheduleGrid& pRows);
  // Appends a row; answers its number.
  int AddRow(const ScheduleRow& pRow);
  // The first selected row, -1 when none is.
  int FirstSelectedRow() const;
  bool HasEditor(int pColumn) const { return pColumn >= 0 && columns_[pColumn].editor != CellEditor::None; }

  // Edits the current cell through its column's pop-up, placed with its top-left corner at the
  // cell's bottom-left corner on the screen and owned by the grid's window; the cell takes the
  // value unless the pop-up was cancelled. A column without an editor opens nothing.
  void EditCurrentCell();
  // The bottom-left corner of a cell in screen coordinates.
  QPoint CellBottomLeft(int pRow, int pColumn) const;

  std::function<void()> openEditor;
  std::function<void()> insertPressed;
  std::function<void()> deletePressed;

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetCell(int pRow, int pColumn, const std::string& pText);
  std::string Cell(int pRow, int pColumn) const;
  void TickChanged(QTableWidgetItem* pItem);
  void EditTime(int pRow, int pColumn);
  void EditDayMonth(int pRow, int pColumn);
  void EditDate(int pRow, int pColumn);
  // Shows `pPopup` modally at the cell's bottom-left corner.
  void ShowUnder(QDialog& pPopup, int pRow, int pColumn);

  std::vector<ScheduleColumn> columns_;
  int tickColumn_;
  int fromColumn_;
};

}  // namespace VireoWidgets
