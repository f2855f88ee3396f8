#pragma once

#include <QColor>
#include <QStringList>
#include <QTableWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "condition_wizard.h"

namespace VireoStudio {

// The grid of the condition wizard: one row per condition, with drop-down lists for the logic
// operator, the attribute and the comparison, a free-text value and a tick for a numeric
// comparison. The first row's logic operator cannot be edited. A double quote typed into the
// grid is dropped before it reaches a cell; a pasted one stays (the script writes it safely).
// Insert and Delete ask the dialog for a new row and for deleting the selected one.
class ConditionGrid : public QTableWidget {
 public:
  ConditionGrid(const char* pName, QWidget* pParent);

  // The rows as the cells hold them.
  std::vector<ConditionRow> Rows() const;
  // Replaces every row.
  void ShowRows(const std::vector<ConditionRow>& pRows);
  // The values of a drop-down column, given as one text with the values separated by tabs.
  void SetValueList(int pColumn, const std::string& pList);
  QStringList ValueList(int pColumn) const { return lists_[size_t(pColumn)]; }
  // The first selected row, -1 when none is.
  int FirstSelectedRow() const;
  // The back colour of the tick cells (none: the grid's own).
  void SetTickBack(std::optional<QColor> pColour);

  std::function<void()> insertPressed;
  std::function<void()> deletePressed;

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::array<QStringList, kConditionColumns> lists_;
  std::optional<QColor> tickBack_;
};

// True for a key press that would type a double quote.
bool TypesDoubleQuote(const QEvent& pEvent);

}  // namespace VireoStudio
