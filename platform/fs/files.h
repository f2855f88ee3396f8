#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// File operations every library shares: whole-file reads, atomic rewrites and advisory locks.
namespace fs {

// What a path names, following symbolic links: nothing, a regular file, a folder, or a special
// file (a named pipe, a device or a socket). Nothing is opened, so looking never blocks.
enum class FileKind { None, Regular, Folder, Special };
FileKind KindOfFile(const std::string& path);

// Opens `path` for reading when it names a regular file, and only then; never blocks. The path is
// looked at before it is opened, so that a pipe, a device or a socket is never opened at all, and
// the open itself does not wait, so that one put in the file's place meanwhile is refused by the
// check of what was opened instead of freezing the caller. Every read of a file the user or a
// setting names goes through it. -1 otherwise, with errno telling why: the open's own error,
// EISDIR for a folder or EINVAL for a special file.
int OpenRegularFile(const std::string& path);

// The whole content of a regular file; nullopt when it cannot be opened (OpenRegularFile) or read.
std::optional<std::string> ReadFile(const std::string& path);

// The file that a write to `path` replaces: where `path` is a symbolic link (or a chain of them),
// the file it leads to, whether or not that exists yet; `path` itself otherwise.
std::string ReplacedFile(const std::string& path);

// The extended attribute in which a file replaced by WriteFileAtomic keeps the creation date of
// the first file of its name: the seconds since 1970 as decimal text.
inline constexpr const char* kCreationAttribute = "user.vireo.created";

// The creation date WriteFileAtomic kept on `path`, or none when it kept none.
std::optional<std::time_t> KeptCreationTime(const std::string& path);
// The creation date of `path`: the one kept on it, else its birth time; none when the file
// system keeps neither (or there is no such file).
std::optional<std::time_t> CreationTime(const std::string& path);

// Replaces `path` with `data` atomically: a temporary file in the folder of the file replaced
// (see ReplacedFile) is written, flushed and renamed over the old one, so a link stays and the
// file it leads to gets the new content and keeps the old one's creation date (CreationTime). Before that,
// the temporary copies that interrupted saves of the same file left in that folder are removed. Raises (70
// permission denied, 76 path not found, 75 otherwise) and leaves the old file untouched when any step fails.
void WriteFileAtomic(const std::string& path, std::string_view data);
// The same with the content handed over in pieces: `content` passes each piece to the writer it
// is given, in order, so that no whole copy of a large content is ever held. What `content`
// raises leaves the old file untouched and is raised again; a failed write raises as above.
using ContentPiece = std::function<void(std::string_view piece)>;
void WriteFileAtomic(const std::string& path, const std::function<void(const ContentPiece& write)>& content);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// The folder part of a path ("." when it has none).
std::string ParentFolder(const std::string& path);

// An exclusive advisory lock on a folder, held for the lifetime of the object, so that one
// read-modify-write of a file inside it is never interleaved with another's. Locking the
// folder itself creates no file; a folder that cannot be opened is simply not locked.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace fs
