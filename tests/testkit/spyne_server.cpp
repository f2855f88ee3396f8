/*
 * Runs a Python script as a child process and learns its port from the first line the script
 * prints. The constructor spawns the interpreter with its stdout on a pipe and reads the port from
 * the other end; the destructor ends and reaps the child by the process id kept from the start. A
 * start that fails leaves the port at 0, which WaitUntilAnswering refuses at once instead of
 * polling over HTTP.
 */
#include "spyne_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace testkit {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

// Starts `argv` with its stdout on `outFd` (or left as it is for -1); returns the process id,
// or -1 when it could not be started.
pid_t Spawn(const std::vector<std::string>& argv, int outFd) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, args.front(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// The first line `fd` gives within `timeout`, without its line break; "" when none comes.
std::string ReadFirstLine(int fd, std::chrono::milliseconds timeout) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd wait{fd, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The cast drops fractions of a millisecond, so one is added to keep the loop from spinning
    // through the last of them.
    if (poll(&wait, 1, int(left.count()) + 1) <= 0) continue;
    char c = 0;
    // The end of the output before a line break gives "", and a line begun is dropped.
    if (read(fd, &c, 1) != 1) return "";
    if (c == '\n') return line;
    line += c;
  }
  return "";
}

}  // namespace

bool SpyneServer::Available() {
  const pid_t pid = Spawn({kPython, "-c", "import spyne"}, -1);
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

SpyneServer::SpyneServer() : SpyneServer(FLOWQUILL_SPYNE_REPOSITORY) {}

SpyneServer::SpyneServer(const std::string& script) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
  pid_ = Spawn({kPython, script, "0"}, pipeFds[1]);
  // With this copy of the write end still open, a child that dies early would cause no end of
  // file, and the read would last the full 20 seconds.
  close(pipeFds[1]);
  if (pid_ > 0) port_ = std::atoi(ReadFirstLine(pipeFds[0], std::chrono::seconds(20)).c_str());
  close(pipeFds[0]);
}

SpyneServer::~SpyneServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  for (int attempt = 0; attempt < 40; ++attempt) {
    // This both asks whether the child has ended and reaps it, so no zombie is left.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool SpyneServer::WaitUntilAnswering(const std::string& path) const {
  if (port_ <= 0) return false;
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(std::chrono::milliseconds(500));
  for (int attempt = 0; attempt < 50; ++attempt) {
    auto answer = client.Get(path);
    if (answer && answer->status == 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace testkit
