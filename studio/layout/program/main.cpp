// vireo-layout: the designer's automatic layouts, computed in a process of their own so that no
// failure of the layout library can take the designer and its open documents down with it.
//
// Usage: vireo-layout [--memory-limit-mb N]
// Reads one layout request from standard input, writes the arrangement to standard output and
// ends with one of the codes of LayoutProgramExit (layout_exchange.h); the memory limit holds the
// whole address space of this process. The program ends with the thread of the designer that
// started it.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "graphviz_arrange.h"
#include "layout_exchange.h"

namespace {

// The layout library answers an allocation it cannot have with a null block, which it then
// writes to: a crash right after a refused allocation is the memory running out.
void OnCrash(int pSignal) {
  if (errno == ENOMEM) _exit(VireoStudio::kLayoutOutOfMemory);
  signal(pSignal, SIG_DFL);
  raise(pSignal);
}

void CatchCrashes() {
  static char stack[64 * 1024];
  stack_t alternate{};
  alternate.ss_sp = stack;
  alternate.ss_size = sizeof stack;
  sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_handler = OnCrash;
  action.sa_flags = SA_ONSTACK;
  sigaction(SIGSEGV, &action, nullptr);
  sigaction(SIGBUS, &action, nullptr);
}

// A build with the address sanitizer keeps the sanitizer's shadow of all memory in the address
// space, far beyond any limit, so that build runs without one.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceOfItsOwn = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceOfItsOwn = false;
#else
constexpr bool kAddressSpaceOfItsOwn = true;
#endif
#else
constexpr bool kAddressSpaceOfItsOwn = true;
#endif

// Lowers the limit of the address space to `pMegabytes`; a lower limit the program was started
// under stays.
bool LimitMemory(const char* pMegabytes) {
  char* end = nullptr;
  const unsigned long long megabytes = std::strtoull(pMegabytes, &end, 10);
  if (end == pMegabytes || *end != '\0' || megabytes == 0) return false;
  if (!kAddressSpaceOfItsOwn) return true;
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0) return false;
  const rlim_t wanted = rlim_t(megabytes) << 20;
  const auto lowered = [wanted](rlim_t pNow) {
    return pNow == RLIM_INFINITY || pNow > wanted ? wanted : pNow;
  };
  limit.rlim_cur = lowered(limit.rlim_cur);
  limit.rlim_max = lowered(limit.rlim_max);
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

std::string ReadAll(int pFd) {
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(pFd, buffer, sizeof buffer);
    if (got > 0)
      text.append(buffer, size_t(got));
    else if (got == 0 || errno != EINTR)
      return text;
  }
}

bool WriteAll(int pFd, const std::string& pText) {
  for (size_t at = 0; at < pText.size();) {
    const ssize_t put = write(pFd, pText.data() + at, pText.size() - at);
    if (put > 0)
      at += size_t(put);
    else if (errno != EINTR)
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (argc == 3 && std::strcmp(argv[1], "--memory-limit-mb") == 0) {
    if (!LimitMemory(argv[2])) return VireoStudio::kLayoutWrongRequest;
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: vireo-layout [--memory-limit-mb N] < request > arrangement\n");
    return VireoStudio::kLayoutWrongRequest;
  }
  CatchCrashes();
  try {
    const std::optional<VireoStudio::LayoutRequest> request = VireoStudio::ReadLayoutRequest(ReadAll(0));
    if (!request) {
      std::fprintf(stderr, "vireo-layout: the request cannot be read\n");
      return VireoStudio::kLayoutWrongRequest;
    }
    const VireoStudio::Arrangement arranged = VireoStudio::Arrange(request->kind, request->graph);
    return WriteAll(1, VireoStudio::WriteArrangement(arranged)) ? VireoStudio::kLayoutArranged
                                                                : VireoStudio::kLayoutLibraryFailed;
  } catch (const std::bad_alloc&) {
    return VireoStudio::kLayoutOutOfMemory;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vireo-layout: %s\n", error.what());
    return VireoStudio::kLayoutLibraryFailed;
  }
}
