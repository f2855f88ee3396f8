/*
 * Wraps a tool button in a holder widget, hands the holder to the grid as a cell widget, and uses
 * that holder's address to find the cell again on a click.
 */
#include "cell_button.h"

#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>
#include <utility>

namespace dialogs {

QToolButton& AddCellButton(QTableWidget& pGrid, int pRow, int pColumn, const char* pName,
                           std::function<void()> pClicked) {
  auto* holder = new QWidget;
  auto* button = new QToolButton(holder);
  button->setObjectName(pName);
  button->setText("...");
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch();
  layout->addWidget(button);
  pGrid.setCellWidget(pRow, pColumn, holder);
  QTableWidget* grid = &pGrid;
  QObject::connect(button, &QToolButton::clicked, button,
                   [grid, holder, pColumn, clicked = std::move(pClicked)] {
                     // A captured row would go stale: a button added at row 5 is found at row 3
                     // once two rows above it are removed.
                     for (int row = 0; row < grid->rowCount(); ++row)
                       if (grid->cellWidget(row, pColumn) == holder) grid->setCurrentCell(row, pColumn);
                     clicked();
                   });
  return *button;
}

}  // namespace dialogs
