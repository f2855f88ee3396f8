#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files known by a name and a fixed extension, such as the language files "<name>.lng" and the
// skins "<name>.sk": the extension matches in any letter case ("French.LNG" is the language
// "French"), the name exactly. The lists of such names and the loads by name both go through
// these two, so that every name a list offers is one that its load finds.
namespace fs {

// The names of the regular files in `folder` that are a name of at least one character followed
// by `extension` (lower case, with its point) in any letter case; sorted, each name once.
std::vector<std::string> NamesWithExtension(const std::string& folder, std::string_view extension);

// The regular file that `stem` (a folder, "/" and a name) names with `extension` in any letter
// case: `stem` + `extension` when that file exists, otherwise the first by name of the folder's
// files whose extension differs from it only in letter case; nullopt when there is none.
std::optional<std::string> FindWithExtension(const std::string& stem, std::string_view extension);

}  // namespace fs
