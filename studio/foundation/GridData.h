#pragma once

#include <memory>
#include <string>

#include "GridDataColumn.h"
#include "keyed_items.h"
#include "node_wrapper.h"

// A grid-value definition: a wrapper over the element made from the template
// "ExtendedValueGridXML", whose `Definition/Columns` lists the grid's columns in order. Columns
// are found by the whole text of their `ColumnId`; identifiers are not checked for uniqueness.
class GridData : public model::NodeWrapper {
 public:
  // Binds to a fresh, empty definition made from the template.
  void Create();
  void SetDataXML(const xml::Node& pDataXML);
  // The bound definition element itself (none before binding).
  xml::Node GetDataXML();
  // False without a bound element or without `Definition/Columns`.
  bool ExistId(const std::string& pColumnId);
  // Appends a deep copy of the column's element; later changes to the column do not reach the
  // definition. Raises 91, changing nothing, for a missing column, a column without an element,
  // an unbound definition or one without `Definition/Columns`.
  void AddColumn(const std::shared_ptr<GridDataColumn>& pColumn);
  // Removes the first column with the identifier; nothing when there is none. Raises 91 unbound.
  void DeleteColumn(const std::string& pColumnId);
  // New columns bound to the definition's own `Column` elements (not copies), in document order.
  // Raises 91 unbound.
  model::Collection<GridDataColumn> GetColumnsAsCollection();

 private:
  using Columns = model::KeyedItems<GridDataColumn, &GridDataColumn::SetDataXML>;
  // The column list of the bound definition; its container is none when the definition lacks it.
  Columns columns() const;
};
