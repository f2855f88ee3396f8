/*
 * Builds a folder under a temporary name beside its target and renames it into place once filled,
 * removing it on failure.
 */
#include "folder_seeding.h"

#include <stdlib.h>

#include <filesystem>

#include "com/com_error.h"

namespace prefs {

namespace {

namespace stdfs = std::filesystem;

// A folder of its own beside `target`, on the same file system so that it can be renamed onto
// the target.
std::string NewSiblingFolder(const std::string& target) {
  // mkdtemp overwrites the six X's in place, so `pattern` ends up as the name of the folder made.
  std::string pattern = target + ".seeding-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    throw com::ComError(com::kPathFileAccessError, "Cannot create a folder beside '" + target + "'");
  }
  return pattern;
}

}  // namespace

void FillNewFolder(const std::string& pTarget, const std::string& pWhat,
                   const std::function<void(const std::string& pMade)>& pFill) {
  std::error_code error;
  if (stdfs::exists(pTarget, error)) return;
  const std::string made = NewSiblingFolder(pTarget);
  try {
    pFill(made);
    // mkdtemp makes a folder that only its owner can enter, so it is opened before it takes its
    // final name.
    stdfs::permissions(made, stdfs::perms::owner_all | stdfs::perms::group_read | stdfs::perms::group_exec |
                                 stdfs::perms::others_read | stdfs::perms::others_exec);
    stdfs::rename(made, pTarget);
  } catch (const stdfs::filesystem_error& e) {
    // The overload with an error code does not throw, so a failed removal cannot hide the first
    // error.
    stdfs::remove_all(made, error);
    throw com::ComError(com::kPathFileAccessError,
                        "Cannot fill the " + pWhat + " '" + pTarget + "': " + e.code().message());
  } catch (...) {
    stdfs::remove_all(made, error);
    throw;
  }
}

}  // namespace prefs
