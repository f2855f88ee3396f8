#include "ScriptText.h"

#include "Encode.h"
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

std::string Sealed(const std::string& keyFile, const std::string& value, std::string_view what) {
  if (keyFile.empty())
    throw com::ComError(com::kFileNotFound,
                        "No deployment key file is set (Paths/DeploymentKey in the settings). " +
                            std::string(what) +
                            " of the script is sealed with the key the run-time engine shares, "
                            "so no script was made.");
  return Encode(keyFile).Encrypt(value);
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
