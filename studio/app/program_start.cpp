#include "program_start.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "com/com_error.h"
#include "com/errno_number.h"

extern char** environ;

namespace VireoStudio {

void StartProgram(const std::string& pPath) {
  if (pPath.empty()) com::Raise(com::kPathNotFound, "StartProgram");
  char* const argv[] = {const_cast<char*>(pPath.c_str()), nullptr};
  pid_t child = 0;
  // posix_spawn reports a program that cannot be executed as its own result.
  if (const int error = posix_spawn(&child, pPath.c_str(), nullptr, nullptr, argv, environ); error != 0) {
    const int32_t number = com::ErrorNumberOfErrno(error);
    throw com::ComError(number, com::PlatformDescription(number) + ": " + pPath, "StartProgram");
  }
  // The started program runs on its own; its end is collected so that it leaves no zombie.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace VireoStudio
