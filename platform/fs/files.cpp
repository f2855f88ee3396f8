#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "com/com_error.h"

namespace fs {

namespace {

[[noreturn]] void RaiseIo(int err, const std::string& what, const std::string& path) {
  int32_t number = com::kPathFileAccessError;
  if (err == EACCES || err == EPERM || err == EROFS) number = com::kPermissionDenied;
  if (err == ENOENT || err == ENOTDIR) number = com::kPathNotFound;
  throw com::ComError(number, what + " '" + path + "': " + std::strerror(err));
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(size_t(n));
  }
  return true;
}

// The pieces of a content gathered into writes of at least kChunk bytes. A failed write raises
// WriteFailed with its errno.
class ChunkedWrite {
 public:
  struct WriteFailed {
    int err;
  };
  explicit ChunkedWrite(int fd) : fd_(fd) { buffer_.reserve(kChunk); }

  void add(std::string_view piece) {
    if (buffer_.size() + piece.size() > kChunk) flush();
    if (piece.size() >= kChunk)
      put(piece);
    else
      buffer_.append(piece);
  }
  void flush() {
    put(buffer_);
    buffer_.clear();
  }

 private:
  static constexpr size_t kChunk = size_t(1) << 20;
  void put(std::string_view data) const {
    if (!WriteAll(fd_, data)) throw WriteFailed{errno};
  }
  int fd_;
  std::string buffer_;
};

// How many symbolic links a write follows before it takes the path itself as the file.
constexpr int kMaxLinkHops = 40;

// A save of "name" writes its temporary copy as ".name.saving-" and six letters or digits, the
// characters mkostemp puts in place of "XXXXXX". The marker keeps a user's own hidden copies,
// such as ".name.backup", from ever being taken for one.
constexpr std::string_view kCopyMarker = ".saving-";
constexpr size_t kUniqueLength = 6;

// A save locks its copy before it writes anything to it. An empty copy younger than this may
// belong to a save that has created it and not yet locked it, so it is left for a later save.
constexpr time_t kEmptyCopyGraceSeconds = 60;

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string CopyPrefix(std::string_view base) { return "." + std::string(base) + std::string(kCopyMarker); }

// True for the name a save of `base` gives its temporary copy.
bool IsTemporaryCopyOf(std::string_view name, std::string_view base) {
  const std::string prefix = CopyPrefix(base);
  if (name.size() != prefix.size() + kUniqueLength || !name.starts_with(prefix)) return false;
  const std::string_view unique = name.substr(prefix.size());
  return std::all_of(unique.begin(), unique.end(), IsLetterOrDigit);
}

bool SameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A regular file of this user, which may be a copy whose save is over; an empty one only once
// it is old.
bool MayBeAbandoned(const struct stat& status) {
  if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) return false;
  return status.st_size > 0 || status.st_mtime + kEmptyCopyGraceSeconds <= std::time(nullptr);
}

// Removes the entry `name` of the folder `folder` when it is a temporary copy that its save
// abandoned. A save holds an exclusive lock on its copy from just after creating it until the
// copy is renamed, and the system releases the lock when the saving process dies; so a copy
// that can be locked here is not being written by anyone. Links are never followed, and the
// name is removed only while it still names the file that was checked.
void RemoveIfAbandoned(int folder, const char* name) {
  struct stat named {};
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !MayBeAbandoned(named)) return;
  const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat again {};
  if (::fstat(fd, &opened) == 0 && SameInode(opened, named) && MayBeAbandoned(opened) &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(folder, name, &again, AT_SYMLINK_NOFOLLOW) == 0 &&
      SameInode(again, opened))
    ::unlinkat(folder, name, 0);
  ::close(fd);
}

// Removes what interrupted saves of the file `base` in `folder` left behind. Best effort: a
// copy that cannot be checked or removed stays, and the save goes on.
void RemoveLeftoverCopies(const std::string& folder, const std::string& base) {
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = ::readdir(entries))
    if (IsTemporaryCopyOf(entry->d_name, base)) RemoveIfAbandoned(::dirfd(entries), entry->d_name);
  ::closedir(entries);
}

// Creates the temporary copy for a save of the file `base` in `folder`, locked against removal
// by another save.
// Returns its descriptor (negative with errno set on failure) and puts its path in `pTemp`.
int CreateTemporaryCopy(const std::string& folder, const std::string& base, std::string& pTemp) {
  std::string pattern = folder + "/" + CopyPrefix(base) + std::string(kUniqueLength, 'X');
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return fd;
  // A file system without locks leaves the copy unlocked; removal then fails to lock it too.
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  pTemp = pattern;
  return fd;
}

}  // namespace

std::string ReplacedFile(const std::string& path) {
  std::filesystem::path file(path);
  std::error_code error;
  for (int hops = 0; hops < kMaxLinkHops; ++hops) {
    if (!std::filesystem::is_symlink(file, error)) {
      if (hops == 0) return path;
      const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
      return error ? file.string() : target.string();
    }
    const std::filesystem::path to = std::filesystem::read_symlink(file, error);
    if (error) return path;
    file = to.is_absolute() ? to : file.parent_path() / to;
  }
  return path;
}

FileKind KindOfFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileKind::None;
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  return S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Special;
}

int OpenRegularFile(const std::string& path) {
  // The error of a path that names no regular file: a folder or a special file.
  auto refuse = [](const struct stat& st) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return -1;
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  if (!S_ISREG(st.st_mode)) return refuse(st);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  const bool looked = ::fstat(fd, &st) == 0;
  if (looked && S_ISREG(st.st_mode)) {
    // Reads of a regular file wait for the disk as they always do.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
  }
  const int err = errno;
  ::close(fd);
  if (looked) return refuse(st);
  errno = err;
  return -1;
}

std::optional<std::string> ReadFile(const std::string& path) {
  int fd = OpenRegularFile(path);
  if (fd < 0) return std::nullopt;
  std::string out;
  struct stat st {};
  if (::fstat(fd, &st) == 0) out.reserve(size_t(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, size_t(n));
  }
  ::close(fd);
  return out;
}

std::optional<std::time_t> KeptCreationTime(const std::string& path) {
  char text[32] = {};
  const ssize_t length = ::getxattr(path.c_str(), kCreationAttribute, text, sizeof text - 1);
  if (length <= 0) return std::nullopt;
  std::time_t seconds = 0;
  for (ssize_t i = 0; i < length; ++i) {
    if (text[i] < '0' || text[i] > '9' || seconds > (std::numeric_limits<std::time_t>::max() - 9) / 10)
      return std::nullopt;
    seconds = seconds * 10 + (text[i] - '0');
  }
  return seconds;
}

std::optional<std::time_t> CreationTime(const std::string& path) {
  if (const std::optional<std::time_t> kept = KeptCreationTime(path)) return kept;
  struct statx status {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &status) != 0 || (status.stx_mask & STATX_BTIME) == 0)
    return std::nullopt;
  return status.stx_btime.tv_sec;
}

void WriteFileAtomic(const std::string& path, std::string_view data) {
  WriteFileAtomic(path, [data](const ContentPiece& write) { write(data); });
}

void WriteFileAtomic(const std::string& path, const std::function<void(const ContentPiece& write)>& content) {
  const std::string target = ReplacedFile(path);
  const std::string folder = ParentFolder(target);
  const size_t slash = target.find_last_of('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  RemoveLeftoverCopies(folder, base);
  std::string tmp;
  const int fd = CreateTemporaryCopy(folder, base, tmp);
  if (fd < 0) RaiseIo(errno, "Cannot write", path);
  // Keep the permissions of the file being replaced; a new file gets the usual 0666 less umask.
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  // The copy takes the creation date of the file it replaces; a file system without extended
  // attributes keeps none, and the new file's own birth time stands.
  if (const std::optional<std::time_t> created = CreationTime(target)) {
    const std::string text = std::to_string(*created);
    ::fsetxattr(fd, kCreationAttribute, text.data(), text.size(), 0);
  }
  // The copy stays open, and so locked, until it has its final name.
  const char* failed = nullptr;
  int err = 0;
  try {
    ChunkedWrite out(fd);
    content([&out](std::string_view piece) { out.add(piece); });
    out.flush();
  } catch (const ChunkedWrite::WriteFailed& e) {
    failed = "Cannot write";
    err = e.err;
  } catch (...) {
    ::unlink(tmp.c_str());
    ::close(fd);
    throw;
  }
  if (failed == nullptr && ::fsync(fd) != 0)
    failed = "Cannot write";
  else if (failed == nullptr && ::rename(tmp.c_str(), target.c_str()) != 0)
    failed = "Cannot replace";
  if (failed != nullptr && err == 0) err = errno;
  if (failed != nullptr) ::unlink(tmp.c_str());
  ::close(fd);
  if (failed != nullptr) RaiseIo(err, failed, path);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ParentFolder(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

FolderLock::FolderLock(const std::string& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

}  // namespace fs
