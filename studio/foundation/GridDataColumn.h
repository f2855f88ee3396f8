#pragma once

#include <string>

#include "node_wrapper.h"

// One column of a grid-value definition: a wrapper over a `Column` element holding the column's
// identifier (`ColumnId`) and name (`ColumnName`). The texts are whatever the caller gives; the
// column neither checks nor assigns identifiers.
class GridDataColumn : public model::NodeWrapper {
 public:
  // Binds to a fresh column made from the template "ExtendedValueGridColumnXML".
  void Create();
  void SetDataXML(const xml::Node& pDataXML);
  // The bound `Column` element itself (none before binding).
  xml::Node GetDataXML();
  // Without a bound element the setters do nothing and the getters give the empty text; a bound
  // element without the child raises 91.
  void SetColumnId(const std::string& pColumnId);
  void SetColumnName(const std::string& pColumnName);
  std::string GetColumnId();
  std::string GetColumnName();

 private:
  void setIfBound(const char* path, const std::string& value) const;
  std::string getIfBound(const char* path) const;
};
