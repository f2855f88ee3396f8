#include "documentation_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "cCustomize.h"
#include "com/com_error.h"
#include "com/location.h"
#include "fs/files.h"
#include "word/pack_tree.h"

namespace prefs {

namespace {

namespace stdfs = std::filesystem;

// A folder of its own beside `target`, on the same file system so that it can be renamed onto
// the target.
std::string NewSiblingFolder(const std::string& target) {
  std::string pattern = target + ".seeding-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    throw com::ComError(com::kPathFileAccessError, "Cannot create a folder beside '" + target + "'");
  }
  return pattern;
}

void FillFrom(const std::string& shipped, const std::string& target) {
  const std::string made = NewSiblingFolder(target);
  try {
    word::CopyPackingParts(shipped, made);
    stdfs::create_directories(made + "/Images");
    stdfs::permissions(made, stdfs::perms::owner_all | stdfs::perms::group_read | stdfs::perms::group_exec |
                                 stdfs::perms::others_read | stdfs::perms::others_exec);
    stdfs::rename(made, target);
  } catch (...) {
    std::error_code ignored;
    stdfs::remove_all(made, ignored);
    throw;
  }
}

void Seed(const std::string& target) {
  if (target.empty() || !stdfs::path(target).is_absolute()) {
    throw com::ComError(com::kPathFileAccessError,
                        "The documentation folder '" + target + "' is not a full path");
  }
  const std::string shipped = ShippedDocumentationFolder();
  if (!fs::FolderExists(shipped)) return;
  const std::string parent = stdfs::path(target).parent_path().string();
  std::error_code error;
  stdfs::create_directories(parent, error);
  if (error) {
    throw com::ComError(com::kPathFileAccessError,
                        "Cannot create the folder '" + parent + "': " + error.message());
  }
  fs::FolderLock lock(parent);
  if (stdfs::exists(target, error)) return;
  try {
    FillFrom(shipped, target);
  } catch (const stdfs::filesystem_error& e) {
    throw com::ComError(com::kPathFileAccessError,
                        "Cannot fill the documentation folder '" + target + "': " + e.code().message());
  }
}

}  // namespace

std::string ShippedDocumentationFolder() {
  const char* data = std::getenv("FLOWQUILL_DATA");
  if (data && *data) return std::string(data) + "/documentation";
  return FLOWQUILL_DOCUMENTATION_DIR;
}

void PrepareDocumentationFolder() {
  com::WithLocation(" PrepareDocumentationFolder() ", [] { Seed(cCustomize().GetWordDocumentationPath()); });
}

}  // namespace prefs
