/*
 * Takes the code of a document-variable field apart into module, function and arguments.
 * VariableName finds the name and ParseFieldName splits it at the points. Other fields give none,
 * while a document-variable field with a malformed name can raise.
 */
#include "field_name.h"

#include <string_view>
#include <vector>

#include "com/com_error.h"
#include "com/convert.h"

namespace docs {

namespace {

[[noreturn]] void Malformed(const std::string& code, const std::string& why) {
  throw com::ComError(com::kInvalidProcedureCall, "The field \"" + code + "\" " + why);
}

// Empty parts are kept, so "a..b" gives three parts and the positions stay fixed.
std::vector<std::string> SplitAtPoints(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '.') {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

constexpr std::string_view kKeyword = "docvariable";

// The name a document-variable field gives: the text between its quotes, or, when it has none,
// the text after the keyword up to the first switch ("\"), as LibreOffice writes the field back
// when it saves a document again. None for any other field.
std::optional<std::string> VariableName(const std::string& code) {
  size_t open = code.find('"');
  if (open != std::string::npos) {
    // Only the keyword may stand before the first quote, so other fields that contain quoted text
    // are passed over.
    if (com::LCase(com::Trim(code.substr(0, open))) != kKeyword) {
      return std::nullopt;
    }
    size_t close = code.find('"', open + 1);
    if (close == std::string::npos) {
      Malformed(code, "has no closing quote");
    }
    return code.substr(open + 1, close - open - 1);
  }
  const std::string text = com::Trim(code);
  // The length test comes first because it guards the index behind the keyword.
  if (text.size() <= kKeyword.size() || text[kKeyword.size()] != ' ' ||
      com::LCase(text.substr(0, kKeyword.size())) != kKeyword) {
    return std::nullopt;
  }
  // Without a switch, find gives npos, and the count is still large enough for substr to run to
  // the end. DOCVARIABLE Text.Mod.Fn(1) \* MERGEFORMAT gives Text.Mod.Fn(1).
  std::string unquoted = com::Trim(text.substr(kKeyword.size(), text.find('\\') - kKeyword.size()));
  return unquoted.empty() ? std::nullopt : std::optional<std::string>(unquoted);
}

}  // namespace

std::optional<FieldName> ParseFieldName(const std::string& code) {
  std::optional<std::string> whole = VariableName(code);
  if (!whole) {
    return std::nullopt;
  }
  FieldName name;
  name.whole = *whole;
  std::vector<std::string> parts = SplitAtPoints(name.whole);
  if (parts.size() < 3) {
    Malformed(code, "does not name a kind, a module and a function");
  }
  // Any other first part means a value function.
  name.subdocument = com::LCase(parts[0]) == "subdocument";
  name.module = parts[1];
  const std::string& third = parts[2];
  size_t left = third.find('(');
  size_t right = third.find(')', left == std::string::npos ? 0 : left);
  if (left == std::string::npos && third.find(')') != std::string::npos) {
    Malformed(code, "closes arguments it never opened");
  }
  // "Fn(a)" gives function Fn with arguments "a". "Fn()" gives empty arguments, which differ from
  // none in JoinArguments.
  if (left != std::string::npos && right != std::string::npos) {
    name.arguments = third.substr(left + 1, right - left - 1);
    name.function = third.substr(0, left);
  } else {
    name.function = third;
  }
  return name;
}

// With "12" inherited, own arguments "a" give "12|a", empty ones "12|" and none "12".
std::string JoinArguments(const std::string& inherited, const std::optional<std::string>& own) {
  if (com::Trim(inherited).empty()) {
    return own.value_or("");
  }
  return own ? inherited + "|" + *own : inherited;
}

}  // namespace docs
