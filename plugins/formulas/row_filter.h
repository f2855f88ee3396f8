#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The filter language of the row set (see RowSet.h): its parser and its test of one row.
namespace VireoFormulas {

enum class RowFieldType { BigInt, Text };

struct RowField {
  std::string name;
  RowFieldType type;
  // The width in characters a grid gives a text field's column; 0 for an integer field.
  size_t size;
};

using RowValue = std::variant<int64_t, std::string>;
using RowValues = std::vector<RowValue>;

// One condition of a filter: a field, an operator and the value compared with.
struct FilterCondition {
  enum class Op { Equal, Less, Greater, LessOrEqual, GreaterOrEqual, NotEqual, Like };
  size_t field = 0;
  Op op = Op::Equal;
  // An integer for an integer field; for a text field the text in lower case (for Like, the
  // pattern without its leading and trailing wildcards).
  RowValue value;
  // For Like: whether the pattern began or ended with a wildcard.
  bool anyBefore = false;
  bool anyAfter = false;
};

// The conditions of `expression` over `fields` (empty for an empty expression); a malformed
// expression raises 5 with a description of what is wrong and where.
std::vector<FilterCondition> ParseFilter(const std::string& expression, const std::vector<RowField>& fields);

// Whether `row` meets `condition`.
bool Meets(const FilterCondition& condition, const RowValues& row);

}  // namespace VireoFormulas
