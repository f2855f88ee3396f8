/*
 * Does the style store's folder work with std::filesystem's non-throwing calls, so failures come
 * back as false, an empty result or a partial one. Each change first passes the containment check
 * against the root and then looks at what stands at the paths. Links are examined as links
 * throughout, which keeps walks, sizes and deletions from following them out of the tree.
 */
#include "style_folders.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

namespace styler::folders {

namespace stdfs = std::filesystem;

namespace {

bool IsLink(const stdfs::path& pPath) {
  std::error_code error;
  return stdfs::is_symlink(stdfs::symlink_status(pPath, error));
}

// Gives every folder below `pPath` its owner's write permission, so that the read-only
// entries inside can be removed.
void MakeWritable(const stdfs::path& pPath, std::error_code& pError) {
  // The top folder comes first, since it must be readable before the walk can open it. Each folder
  // below is changed when it is visited, before the next increment enters it. Links are skipped
  // because setting permissions would act on their target.
  stdfs::permissions(pPath, stdfs::perms::owner_all, stdfs::perm_options::add, pError);
  for (stdfs::recursive_directory_iterator it(pPath, pError), end; !pError && it != end; it.increment(pError))
    if (it->is_directory() && !it->is_symlink())
      stdfs::permissions(it->path(), stdfs::perms::owner_all, stdfs::perm_options::add, pError);
}

}  // namespace

// A link whose target is missing still counts as present.
bool Exists(const std::string& pPath) {
  std::error_code error;
  return stdfs::exists(stdfs::symlink_status(pPath, error));
}

bool IsFolder(const std::string& pPath) {
  std::error_code error;
  return stdfs::symlink_status(pPath, error).type() == stdfs::file_type::directory;
}

// Resolves the links of the parent only, so a link as last component is judged by where it stands.
// With root "/t", "/t/a/../b" has parent "/t", relative ".", and passes; "/t" has parent "/",
// relative "..", and fails. "/t/a/.." normalises to "/t/" and fails for lack of a name.
bool IsBelow(const std::string& pRoot, const std::string& pPath) {
  const stdfs::path path = stdfs::path(pPath).lexically_normal();
  const stdfs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return false;
  std::error_code error;
  const stdfs::path parent = stdfs::weakly_canonical(path.parent_path(), error);
  if (error) return false;
  const stdfs::path root = stdfs::weakly_canonical(pRoot, error);
  if (error) return false;
  const stdfs::path relative = parent.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

bool CreateFolder(const std::string& pRoot, const std::string& pPath) {
  if (!IsBelow(pRoot, pPath) || Exists(pPath)) return false;
  std::error_code error;
  // Makes one level only, so the parent must exist already.
  return stdfs::create_directory(pPath, error) && !error;
}

bool RenameFolder(const std::string& pRoot, const std::string& pPath, const std::string& pNewPath) {
  if (!IsBelow(pRoot, pPath) || !IsBelow(pRoot, pNewPath)) return false;
  // The new path is checked first because a POSIX rename may silently replace an empty folder.
  if (!IsFolder(pPath) || Exists(pNewPath)) return false;
  std::error_code error;
  stdfs::rename(pPath, pNewPath, error);
  return !error;
}

bool DeleteFolder(const std::string& pRoot, const std::string& pPath) {
  if (!IsBelow(pRoot, pPath)) return false;
  std::error_code error;
  // Must precede the folder test, which is false for a link.
  if (IsLink(pPath)) return stdfs::remove(pPath, error) && !error;
  if (!IsFolder(pPath)) return false;
  MakeWritable(pPath, error);
  if (error) return false;
  stdfs::remove_all(pPath, error);
  // A failure partway can leave the folder with some of its entries already removed.
  return !error;
}

bool CopyFolder(const std::string& pRoot, const std::string& pFrom, const std::string& pTo) {
  if (!IsBelow(pRoot, pFrom) || !IsBelow(pRoot, pTo)) return false;
  if (!IsFolder(pFrom) || Exists(pTo)) return false;
  std::error_code error;
  stdfs::copy(pFrom, pTo, stdfs::copy_options::recursive | stdfs::copy_options::copy_symlinks, error);
  return !error;
}

// A folder that is missing or cannot be read gives an empty list.
std::vector<std::string> SubfolderNames(const std::string& pPath) {
  std::vector<std::string> names;
  std::error_code error;
  for (stdfs::directory_iterator it(pPath, error), end; !error && it != end; it.increment(error))
    if (IsFolder(it->path())) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool IsFile(const std::string& pPath) {
  std::error_code error;
  return stdfs::is_regular_file(stdfs::symlink_status(pPath, error));
}

uint64_t SizeOf(const std::string& pPath) {
  std::error_code error;
  // A missing path is no file, and the walk below then fails at once, giving 0.
  if (IsFile(pPath)) return stdfs::file_size(pPath, error);
  uint64_t total = 0;
  for (stdfs::recursive_directory_iterator it(pPath, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && !it->is_symlink()) total += it->file_size(error);
  return total;
}

std::string ModifiedText(const std::string& pPath) {
  struct stat info {};
  // Reads the entry itself, so a link reports its own time and not its target's.
  if (::lstat(pPath.c_str(), &info) != 0) return {};
  std::tm local{};
  if (!::localtime_r(&info.st_mtime, &local)) return {};
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

// Stops at the first open file; a missing folder has none and gives false.
bool AnyFileOpen(const std::string& pPath, const std::function<bool(const std::string&)>& pIsOpen) {
  std::error_code error;
  for (stdfs::recursive_directory_iterator it(pPath, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && !it->is_symlink() && pIsOpen(it->path().string())) return true;
  return false;
}

}  // namespace styler::folders
