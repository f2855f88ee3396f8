#include "filter_expression.h"

#include <algorithm>

#include "com/com_error.h"
#include "com/convert.h"

namespace VireoFormulas {

namespace {

// The value between single quotes, each quote inside written twice.
std::string Quoted(const std::string& value) {
  std::string quoted = "'";
  for (const char c : value) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

bool IsWholeNumber(const std::string& text) {
  const size_t digits = text.starts_with('-') ? 1 : 0;
  return text.size() > digits &&
         std::all_of(text.begin() + digits, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string IdCondition(const FilterChoice& choice) {
  const std::string value = com::Trim(choice.value);
  if (!IsWholeNumber(value)) com::Raise(com::kTypeMismatch);
  return com::Trim(choice.field) + " " + com::Trim(choice.op) + " " + value;
}

std::string TextCondition(const FilterChoice& choice) {
  const std::string field = com::Trim(choice.field);
  const std::string op = com::Trim(choice.op);
  const std::string value = com::Trim(choice.value);
  if (op == "Like") return field + " Like " + Quoted("*" + value + "*");
  return field + " " + op + " " + Quoted(value);
}

}  // namespace

std::vector<std::string> FilterOperators(bool pNumeric) {
  std::vector<std::string> operators = {"=", "<", ">", "<=", ">=", "<>"};
  if (!pNumeric) operators.emplace_back("Like");
  return operators;
}

std::string BuildFilterExpression(const FilterChoices& pChoices) {
  std::vector<std::string> conditions;
  if (pChoices.id.ticked) conditions.push_back(IdCondition(pChoices.id));
  for (const FilterChoice* row :
       {&pChoices.description, &pChoices.type, &pChoices.category, &pChoices.version})
    if (row->ticked) conditions.push_back(TextCondition(*row));
  std::string expression;
  for (const std::string& condition : conditions)
    expression += (expression.empty() ? "" : " and ") + condition;
  return expression;
}

}  // namespace VireoFormulas
