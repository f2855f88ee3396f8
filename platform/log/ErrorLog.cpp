#include "ErrorLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.remove_prefix(size_t(n));
  }
}

// True when the descriptor still holds the file that `path` names, whose status it then puts in
// `held`: a writer that rolled the log over has given the name to a new file.
bool StillNamed(int fd, const std::string& path, struct stat& held) {
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// How often a writer opens the log again after finding it rolled over by another writer before it
// appends to what it holds: only a log rolled over without pause could use them all.
constexpr int kOpenAttempts = 8;

// Opens the log for appending, locked against every other writer (also of other processes), with
// room for `size` more bytes: a log that would grow past the cap becomes "<path>.1", replacing
// the part rolled over before, and a new file takes its name. -1 when the log cannot be opened.
// A log that cannot be rolled over (no right to rename in its folder) is appended to.
int OpenForAppend(const std::string& path, size_t size) {
  for (int attempt = 1;; ++attempt) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (attempt == kOpenAttempts) return fd;
    struct stat held {};
    if (StillNamed(fd, path, held)) {
      const bool full = held.st_size > 0 && uintmax_t(held.st_size) + size > ErrorLog::kMaxBytes;
      if (!full || ::rename(path.c_str(), (path + ".1").c_str()) != 0) return fd;
    }
    ::close(fd);
  }
}

// Appends the whole text with one descriptor opened for appending and locked, so blocks of two
// writers never interleave and never straddle a roll-over.
void AppendToFile(const std::string& path, std::string_view text) {
  const int fd = OpenForAppend(path, text.size());
  if (fd < 0) return;
  WriteAll(fd, text);
  ::close(fd);
}

}  // namespace

std::string ErrorLog::Now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

ErrorLog::ErrorLog(std::string path) : path_(std::move(path)) {}

std::string ErrorLog::Block(std::string_view date, int32_t number, std::string_view source,
                            std::string_view description) {
  std::string block;
  block.append(" -- ERROR --").append(kLineEnd);
  block.append("\tDATE   : ").append(date).append(kLineEnd);
  block.append("\tNUMBER : ").append(std::to_string(number)).append(kLineEnd);
  block.append("\tSOURCE : ").append(source).append(kLineEnd);
  block.append("\tDESCRIPTION: & ").append(description).append(kLineEnd);
  block.append(60, '-').append(kLineEnd);
  return block;
}

void ErrorLog::Append(int32_t number, std::string_view source, std::string_view description) const noexcept {
  try {
    AppendDated(Now(), number, source, description);
  } catch (...) {
    // Nothing to report to: the block is lost.
  }
}

void ErrorLog::AppendDated(std::string_view date, int32_t number, std::string_view source,
                           std::string_view description) const noexcept {
  try {
    AppendToFile(path_, Block(date, number, source, description));
  } catch (...) {
    // Nothing to report to: the block is lost.
  }
}
