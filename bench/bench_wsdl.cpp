// What reading a WSDL costs as the service grows: the description of a document/literal service
// of SMALL and of LARGE operations (each with its own request and answer elements, messages and
// binding operation, as a generated service has them) loaded from its text and read by the
// readers' one WSDL reader, the two timed together on one document of each size as a caller
// meets them, against the bare libxml2 parse of the same text, and how the reading grew from the
// small service to the large one. A reader that indexes once grows as the document does (about
// ten times for ten times the operations); one that searched the whole document for each
// operation would grow a hundredfold. A third, very large service proves that reading never
// stalls.
//
// Usage: bench_wsdl [--operations SMALL] [--large N] [--huge N] [--repetitions N]
//        (defaults 200, 2000, 100000 and 15; --huge 0 leaves the third out)
// Exit code 1 when a reading lists the wrong operations; the ratio itself never fails the run.

#include <libxml/parser.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "generated_wsdl.h"
#include "soap/wsdl.h"
#include "xml/xml.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr double kTargetGrowth = 12;

struct Timing {
  double parseMs = 0;
  double readMs = 0;  // the load of the text and the description read together
  bool right = true;
};

// One round of one size: the bare parse, then the layer's load and the description read of one
// document, timed together. The bare document is freed only after both: the allocator gathers
// the small blocks freed before at the next large request, and the freed bare document would so
// be paid for inside the layer's load.
Timing Measure(int operations) {
  const std::string text = soaptest::GeneratedWsdl(operations);
  Timing timing;
  Clock::time_point start = Clock::now();
  const std::unique_ptr<xmlDoc, bench::FreeDoc> bare(
      xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, bench::kBareOptions));
  timing.parseMs = MsSince(start);

  start = Clock::now();
  xml::Document document;
  document.loadXML(text);
  const soap::WsdlDescription description = soap::ReadDescription(document);
  timing.readMs = MsSince(start);
  const soap::WsdlPort& port = soap::PickPort(description, "", "");
  const auto last = port.operations.find("Operation" + std::to_string(operations - 1));
  timing.right = int(port.operations.size()) == operations && last != port.operations.end() &&
                 last->second.parameters == std::vector<std::string>{"code", "count"} &&
                 last->second.result && last->second.result->typeName == "string";
  return timing;
}

}  // namespace

int main(int argc, char** argv) {
  int small = 200, large = 2000, huge = 100000, repetitions = 15;
  if (!bench::ReadOptions(argc, argv,
                          {{"--operations", {&small, 1}},
                           {"--large", {&large, 2}},
                           {"--huge", {&huge, 0}},
                           {"--repetitions", {&repetitions, 1}}})) {
    std::fprintf(stderr, "usage: bench_wsdl [--operations N] [--large N] [--huge N] [--repetitions N]\n");
    return 2;
  }
  // One round of each size first, not counted: the code, the allocator's heap and the page
  // tables are then warm for both sizes alike, and the first size measured pays for none of it.
  bool right = Measure(small).right && Measure(large).right;
  // The sizes take turns, so that a change in the machine's load weighs on both alike.
  std::vector<Timing> smalls, larges;
  for (int r = 0; r < repetitions; ++r) {
    smalls.push_back(Measure(small));
    larges.push_back(Measure(large));
  }
  const auto medians = [](const std::vector<Timing>& timings) {
    Timing median;
    std::vector<double> parses, reads;
    for (const Timing& t : timings) {
      parses.push_back(t.parseMs);
      reads.push_back(t.readMs);
      median.right = median.right && t.right;
    }
    median.parseMs = Median(parses);
    median.readMs = Median(reads);
    return median;
  };
  const Timing a = medians(smalls);
  const Timing b = medians(larges);
  right = right && a.right && b.right;
  const auto show = [](int operations, const Timing& t) {
    std::printf("%d operations: bare parse %.2f ms, load and description read %.2f ms (%s a tenth of a second)\n",
                operations, t.parseMs, t.readMs, t.readMs < 100 ? "under" : "over");
  };
  show(small, a);
  show(large, b);
  if (huge > 0) {
    const Timing c = Measure(huge);
    right = right && c.right;
    show(huge, c);
  }
  if (!right) {
    std::printf("a reading listed the wrong operations\n");
    return 1;
  }
  std::printf("ratio WSDL load and reading growth, %d to %d operations: %.2f (target <= %.0f)\n", small, large,
              b.readMs / a.readMs, kTargetGrowth);
  return 0;
}
