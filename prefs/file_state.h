#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace prefs {

// What tells one version of a file from another without reading it: device, inode, size and
// modification time to the nanosecond. A rewrite that keeps all four is not told apart: where the
// file system's timestamps are coarse, a rewrite within one tick of the last one can do so.
struct FileState {
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified;

  bool operator==(const FileState& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

// The state of the regular file at `path`; nullopt when there is none.
inline std::optional<FileState> StateOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileState{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

}  // namespace prefs
