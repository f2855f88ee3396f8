#include "grid_columns_editing.h"

#include <memory>

#include "General.h"
#include "GridData.h"
#include "com/convert.h"

namespace VireoStudio {

namespace {

bool PassesAlways(char32_t pTyped) { return pTyped == 8 || pTyped == 9 || pTyped == 10 || pTyped == 13; }

char32_t AsciiUpper(char32_t pTyped) { return pTyped >= 'a' && pTyped <= 'z' ? pTyped - 'a' + 'A' : pTyped; }

bool IsCapitalOrDigit(char32_t pUpper) {
  return (pUpper >= 'A' && pUpper <= 'Z') || (pUpper >= '0' && pUpper <= '9');
}

}  // namespace

std::optional<char32_t> FilterTypedCharacter(GridColumnField pField, char32_t pTyped) {
  const char32_t upper = AsciiUpper(pTyped);
  if (pField == GridColumnField::Id) {
    if (IsCapitalOrDigit(upper)) return upper;
    if (PassesAlways(pTyped)) return pTyped;
    return std::nullopt;
  }
  if (IsCapitalOrDigit(upper) || PassesAlways(pTyped) || pTyped == ' ') return pTyped;
  return std::nullopt;
}

std::string GridColumnsRefusal::Text(const std::string& pText) const {
  std::string text = pText;
  General::ReplaceEvery(text, "%1", std::to_string(first));
  General::ReplaceEvery(text, "%2", std::to_string(second));
  return text;
}

GridColumnRows GridColumnsEditing::Load(const xml::Node& pDefinition) {
  GridColumnRows rows;
  if (!pDefinition) return rows;
  GridData grid;
  grid.SetDataXML(pDefinition.cloneNode(true));
  for (const auto& column : grid.GetColumnsAsCollection())
    rows.push_back({column->GetColumnId(), column->GetColumnName()});
  return rows;
}

std::optional<GridColumnsRefusal> GridColumnsEditing::Check(const GridColumnRows& pRows) {
  std::vector<std::string> ids;
  for (const GridColumnRow& row : pRows) ids.push_back(com::Trim(row.id));
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i].empty()) return GridColumnsRefusal{"MsgColumnIdEmpty", static_cast<int>(i) + 1};
  for (size_t i = 0; i < ids.size(); ++i)
    for (size_t j = i + 1; j < ids.size(); ++j)
      if (ids[i] == ids[j])
        return GridColumnsRefusal{"MsgColumnIdDuplicated", static_cast<int>(i) + 1, static_cast<int>(j) + 1};
  return std::nullopt;
}

xml::Node GridColumnsEditing::Build(const GridColumnRows& pRows) {
  GridData grid;
  grid.Create();
  for (const GridColumnRow& row : pRows) {
    auto column = std::make_shared<GridDataColumn>();
    column->Create();
    column->SetColumnId(com::Trim(row.id));
    column->SetColumnName(com::Trim(row.name));
    grid.AddColumn(column);
  }
  return grid.GetDataXML().cloneNode(true);
}

}  // namespace VireoStudio
