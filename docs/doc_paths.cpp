/*
 * Checks names and folders before they become part of a path; whatever does not fit raises an
 * error that quotes the text.
 */
#include "doc_paths.h"

#include <filesystem>

#include "com/com_error.h"

namespace docs {

// Both separators are refused on every platform. A NUL is refused too, because file functions
// taking C strings would end the name there.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

void RequirePlainName(const std::string& name, const char* what) {
  if (!IsPlainName(name)) {
    throw com::ComError(com::kInvalidProcedureCall,
                        std::string("The ") + what + " \"" + name + "\" is not a plain file or folder name");
  }
}

std::pair<std::string, std::string> SplitLanguageStyle(const std::string& pPathTemplates) {
  // Splits at the first separator only, so in "en/modern/x" the style is "modern/x" and fails the
  // check below. "en" alone fails as well, because its style is empty.
  size_t at = pPathTemplates.find_first_of("/\\");
  std::string language = at == std::string::npos ? pPathTemplates : pPathTemplates.substr(0, at);
  std::string style = at == std::string::npos ? "" : pPathTemplates.substr(at + 1);
  if (!IsPlainName(language) || !IsPlainName(style)) {
    throw com::ComError(com::kInvalidProcedureCall, "The documentation language and style \"" +
                                                        pPathTemplates + "\" are not two plain names");
  }
  return {language, style};
}

void RequireFullPath(const std::string& folder) {
  if (folder.empty() || !std::filesystem::path(folder).is_absolute()) {
    throw com::ComError(com::kInvalidProcedureCall,
                        "The documentation folder \"" + folder + "\" is not a full path");
  }
}

}  // namespace docs
