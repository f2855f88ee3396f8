#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "row_filter.h"

namespace VireoFormulas {

// An in-memory table with named, typed fields that a grid shows, and a filter that narrows the
// rows it shows. It needs no display and no database.
//
// The filter expression is one condition or several joined by " and " (the word in any case):
//   field op number        for an integer field, op one of = < > <= >= <>
//   field op 'text'        for a text field, a quote inside the text written twice
//   field Like 'pattern'   for a text field: "*" or "%" at the start and/or the end stand for any
//                          text ("*x*" contains x), other characters must match
// A field is named as it was appended, or within square brackets. Texts compare without regard
// to letter case. An empty expression shows every row.
class RowSet {
 public:
  using FieldType = RowFieldType;
  using Field = RowField;
  using Value = RowValue;
  using Row = RowValues;

  // Adds a field; only before the first row. A blank or repeated name (letter case ignored)
  // raises 5.
  void AppendField(const std::string& pName, FieldType pType, size_t pSize = 0);
  const std::vector<Field>& Fields() const { return fields_; }

  // Appends a row with one value per field, in field order: an integer for an integer field,
  // a text for a text field, kept whole whatever its length (the field's size is the width a
  // grid gives its column, never a limit on the data). Any other row raises (13 for a wrong
  // kind, 5 for a wrong count) and adds nothing.
  void AddRow(Row pValues);

  // Every row, whatever the filter.
  const std::vector<Row>& AllRows() const { return rows_; }
  // The rows the filter lets through, in the order they were added.
  std::vector<const Row*> VisibleRows() const;
  size_t RecordCount() const;

  // Replaces the filter. A malformed expression raises 5 naming what is wrong and leaves the
  // previous filter in place.
  void SetFilter(const std::string& pExpression);
  const std::string& Filter() const { return expression_; }

 private:
  bool passes(const Row& row) const;

  std::vector<Field> fields_;
  std::vector<Row> rows_;
  std::string expression_;
  std::vector<FilterCondition> conditions_;
};

}  // namespace VireoFormulas
