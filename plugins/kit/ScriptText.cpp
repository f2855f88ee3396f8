#include "ScriptText.h"

#include "com/com_error.h"

namespace kit::ScriptText {

std::string Literal(std::string_view field, std::string_view value) {
  if (value.find_first_of("\r\n") != std::string_view::npos)
    throw com::ComError(
        com::kInvalidProcedureCall,
        "The value of " + std::string(field) + " holds a line break, which a script text cannot carry.");
  std::string text;
  for (char c : value) {
    text += c;
    if (c == '"') text += '"';
  }
  return text;
}

std::string Fill(std::string_view text, const std::vector<Replacement>& replacements) {
  std::string result;
  size_t at = 0;
  while (at < text.size()) {
    const Replacement* found = nullptr;
    for (const Replacement& replacement : replacements)
      if (text.substr(at, replacement.first.size()) == replacement.first) found = &replacement;
    if (found) {
      result += found->second;
      at += found->first.size();
    } else {
      result += text[at++];
    }
  }
  return result;
}

}  // namespace kit::ScriptText
