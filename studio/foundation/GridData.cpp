#include "GridData.h"

#include "com/location.h"

using com::WithLocation;

namespace {

constexpr const char* kColumnsPath = "Definition/Columns";

}  // namespace

void GridData::Create() {
  WithLocation(" GridData.Create() ", [&] { bindTemplate("ExtendedValueGridXML"); });
}

void GridData::SetDataXML(const xml::Node& pDataXML) {
  WithLocation(" GridData.SetDataXML() ", [&] { bind(pDataXML); });
}

xml::Node GridData::GetDataXML() {
  return WithLocation(" GridData.GetDataXML() ", [&] { return node(); });
}

bool GridData::ExistId(const std::string& pColumnId) {
  return WithLocation(" GridData.ExistId() ", [&] {
    if (!node()) return false;
    const Columns list = columns();
    return list.node() && list.exists(pColumnId);
  });
}

void GridData::AddColumn(const std::shared_ptr<GridDataColumn>& pColumn) {
  WithLocation(" GridData.AddColumn() ", [&] {
    const xml::Node column = model::Need(pColumn).GetDataXML();
    columns().add(column);
  });
}

void GridData::DeleteColumn(const std::string& pColumnId) {
  WithLocation(" GridData.DeleteColumn() ", [&] {
    const Columns list = columns();
    if (list.node()) list.removeFirst(pColumnId);
  });
}

model::Collection<GridDataColumn> GridData::GetColumnsAsCollection() {
  return WithLocation(" GridData.GetColumnsAsCollection() ", [&] {
    const Columns list = columns();
    return list.node() ? list.all() : model::Collection<GridDataColumn>{};
  });
}

GridData::Columns GridData::columns() const {
  Columns list{"Column", "ColumnId"};
  list.setContainer(optionalField(kColumnsPath));
  return list;
}
