#include "filters_editing.h"

#include <algorithm>
#include <tuple>

#include "activity_instance_rules.h"
#include "cAttribute.h"
#include "cAttributes.h"
#include "com/convert.h"
#include "node_wrapper.h"

namespace VireoStudio {

namespace {

// A cell as the rules compare it: without its leading and trailing spaces, upper-cased.
std::string CompareKey(std::string_view pCell) {
  std::string key = com::Trim(pCell);
  std::ranges::transform(key, key.begin(), [](unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
  });
  return key;
}

bool IsBlank(std::string_view pCell) { return com::Trim(pCell).empty(); }

bool SameFilter(const FilterRow& pOne, const FilterRow& pOther) {
  const auto keys = [](const FilterRow& row) {
    return std::make_tuple(CompareKey(row.value), CompareKey(row.atrId), CompareKey(row.evalType));
  };
  return keys(pOne) == keys(pOther);
}

}  // namespace

std::vector<std::string> KorvanAttributeChoices() {
  std::vector<std::string> names(kKorvanAttributes.begin(), kKorvanAttributes.end());
  std::ranges::sort(names);
  return names;
}

bool IsKorvanAttribute(std::string_view pValue) {
  const std::string key = CompareKey(pValue);
  return std::ranges::find(kKorvanAttributes, std::string_view(key)) != kKorvanAttributes.end();
}

std::vector<std::string> FilterAttributeChoices(cAttributes& pAttributes) {
  std::vector<std::string> ids;
  for (const std::shared_ptr<cAttribute>& attribute : pAttributes.GetAttributesAsCollection()) {
    std::string id = attribute->GetAtrId();
    if (!IsReservedInBoxAttribute(id)) ids.push_back(std::move(id));
  }
  return ids;
}

std::optional<std::string> ValidateFilterRows(const std::vector<FilterRow>& pRows) {
  for (const FilterRow& row : pRows)
    if (IsBlank(row.atrId) || IsBlank(row.value) || IsBlank(row.evalType)) return "msgIncompleteData";
  for (size_t i = 0; i + 1 < pRows.size(); ++i)
    for (size_t j = i + 1; j < pRows.size(); ++j)
      if (SameFilter(pRows[i], pRows[j])) return "msgDuplicateValues";
  return std::nullopt;
}

std::string FilterText(const FilterRow& pRow) { return "'" + pRow.atrId + pRow.evalType + pRow.value + "'"; }

FiltersEditing::FiltersEditing(const xml::Node& pFilters) { filters_.SetFiltersXML(pFilters); }

std::vector<FilterRow> FiltersEditing::Rows() {
  std::vector<FilterRow> rows;
  for (const std::shared_ptr<cFilter>& filter : filters_.GetFiltersAsCollection())
    rows.push_back({com::ToText(filter->GetFilterId()), filter->GetAtrId(), filter->GetEvalType(),
                    filter->GetAtrValue()});
  return rows;
}

int32_t FiltersEditing::NewFilter() {
  const int32_t id = filters_.GetNewFilterId();
  auto filter = std::make_shared<cFilter>();
  filter->Create();
  filter->SetFilterId(id);
  filters_.AddFilter(filter);
  return id;
}

void FiltersEditing::ChangeFilter(const FilterRow& pRow) {
  const std::shared_ptr<cFilter> found = filters_.GetFilter(com::ToLong(pRow.filterId));
  cFilter& filter = model::Need(found);
  filter.SetAtrId(pRow.atrId);
  filter.SetEvalType(pRow.evalType);
  if (IsKorvanAttribute(pRow.value))
    filter.SetAtrValueAsKorvanAttribute(pRow.value);
  else
    filter.SetAtrValue(pRow.value);
}

void FiltersEditing::DeleteFilter(const std::string& pFilterId) {
  filters_.DeleteFilter(com::ToLong(pFilterId));
}

}  // namespace VireoStudio
