#pragma once

#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace VireoStudio {

// The name of the layout program's file.
inline constexpr const char* kLayoutProgram = "vireo-layout";

// The layout program (vireo-layout) as the designer finds it: beside the running program, or in
// the bin folder beside the program's own folder, as a build tree holds it. "" when neither holds
// it. Nothing a setting, the environment or a document says can name another program.
std::string LayoutProgramPath();

// For tests only: makes `pPath` the layout program, when it is one, until the next call; ""
// restores the program's own.
void OverrideLayoutProgram(const std::string& pPath);

// The most memory, in megabytes, that the layout program may take for one arrangement: half of
// the computer's memory, so that a layout that would take more ends on its own limit instead of
// starving the designer and every other program.
uint64_t LayoutMemoryLimitMb();

// For tests only: makes `pMegabytes` the limit until the next call; 0 restores the computer's.
void OverrideLayoutMemoryLimit(uint64_t pMegabytes);

// One run of the layout program as a child of the designer, under the memory limit, talking
// through a socket in place of its standard input and output. Kill may come from any thread,
// also while another waits in Exchange or Wait; the child is ended and collected when the
// object goes, so that it never outlives its run.
class LayoutChild {
 public:
  // Starts `pProgram` with the limit; raises com::ComError when it cannot be started.
  LayoutChild(const std::string& pProgram, uint64_t pMemoryLimitMb);
  ~LayoutChild();
  LayoutChild(const LayoutChild&) = delete;
  LayoutChild& operator=(const LayoutChild&) = delete;

  // Sends the whole request, then reads the answer until the child closes its end. A child that
  // dies half-way leaves the answer short.
  std::string Exchange(const std::string& pRequest);
  // Waits until the child has ended: its exit code, or 128 and the number of the signal that
  // ended it.
  int Wait();
  // Ends the child at once, unless it has already been collected.
  void Kill();

 private:
  std::mutex mutex_;
  pid_t pid_ = 0;
  bool collected_ = false;
  int exit_ = 0;
  int socket_ = -1;
};

}  // namespace VireoStudio
