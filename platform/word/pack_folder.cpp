/*
 * Zips a folder of package parts into one .docx. PackFolder lists the files below the folder,
 * reads each into a ZipPackage and writes the finished zip in one step at the end. Entries are put
 * in the order PartPaths returns, so the order inside the zip is decided there and not by the file
 * system.
 */
#include "word/pack_folder.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "com/com_error.h"
#include "com/location.h"
#include "fs/files.h"
#include "word/zip_package.h"

namespace word {

namespace {

constexpr const char* kTypesPart = "[Content_Types].xml";

std::vector<std::string> PartPaths(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Zip entry names use "/", which generic_string gives on Windows too.
      paths.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
    }
  }
  // Plain byte order would put a name starting with a capital letter before "[", so the content
  // types part is compared specially.
  std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
    return (a == kTypesPart) != (b == kTypesPart) ? a == kTypesPart : a < b;
  });
  return paths;
}

}  // namespace

void PackFolder(const std::string& folder, const std::string& docxPath) {
  com::WithLocation(" word.PackFolder() ", [&] {
    if (!fs::FolderExists(folder)) {
      throw com::ComError(com::kPathNotFound, "There is no folder " + folder + " to pack");
    }
    ZipPackage package;
    for (const std::string& part : PartPaths(folder)) {
      std::optional<std::string> bytes = fs::ReadFile(folder + "/" + part);
      if (!bytes) {
        throw com::ComError(com::kPathFileAccessError, "The file " + folder + "/" + part + " cannot be read");
      }
      package.Put(part, std::move(*bytes));
    }
    fs::WriteFileAtomic(docxPath, package.Write());
  });
}

}  // namespace word
