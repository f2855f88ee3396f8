/*
 * Fills the user's documentation folder from the shipped one. Seed checks the path, makes the
 * parent folder and locks it, then leaves the copying and renaming to FillNewFolder.
 */
#include "documentation_folder.h"

#include <cstdlib>
#include <filesystem>

#include "cCustomize.h"
#include "com/com_error.h"
#include "com/location.h"
#include "folder_seeding.h"
#include "fs/files.h"
#include "word/pack_tree.h"

namespace prefs {

namespace {

namespace stdfs = std::filesystem;

void Seed(const std::string& target) {
  // A relative path would depend on the working directory, so it is refused before any folder is
  // made.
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
  // The parent is locked because the target may not exist yet; the lock also spans the existence
  // check inside FillNewFolder.
  fs::FolderLock lock(parent);
  FillNewFolder(target, "documentation folder", [&](const std::string& made) {
    word::CopyPackingParts(shipped, made);
    stdfs::create_directories(made + "/Images");
  });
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
