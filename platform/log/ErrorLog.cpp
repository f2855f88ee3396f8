#include "ErrorLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Writes the whole text with one descriptor opened for appending, so blocks of two writers
// never interleave inside a line.
void AppendToFile(const std::string& path, std::string_view text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.remove_prefix(size_t(n));
  }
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
    AppendToFile(path_, Block(Now(), number, source, description));
  } catch (...) {
    // Nothing to report to: the block is lost.
  }
}
