#pragma once

#include <QTableWidget>
#include <functional>

#include "due_editing.h"

class QToolButton;

namespace VireoStudio {

// The work-day grid of the activity editor: seven rows of five columns (the day number, hidden;
// the worked mark; the day's name; the start and the end of the work time). No cell is edited in
// place: an attempt to edit one, Enter, and the button shown on the current cell of the mark and
// time columns all ask `editCell` to edit the current cell instead. A click on a day's mark asks
// it too, so the mark ticks on a click like any tick box; a double click there is two clicks.
class WorkDaysGrid : public QTableWidget {
 public:
  static constexpr int kDayColumn = 0;
  static constexpr int kWorkColumn = 1;
  static constexpr int kNameColumn = 2;
  static constexpr int kStartColumn = 3;
  static constexpr int kEndColumn = 4;

  WorkDaysGrid(const char* pName, QWidget& pParent, const QRect& pGeometry);

  WorkDayRow Row(int pRow) const;
  WorkDayRows Rows() const;
  // Writes the row's day number, mark and times; the day's name is `pName`.
  void SetRow(int pRow, const WorkDayRow& pValues, const QString& pName);
  // The text of a time cell.
  void SetTime(int pRow, int pColumn, const std::string& pTime);

  std::function<void()> editCell;

 protected:
  bool edit(const QModelIndex& pIndex, EditTrigger pTrigger, QEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;

 private:
  // Puts the cell button at the right end of the current cell of a column that has one.
  void PlaceCellButton();

  QToolButton* cellButton_ = nullptr;
};

}  // namespace VireoStudio
