#include "extension_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "com/convert.h"
#include "files.h"

namespace fs {

namespace {

// The name that `file` gives with `extension` in any letter case; nullopt when it has another
// extension or no name before it.
std::optional<std::string> NameOf(const std::string& file, std::string_view extension) {
  if (file.size() <= extension.size()) return std::nullopt;
  const size_t cut = file.size() - extension.size();
  if (com::LCase(std::string_view(file).substr(cut)) != extension) return std::nullopt;
  return file.substr(0, cut);
}

// The regular files of `folder` that NameOf gives a name, with those names, sorted by file name.
std::vector<std::pair<std::string, std::string>> FilesWithExtension(const std::string& folder,
                                                                    std::string_view extension) {
  std::vector<std::pair<std::string, std::string>> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string file = entry.path().filename().string();
    const std::optional<std::string> name = NameOf(file, extension);
    if (name && entry.is_regular_file(error)) files.emplace_back(file, *name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<std::string> NamesWithExtension(const std::string& folder, std::string_view extension) {
  std::vector<std::string> names;
  for (auto& [file, name] : FilesWithExtension(folder, extension)) names.push_back(std::move(name));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<std::string> FindWithExtension(const std::string& stem, std::string_view extension) {
  const std::string exact = stem + std::string(extension);
  if (FileExists(exact)) return exact;
  const size_t slash = stem.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : stem.substr(0, slash + 1);
  const std::string name = stem.substr(folder.size());
  for (const auto& [file, fileName] : FilesWithExtension(folder.empty() ? "." : folder, extension))
    if (fileName == name) return folder + file;
  return std::nullopt;
}

}  // namespace fs
