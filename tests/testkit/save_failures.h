#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// Ways to make a save into a folder fail, for the tests that a failed save leaves the old file
// whole: each arranges the failure and gives back what undoes it.
namespace testkit {

// Undoes what a failure arrangement changed.
class Undo {
 public:
  explicit Undo(std::function<void()> undo) : undo_(std::move(undo)) {}
  ~Undo() { undo_(); }
  Undo(const Undo&) = delete;
  Undo& operator=(const Undo&) = delete;

 private:
  std::function<void()> undo_;
};

struct SaveFailure {
  const char* name;
  // Arranges that writing in the folder fails; nullptr when it cannot be arranged here.
  std::function<std::unique_ptr<Undo>(const std::string& folder)> arrange;
};

inline void PrintTo(const SaveFailure& pFailure, std::ostream* pOut) { *pOut << pFailure.name; }

inline std::unique_ptr<Undo> ReadOnlyFolder(const std::string& folder) {
  ::chmod(folder.c_str(), 0555);
  auto undo = std::make_unique<Undo>([folder] { ::chmod(folder.c_str(), 0755); });
  // A user who may write anyway (root) cannot be stopped this way.
  if (::access(folder.c_str(), W_OK) == 0) return nullptr;
  return undo;
}

// Any file the process writes may hold 16 bytes at most, until the undo.
inline std::unique_ptr<Undo> FileSizeLimit(const std::string&) {
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = old;
  tight.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &tight);
  return std::make_unique<Undo>([old, handler] {
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
  });
}

inline std::string SaveFailureName(const testing::TestParamInfo<SaveFailure>& info) {
  return info.param.name;
}

}  // namespace testkit
