/*
 * Finds the layout program, starts it under a memory limit with a socket as its standard streams,
 * passes it a request, reads its answer, then ends and collects the process. A caller constructs
 * LayoutChild, calls Exchange once, since that shuts the sending side, and takes the exit code
 * from Wait. The instance mutex is held only around collecting and killing, so Kill can get in
 * while Exchange or Wait blocks. The program path and the limit have process-wide overrides under
 * a mutex of their own.
 */
#include "layout_child.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "com/com_error.h"
#include "com/errno_number.h"

extern char** environ;

namespace VireoStudio {

namespace {

// The limit when the computer does not tell its memory, and the least one it ever gets.
constexpr uint64_t kUnknownMemoryLimitMb = 4096;
constexpr uint64_t kLeastMemoryLimitMb = 1024;

struct Overrides {
  std::mutex mutex;
  std::optional<std::string> program;
  uint64_t limitMb = 0;
};

Overrides& TestOverrides() {
  static Overrides overrides;
  return overrides;
}

// A directory can carry the execute bit too, so the file type is checked as well. The error_code
// form makes a missing path give false instead of an exception.
bool IsProgram(const std::filesystem::path& pPath) {
  std::error_code error;
  return std::filesystem::is_regular_file(pPath, error) && ::access(pPath.c_str(), X_OK) == 0;
}

// Takes the error number as an argument because posix_spawn returns its error, whereas socketpair
// leaves it in errno.
[[noreturn]] void CannotStart(int pErrno, const std::string& pProgram) {
  const int32_t number = com::ErrorNumberOfErrno(pErrno);
  throw com::ComError(number, com::PlatformDescription(number) + ": " + pProgram, "LayoutChild");
}

// The child's end of the socket as its standard input and output, the signals it may meet as
// they are by default, and nothing blocked.
struct SpawnSetUp {
  explicit SpawnSetUp(int pChildEnd) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pChildEnd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pChildEnd, STDOUT_FILENO);
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // A signal the designer ignores would stay ignored across exec, and its blocked mask would be
    // inherited, so both are reset.
    for (const int signal : {SIGPIPE, SIGSEGV, SIGBUS, SIGTERM, SIGINT}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSetUp() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

}  // namespace

std::string LayoutProgramPath() {
  {
    Overrides& overrides = TestOverrides();
    const std::lock_guard lock(overrides.mutex);
    // An override that is no program gives "" and does not fall back to the search below.
    if (overrides.program) return IsProgram(*overrides.program) ? *overrides.program : std::string();
  }
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return {};
  const std::filesystem::path folder = program.parent_path();
  for (const std::filesystem::path& candidate :
       {folder / kLayoutProgram, (folder / ".." / "bin" / kLayoutProgram).lexically_normal()})
    if (IsProgram(candidate)) return candidate.string();
  return {};
}

void OverrideLayoutProgram(const std::string& pPath) {
  Overrides& overrides = TestOverrides();
  const std::lock_guard lock(overrides.mutex);
  overrides.program = pPath.empty() ? std::nullopt : std::optional<std::string>(pPath);
}

uint64_t LayoutMemoryLimitMb() {
  {
    Overrides& overrides = TestOverrides();
    const std::lock_guard lock(overrides.mutex);
    if (overrides.limitMb > 0) return overrides.limitMb;
  }
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return kUnknownMemoryLimitMb;
  // The shift binds after the product and turns bytes into megabytes: 4194304 pages of 4096 bytes
  // give 8192, while 262144 such pages give 512, raised to 1024.
  return std::max(uint64_t(pages) / 2 * uint64_t(pageSize) >> 20, kLeastMemoryLimitMb);
}

void OverrideLayoutMemoryLimit(uint64_t pMegabytes) {
  Overrides& overrides = TestOverrides();
  const std::lock_guard lock(overrides.mutex);
  overrides.limitMb = pMegabytes;
}

LayoutChild::LayoutChild(const std::string& pProgram, uint64_t pMemoryLimitMb) {
  int ends[2];
  // Both ends close on exec; the copies dup2 makes for the child's standard streams lack that flag
  // and stay open.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) CannotStart(errno, pProgram);
  const std::string limit = std::to_string(pMemoryLimitMb);
  char* const argv[] = {const_cast<char*>(pProgram.c_str()), const_cast<char*>("--memory-limit-mb"),
                        const_cast<char*>(limit.c_str()), nullptr};
  const SpawnSetUp setUp(ends[1]);
  // The designer's copy of the child's end is closed right after the start: while it stayed open,
  // recv would never see the end of the answer.
  const int failed = ::posix_spawn(&pid_, pProgram.c_str(), &setUp.actions, &setUp.attributes, argv, environ);
  ::close(ends[1]);
  // The destructor does not run when the constructor throws, so the remaining end is closed here.
  if (failed != 0) {
    ::close(ends[0]);
    CannotStart(failed, pProgram);
  }
  socket_ = ends[0];
}

LayoutChild::~LayoutChild() {
  // Killing first keeps Wait from blocking on a child that is still running.
  Kill();
  Wait();
  ::close(socket_);
}

std::string LayoutChild::Exchange(const std::string& pRequest) {
  for (size_t at = 0; at < pRequest.size();) {
    // A send may take only part of the request, so `at` advances by what went out. MSG_NOSIGNAL
    // makes a dead child an error here instead of a SIGPIPE.
    const ssize_t sent = ::send(socket_, pRequest.data() + at, pRequest.size() - at, MSG_NOSIGNAL);
    if (sent > 0)
      at += size_t(sent);
    else if (errno != EINTR)
      break;  // the child is gone: what it answered is read below
  }
  ::shutdown(socket_, SHUT_WR);
  std::string answer;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
    if (got > 0)
      answer.append(buffer, size_t(got));
    else if (got == 0 || errno != EINTR)
      return answer;
  }
}

// The child is waited for without collecting it first, so that a Kill from another thread never
// meets a process number that the system has already handed to another program.
int LayoutChild::Wait() {
  {
    const std::lock_guard lock(mutex_);
    if (collected_) return exit_;
  }
  siginfo_t ended{};
  while (::waitid(P_PID, id_t(pid_), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  const std::lock_guard lock(mutex_);
  // Another Wait may have collected the child between the two locks; its stored code is returned.
  if (collected_) return exit_;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  collected_ = true;
  // A child ended by SIGKILL, signal 9, gives 137.
  exit_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return exit_;
}

void LayoutChild::Kill() {
  const std::lock_guard lock(mutex_);
  if (!collected_) ::kill(pid_, SIGKILL);
}

}  // namespace VireoStudio
