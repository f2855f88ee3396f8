#include "GridDataColumn.h"

#include "com/location.h"

using com::WithLocation;

void GridDataColumn::Create() {
  WithLocation(" GridDataColumn.Create() ", [&] { bindTemplate("ExtendedValueGridColumnXML"); });
}

void GridDataColumn::SetDataXML(const xml::Node& pDataXML) {
  WithLocation(" GridDataColumn.SetDataXML() ", [&] { bind(pDataXML); });
}

xml::Node GridDataColumn::GetDataXML() {
  return WithLocation(" GridDataColumn.GetDataXML() ", [&] { return node(); });
}

void GridDataColumn::SetColumnId(const std::string& pColumnId) {
  WithLocation(" GridDataColumn.SetColumnId() ", [&] { setIfBound("ColumnId", pColumnId); });
}

void GridDataColumn::SetColumnName(const std::string& pColumnName) {
  WithLocation(" GridDataColumn.SetColumnName() ", [&] { setIfBound("ColumnName", pColumnName); });
}

std::string GridDataColumn::GetColumnId() {
  return WithLocation(" GridDataColumn.GetColumnId() ", [&] { return getIfBound("ColumnId"); });
}

std::string GridDataColumn::GetColumnName() {
  return WithLocation(" GridDataColumn.GetColumnName() ", [&] { return getIfBound("ColumnName"); });
}

// The value rule of every text setter: the first text or CDATA child takes the value (a new
// CDATA section when there is none) and no other text stays beside it, so the value reads back
// whole. The child is looked up before anything changes.
void GridDataColumn::setIfBound(const char* path, const std::string& value) const {
  if (node()) setText(path, value);
}

std::string GridDataColumn::getIfBound(const char* path) const {
  return node() ? getText(path) : std::string();
}
