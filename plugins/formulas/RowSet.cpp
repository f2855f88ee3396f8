#include "RowSet.h"

#include <algorithm>

#include "com/com_error.h"
#include "com/convert.h"

namespace VireoFormulas {

namespace {

[[noreturn]] void Refuse(int32_t number, const std::string& what) {
  throw com::ComError(number, "RowSet: " + what, " RowSet ");
}

void CheckValue(const RowField& field, const RowValue& value) {
  const bool isText = std::holds_alternative<std::string>(value);
  if (isText != (field.type == RowFieldType::Text))
    Refuse(com::kTypeMismatch, "wrong kind of value for " + field.name);
}

}  // namespace

void RowSet::AppendField(const std::string& pName, FieldType pType, size_t pSize) {
  if (!rows_.empty()) Refuse(com::kInvalidProcedureCall, "fields after the first row");
  if (com::Trim(pName).empty()) Refuse(com::kInvalidProcedureCall, "a field without a name");
  for (const Field& field : fields_)
    if (com::LCase(field.name) == com::LCase(pName))
      Refuse(com::kInvalidProcedureCall, "a second field " + pName);
  fields_.push_back({pName, pType, pType == FieldType::Text ? pSize : 0});
}

void RowSet::AddRow(Row pValues) {
  if (pValues.size() != fields_.size())
    Refuse(com::kInvalidProcedureCall, "a row with the wrong number of values");
  for (size_t i = 0; i < fields_.size(); ++i) CheckValue(fields_[i], pValues[i]);
  rows_.push_back(std::move(pValues));
}

bool RowSet::passes(const Row& row) const {
  return std::all_of(conditions_.begin(), conditions_.end(),
                     [&](const FilterCondition& condition) { return Meets(condition, row); });
}

std::vector<const RowSet::Row*> RowSet::VisibleRows() const {
  std::vector<const Row*> visible;
  for (const Row& row : rows_)
    if (passes(row)) visible.push_back(&row);
  return visible;
}

size_t RowSet::RecordCount() const {
  return static_cast<size_t>(
      std::count_if(rows_.begin(), rows_.end(), [&](const Row& row) { return passes(row); }));
}

void RowSet::SetFilter(const std::string& pExpression) {
  conditions_ = ParseFilter(pExpression, fields_);
  expression_ = pExpression;
}

}  // namespace VireoFormulas
