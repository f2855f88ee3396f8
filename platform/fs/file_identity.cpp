/*
 * Knows a file by device and inode when stat succeeds, and by its resolved path text when it does
 * not.
 */
#include "file_identity.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace fs {

FileIdentity FileIdentity::Of(const std::string& path) {
  FileIdentity identity;
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    identity.exists_ = true;
    identity.device_ = status.st_dev;
    identity.inode_ = status.st_ino;
    return identity;
  }
  // Device and inode stay zero here, so only the path text tells two such identities apart.
  std::error_code error;
  const std::filesystem::path resolved =
      std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  identity.path_ = error ? path : resolved.lexically_normal().string();
  return identity;
}

bool SameFile(const std::string& first, const std::string& second) {
  return FileIdentity::Of(first) == FileIdentity::Of(second);
}

}  // namespace fs
