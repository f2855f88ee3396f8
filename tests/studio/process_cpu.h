#pragma once

// The processor time of this program together with its children, ended and running, and the
// children that run: what a layout given up may still cost after the user cancelled it.

#include <dirent.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace studio_test {

// The processes whose parent is this program, read from every process's status line.
inline std::vector<pid_t> RunningChildren() {
  std::vector<pid_t> children;
  DIR* processes = ::opendir("/proc");
  if (!processes) return children;
  while (const dirent* entry = ::readdir(processes)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The name, in parentheses, may hold blanks: the fields are counted after its end.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string state;
    long parent = 0;
    if (fields >> state >> parent && parent == ::getpid()) children.push_back(pid_t(pid));
  }
  ::closedir(processes);
  return children;
}

// Milliseconds of processor time of one running process so far; 0 once it has gone.
inline double ProcessCpuMs(pid_t pPid) {
  std::ifstream stat("/proc/" + std::to_string(pPid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  // The user and system times are the 14th and 15th fields, the 12th and 13th after the name.
  for (int skipped = 0; skipped < 11 && fields >> field; ++skipped) {
  }
  double user = 0, system = 0;
  if (!(fields >> user >> system)) return 0;
  return (user + system) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

// Milliseconds of processor time this program, the children it has collected and the children
// still running have used so far.
inline double ProgramAndChildrenCpuMs() {
  const auto ms = [](const timeval& pTime) {
    return double(pTime.tv_sec) * 1e3 + double(pTime.tv_usec) / 1e3;
  };
  rusage self{}, collected{};
  ::getrusage(RUSAGE_SELF, &self);
  ::getrusage(RUSAGE_CHILDREN, &collected);
  double total = ms(self.ru_utime) + ms(self.ru_stime) + ms(collected.ru_utime) + ms(collected.ru_stime);
  for (const pid_t child : RunningChildren()) total += ProcessCpuMs(child);
  return total;
}

}  // namespace studio_test
