#pragma once

#include <string>
#include <utility>

// The names the generator turns into paths: each must stay inside the folder it is meant for.
namespace docs {

// True for a name that stays in its folder: not empty, no "/" or "\", not "." or "..".
bool IsPlainName(const std::string& name);
// Raises 5 naming `what` unless `name` is a plain name.
void RequirePlainName(const std::string& name, const char* what);
// The documentation language and style of "lang/style" ("lang\style" too); raises 5 unless
// the text is two plain names.
std::pair<std::string, std::string> SplitLanguageStyle(const std::string& pPathTemplates);
// Raises 5 unless `folder` is a full path.
void RequireFullPath(const std::string& folder);

}  // namespace docs
