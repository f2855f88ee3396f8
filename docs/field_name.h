#pragma once

#include <optional>
#include <string>

// The name of a document-variable field (DOCVARIABLE "Kind.Module.Function(arguments)"): the
// function that fills the field and the arguments it is given.
namespace docs {

struct FieldName {
  std::string whole;  // the text between the quotes
  bool subdocument = false;
  std::string module;
  std::string function;
  std::optional<std::string> arguments;  // the field's own arguments, when it has parentheses
};

// The name in `code`: between its quotes, or without quotes the text after "docvariable" up to a
// switch; none when the field is no document-variable field. A name of fewer than three parts, one without
// its closing quote and a ")" without "(" before it raise 5.
std::optional<FieldName> ParseFieldName(const std::string& code);

// The argument text a field's function gets: the inherited text, then the field's own
// arguments after a "|" when the inherited text is not blank.
std::string JoinArguments(const std::string& inherited, const std::optional<std::string>& own);

}  // namespace docs
