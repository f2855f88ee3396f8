#pragma once

#include <string>
#include <vector>

// The filter of the function picker's available list, made from the choices of its filter pane.
namespace VireoFormulas {

// The operators an operator list offers, in order: "=", "<", ">", "<=", ">=", "<>", and "Like"
// unless the row is numeric; the first is the one preselected.
std::vector<std::string> FilterOperators(bool pNumeric);

// One row of the filter pane: whether its box is ticked, the field's name (the row set's field),
// the operator shown and the value typed or picked.
struct FilterChoice {
  bool ticked = false;
  std::string field;
  std::string op;
  std::string value;
};

// The five rows of the filter pane.
struct FilterChoices {
  FilterChoice id;
  FilterChoice description;
  FilterChoice type;
  FilterChoice category;
  FilterChoice version;
};

// The row set's filter expression for the ticked rows, joined by " and " always in the order id,
// description, type, category, version; the name, operator and value of each are trimmed. The id
// gives `<field> <op> <number>` and raises 13 when its value is no whole number; a text row gives
// `<field> Like '*<value>*'` with "Like", `<field> <op> '<value>'` otherwise, a quote inside the
// value written twice. No ticked row gives the empty expression.
std::string BuildFilterExpression(const FilterChoices& pChoices);

}  // namespace VireoFormulas
