#pragma once

// What the program's tests do in the shipped function library's picker, as an analyst does.
#include <QAbstractItemView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "find_control.h"

namespace pickertest {

// Once the picker has loaded the library (it is enabled again), chooses the rows of the available
// grid whose ids are `pIds` and OK. The picker keeps its window responsive while it loads, so this
// looks again later rather than waiting inside its loading.
inline void PickOnceLoaded(QWidget& pPicker, std::vector<std::string> pIds) {
  if (!pPicker.isEnabled())
    return QTimer::singleShot(50, &pPicker, [picker = &pPicker, pIds] { PickOnceLoaded(*picker, pIds); });
  auto& grid = testkit::FindControl<QTableWidget>(pPicker, "dtFunctions");
  grid.setSelectionMode(QAbstractItemView::MultiSelection);
  grid.clearSelection();
  for (int row = 0; row < grid.rowCount(); ++row)
    if (std::ranges::find(pIds, grid.item(row, 0)->text().toStdString()) != pIds.end()) grid.selectRow(row);
  testkit::FindControl<QPushButton>(pPicker, "cmdAddToSelected").click();
  testkit::FindControl<QPushButton>(pPicker, "cmdOk").click();
}

}  // namespace pickertest
