#pragma once

#include <optional>
#include <string>
#include <vector>

class cAttributes;

namespace VireoStudio {

// The columns of the condition wizard's grid, in order.
enum ConditionColumn { kLogicOperator, kAttributeId, kEvalType, kValue, kEvalNumeric, kConditionColumns };

// One row of the condition wizard: the logic operator that joins it to the rows before it
// ("AND", "OR", or empty), the attribute compared, the comparison ("=", ">", ...), the value
// as the cell holds it, and whether both sides are compared as whole numbers.
struct ConditionRow {
  std::string logicOperator{};
  std::string attributeId{};
  std::string evalType{};
  std::string value{};
  bool numeric = false;

  bool operator==(const ConditionRow&) const = default;
};

// Why the rows cannot become a script yet: the key of the message to show and the cell to
// put the focus on.
struct ConditionRefusal {
  std::string messageKey;
  int row = 0;
  int column = 0;

  bool operator==(const ConditionRefusal&) const = default;
};

// The rules of the condition wizard, without a window: the rows the user builds, each comparing
// one attribute with a value and joined to the rows before it by AND or OR, and the
// `EvalCondition` function written from them. The first row never has a logic operator of its
// own; whatever its cell holds is neither asked for nor written.
class ConditionWizard {
 public:
  // The drop-down values of the logic-operator and comparison columns, tab-separated.
  static const char* const kLogicOperators;
  static const char* const kEvalTypes;

  ConditionWizard() = default;
  explicit ConditionWizard(std::vector<ConditionRow> pRows) : rows_(std::move(pRows)) {}

  const std::vector<ConditionRow>& Rows() const { return rows_; }

  // Appends a row and answers its index; every row after the first starts with "AND".
  int NewCondition();
  // Removes the row `pRow` (nothing when there is no such row); when one row is left, its logic
  // operator is cleared.
  void DeleteCondition(int pRow);
  // False for the one cell the user may not edit: the first row's logic operator.
  static bool CanEdit(int pRow, int pColumn);

  // None when the rows may become a script. First every row must be complete (an attribute
  // and a comparison, and after the first row a logic operator; blanks alone count as empty):
  // "MsgConditionIncomplete" on the first empty cell of the first incomplete row. Then every
  // numeric row needs a whole number, an optionally signed run of digits with blanks around it
  // allowed: "MsgConditionIsNumeric" on its value.
  std::optional<ConditionRefusal> Validate() const;

  // The `EvalCondition` function of the rows, the whole condition on its "If" line, lines
  // joined by CR LF and no line break at the end; with no rows, `pScript` unchanged. Attribute
  // ids and values are written as the cells hold them, a double quote doubled, so that no text
  // can end its string early.
  std::string GenerateScript(const std::string& pScript) const;

  // The values of the attribute column: the ids sorted by character code, joined by tabs.
  static std::string AttributeList(std::vector<std::string> pIds);
  // The same for the ids of `pAttributes`, in their order before sorting; no attributes give
  // an empty list.
  static std::string AttributeList(cAttributes* pAttributes);

  // True for an optionally signed run of ASCII digits, the only numbers the script's whole-
  // number conversion reads the same in every locale.
  static bool IsWholeNumber(const std::string& pText);

 private:
  std::vector<ConditionRow> rows_;
};

}  // namespace VireoStudio
