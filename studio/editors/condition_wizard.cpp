#include "condition_wizard.h"

#include <cstdint>

#include "General.h"
#include "cAttributes.h"

namespace VireoStudio {

namespace {

constexpr char kDQ = '"';

// The text without the blanks at both ends.
std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `text` between double quotes, each double quote of it doubled.
std::string Quoted(const std::string& text) {
  std::string out(1, kDQ);
  for (const char c : text) {
    out += c;
    if (c == kDQ) out += kDQ;
  }
  return out + kDQ;
}

// The first cell of `row` (number `index`) that must hold more than blanks and does not.
std::optional<int> FirstEmptyCell(const ConditionRow& row, int index) {
  if (index > 0 && TrimBlanks(row.logicOperator).empty()) return kLogicOperator;
  if (TrimBlanks(row.attributeId).empty()) return kAttributeId;
  if (TrimBlanks(row.evalType).empty()) return kEvalType;
  return std::nullopt;
}

// The comparison of one row: text against quoted text, or both sides converted to whole numbers.
std::string Comparison(const ConditionRow& row) {
  const std::string attribute = "RevuVeziz(" + Quoted(row.attributeId) + ")";
  if (row.numeric) return "cLng(" + attribute + ") " + row.evalType + " cLng(" + Quoted(row.value) + ")";
  return attribute + " " + row.evalType + " " + Quoted(row.value);
}

}  // namespace

const char* const ConditionWizard::kLogicOperators = "AND\tOR";
const char* const ConditionWizard::kEvalTypes = "=\t>\t<\t>=\t<=\t<>";

int ConditionWizard::NewCondition() {
  const int row = int(rows_.size());
  rows_.push_back({row == 0 ? "" : "AND"});
  return row;
}

void ConditionWizard::DeleteCondition(int pRow) {
  if (pRow < 0 || pRow >= int(rows_.size())) return;
  rows_.erase(rows_.begin() + pRow);
  if (rows_.size() == 1) rows_.front().logicOperator.clear();
}

bool ConditionWizard::CanEdit(int pRow, int pColumn) { return !(pRow == 0 && pColumn == kLogicOperator); }

std::optional<ConditionRefusal> ConditionWizard::Validate() const {
  for (int i = 0; i < int(rows_.size()); ++i)
    if (const std::optional<int> column = FirstEmptyCell(rows_[size_t(i)], i))
      return ConditionRefusal{"MsgConditionIncomplete", i, *column};
  for (int i = 0; i < int(rows_.size()); ++i) {
    const ConditionRow& row = rows_[size_t(i)];
    if (row.numeric && !IsWholeNumber(TrimBlanks(row.value)))
      return ConditionRefusal{"MsgConditionIsNumeric", i, kValue};
  }
  return std::nullopt;
}

std::string ConditionWizard::GenerateScript(const std::string& pScript) const {
  if (rows_.empty()) return pScript;
  std::string condition = "If " + Comparison(rows_.front());
  for (size_t i = 1; i < rows_.size(); ++i)
    condition += " " + rows_[i].logicOperator + " " + Comparison(rows_[i]);
  return "Function EvalCondition\r\n" + condition +
         " Then\r\n\tEvalCondition=TRUE\r\nElse\r\n\tEvalCondition=FALSE\r\nEnd If\r\nEnd Function";
}

std::string ConditionWizard::AttributeList(std::vector<std::string> pIds) {
  int32_t first = -1;
  int32_t last = -1;
  General::QuickSortArray(pIds, first, last);
  std::string list;
  for (size_t i = 0; i < pIds.size(); ++i) list += (i == 0 ? "" : "\t") + pIds[i];
  return list;
}

std::string ConditionWizard::AttributeList(cAttributes* pAttributes) {
  std::vector<std::string> ids;
  if (pAttributes)
    for (const auto& attribute : pAttributes->GetAttributesAsCollection())
      ids.push_back(attribute->GetAtrId());
  return AttributeList(std::move(ids));
}

bool ConditionWizard::IsWholeNumber(const std::string& pText) {
  const size_t digits = (!pText.empty() && (pText[0] == '+' || pText[0] == '-')) ? 1 : 0;
  if (pText.size() == digits) return false;
  for (size_t i = digits; i < pText.size(); ++i)
    if (pText[i] < '0' || pText[i] > '9') return false;
  return true;
}

}  // namespace VireoStudio
