#include "pattern_paths.h"

#include <filesystem>
#include <system_error>

#include "cCustomize.h"
#include "com/convert.h"

namespace VireoStudio {

namespace {

// True when `pPath` names `pFolder` or a folder below it, both made absolute and normalised.
bool LiesUnder(const std::filesystem::path& pPath, const std::filesystem::path& pFolder) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(pFolder, error);
  if (error || folder.empty()) return false;
  const std::filesystem::path path = std::filesystem::weakly_canonical(pPath, error);
  if (error) return false;
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

// A path in the form every later use reads it: the settings' rule for separators applied.
std::string AsUsed(const std::string& pPath) { return cCustomize().GetValidPath(pPath); }

}  // namespace

std::optional<std::string> ResolvePatternPath(const std::string& pStored, const std::string& pTemplates) {
  const std::string stored = AsUsed(com::Trim(pStored));
  const std::string templates = AsUsed(com::Trim(pTemplates));
  if (stored.empty() || templates.empty()) return std::nullopt;
  std::filesystem::path path(stored);
  if (path.is_relative()) path = std::filesystem::path(templates) / path;
  // Joining below the templates folder can turn a "\" that was kept into "/"; the check sees
  // the path exactly as it is returned.
  path = AsUsed(path.string());
  if (!LiesUnder(path, templates)) return std::nullopt;
  return path.lexically_normal().string();
}

}  // namespace VireoStudio
