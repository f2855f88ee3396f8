#pragma once

#include <sys/types.h>

#include <string>

namespace fs {

// What makes two paths name one file. An existing file is known by its device and inode, so a
// symbolic link to it, a hard link and any other spelling of its path are the same file; a path
// where no file exists yet is known by its absolute form with the links of the folders that do
// exist resolved. Taken at the moment it is asked: a file replaced since is another file.
class FileIdentity {
 public:
  static FileIdentity Of(const std::string& path);

  bool exists() const { return exists_; }
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

 private:
  bool exists_ = false;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::string path_;
};

// True when both paths name one file (FileIdentity).
bool SameFile(const std::string& first, const std::string& second);

}  // namespace fs
