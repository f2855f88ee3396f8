// What reading a web-service description holds in memory when its imports are large: a
// description of ten imports of 8 MiB of small schema declarations (each about sixteen times its
// size parsed), read under the answer limit of 64 MB by the SOAP client (as a generated script
// sets it up) and by the wizards' read, each in a process of its own, against the same documents
// downloaded bare, without a parse, one after another. Both reads must be refused for what their
// documents would take parsed; what they hold over the bare downloads is measured against the
// parse bound of one read (as large as the answer limit). A peer in a process of its own serves them.
//
// Usage: bench_description_memory [--imports-mib N]   (default 8, the size of each import)
// Exit code 1 when a read is not refused for its documents' memory; the ratio never fails the run.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "bench_support.h"
#include "com/com_error.h"
#include "importing_wsdl.h"
#include "soap/http_transport.h"
#include "soap/soap_set_up.h"
#include "wsdl_download.h"

namespace {

constexpr double kTargetRatio = 1.1;
constexpr long kPeakTargetMb = 200;

// One road's outcome: whether it was refused for memory, and the peak of its process.
struct Road {
  bool refusedForMemory = false;
  long peakMb = 0;
};

template <class Body>
Road Measure(Body body) {
  struct rusage usage {};
  const bool refused = bench::InOwnProcess<bool>("bench_description_memory", body, &usage);
  return {refused, usage.ru_maxrss / 1024};
}

bool SaysMemory(const std::string& text) {
  return text.find("takes more memory once parsed") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  int importMib = 8;
  if (!bench::ReadOptions(argc, argv, {{"--imports-mib", {&importMib, 1}}})) {
    std::fprintf(stderr, "usage: bench_description_memory [--imports-mib N]\n");
    return 2;
  }
  soaptest::ImportsPeer peer(size_t(importMib) << 20);
  const std::string address = peer.Url("/small.wsdl");
  const Road bare = Measure([&] {
    soap::HttpSettings settings;
    settings.maxAnswerBytes = int64_t(1) << 30;
    soap::Exchange({address, {}, {}}, settings);
    for (int i = 0; i < 10; ++i)
      soap::Exchange({peer.Url("/small/" + std::to_string(i) + ".xsd"), {}, {}}, settings);
    return true;
  });
  const Road client = Measure([&] {
    try {
      soap::SetUpClient({.wsdlUrl = address, .cancel = {}});
    } catch (const com::ComError& e) {
      return SaysMemory(e.description());
    }
    return false;
  });
  const Road wizard = Measure([&] {
    const VireoWebCall::WsdlRead read = VireoWebCall::ReadWsdl(address);
    return read.failure.kind == VireoWebCall::WsdlFailureKind::TooCostly && SaysMemory(read.reason);
  });
  const long bound = long(soap::kDefaultMaxAnswerBytes >> 20);
  std::printf("ten imports of %d MiB of small declarations, answer limit and parse bound %ld MB\n", importMib,
              bound);
  std::printf("  %-40s peak %5ld MB\n", "bare downloads, no parse", bare.peakMb);
  for (const auto& [name, road] : {std::pair<const char*, Road>{"SOAP client (SetUpClient)", client},
                                   std::pair<const char*, Road>{"wizards' read (ReadWsdl)", wizard}})
    std::printf("  %-40s peak %5ld MB (%s %ld MB), %s\n", name, road.peakMb,
                road.peakMb < kPeakTargetMb ? "under" : "over", kPeakTargetMb,
                road.refusedForMemory ? "refused for memory" : "NOT refused for memory");
  if (!client.refusedForMemory || !wizard.refusedForMemory) {
    std::printf("a read was not refused for what its documents take parsed\n");
    return 1;
  }
  const long held = std::max(client.peakMb, wizard.peakMb) - bare.peakMb;
  std::printf(
      "ratio description read's memory over the bare downloads to the parse bound: %.2f (target <= %.1f)\n",
      double(held) / double(bound), kTargetRatio);
  return 0;
}
