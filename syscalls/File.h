#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The file operations of the desktop's file manager.
enum APIShellFileOps : int32_t {
  ShellMove = 1,
  ShellCopy = 2,
  ShellDelete = 3,
  ShellRename = 4,
};

// Copies, moves, renames and deletes files and folders the way a desktop file manager does:
// nothing is ever overwritten, and deleting moves to the desktop's trash (the freedesktop.org
// trash), from where the user can restore it. The class keeps no state between calls.
class File {
 public:
  // `ShellCopy` and `ShellMove` put every file or folder of `FilesFrom` into the folder `FileTo`
  // (one source may also get `FileTo` as its new name; a missing folder is made for several);
  // `ShellRename` gives the one source the name `FileTo` (a bare name stays in the source's
  // folder); `ShellDelete` moves the sources to the trash and ignores `FileTo`. Every source must
  // exist and no target may exist, or nothing is done and the answer is false; false too for an
  // unknown operation or when the system refuses a step (a trash on another device, no rights).
  // An empty name, or one holding a zero character, raises -2147221489 (source
  // "ShellOperation", "ShellFileOperation Failed.").
  bool ShellFileOperation(int32_t Operation, const std::vector<std::string>& FilesFrom,
                          const std::string& FileTo) const;

  // `ShellDelete` of `FileNames`: they go to the trash. An empty list raises 9.
  bool ShellDeleteToRecycleBin(std::vector<std::string>& FileNames) const;

  // The short form of a path. Linux file names have no second, short form, so this is the
  // path itself when the file or folder exists, and an empty text when it does not.
  std::string GetShortName(const std::string& LongFileName) const;
};
