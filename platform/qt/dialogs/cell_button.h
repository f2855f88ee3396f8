#pragma once

#include <functional>

class QTableWidget;
class QToolButton;

namespace dialogs {

// Puts a "..." button named `pName` at the right end of a grid cell, over which the cell's text
// still shows. A click makes the cell current where it stands at that moment (rows above it may
// have gone since) and then runs `pClicked`.
QToolButton& AddCellButton(QTableWidget& pGrid, int pRow, int pColumn, const char* pName,
                           std::function<void()> pClicked);

}  // namespace dialogs
