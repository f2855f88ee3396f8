// What reading a WSDL costs as the service grows: the description of a document/literal service
// of SMALL and of LARGE operations (each with its own request and answer elements, messages and
// binding operation, as a generated service has them) read by the readers' one WSDL reader,
// against the bare libxml2 parse of the same text, and how the reading grew from the small
// service to the large one. A reader that indexes once grows as the document does (about ten
// times for ten times the operations); one that searched the whole document for each operation
// would grow a hundredfold. The small service is read in as many copies as make up the large
// one's size, the time shared among them, so that both sizes pass through the same amount of
// memory and the processor's caches favour neither. A third, very large service proves that
// reading never stalls.
//
// Usage: bench_wsdl [--operations SMALL] [--large N] [--huge N] [--repetitions N]
//        (defaults 200, 2000, 100000 and 15; --huge 0 leaves the third out)
// Exit code 1 when a reading lists the wrong operations; the ratio itself never fails the run.

#include <libxml/parser.h>

#include <algorithm>
#include <cstdio>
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
  double loadMs = 0;
  double readMs = 0;
  bool right = true;
};

// The medians of one size: the bare parse, the layer's load and the description read of one
// document. `copies` documents are handled one after the other each time and the time is shared
// among them, so that the small size goes through as much memory as the large one and the growth
// shows the readers' work, not how much of the document the processor's caches hold.
Timing Measure(int operations, int repetitions, int copies) {
  const std::string text = soaptest::GeneratedWsdl(operations);
  std::vector<double> parses, loads, reads;
  Timing timing;
  for (int r = 0; r < repetitions; ++r) {
    std::vector<xmlDocPtr> bare(copies);
    Clock::time_point start = Clock::now();
    for (xmlDocPtr& doc : bare)
      doc = xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, bench::kBareOptions);
    parses.push_back(MsSince(start) / copies);
    for (xmlDocPtr doc : bare) xmlFreeDoc(doc);

    std::vector<xml::Document> documents(copies);
    start = Clock::now();
    for (xml::Document& document : documents) document.loadXML(text);
    loads.push_back(MsSince(start) / copies);
    std::vector<soap::WsdlDescription> descriptions;
    descriptions.reserve(copies);
    start = Clock::now();
    for (const xml::Document& document : documents) descriptions.push_back(soap::ReadDescription(document));
    reads.push_back(MsSince(start) / copies);
    const soap::WsdlPort& port = soap::PickPort(descriptions.back(), "", "");
    const auto last = port.operations.find("Operation" + std::to_string(operations - 1));
    timing.right = timing.right && int(port.operations.size()) == operations &&
                   last != port.operations.end() &&
                   last->second.parameters == std::vector<std::string>{"code", "count"} &&
                   last->second.result && last->second.result->typeName == "string";
  }
  timing.parseMs = Median(parses);
  timing.loadMs = Median(loads);
  timing.readMs = Median(reads);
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
  const int copies = std::max(1, large / small);
  // One round of each size first, not counted: the code, the allocator's heap and the page
  // tables are then warm for both sizes alike, and the first size measured pays for none of it.
  bool right = Measure(small, 1, copies).right && Measure(large, 1, 1).right;
  // The sizes take turns, so that a change in the machine's load weighs on both alike.
  std::vector<Timing> smalls, larges;
  for (int r = 0; r < repetitions; ++r) {
    smalls.push_back(Measure(small, 1, copies));
    larges.push_back(Measure(large, 1, 1));
  }
  const auto medians = [](const std::vector<Timing>& timings) {
    Timing median;
    std::vector<double> parses, loads, reads;
    for (const Timing& t : timings) {
      parses.push_back(t.parseMs);
      loads.push_back(t.loadMs);
      reads.push_back(t.readMs);
      median.right = median.right && t.right;
    }
    median.parseMs = Median(parses);
    median.loadMs = Median(loads);
    median.readMs = Median(reads);
    return median;
  };
  const Timing a = medians(smalls);
  const Timing b = medians(larges);
  right = right && a.right && b.right;
  const auto show = [](int operations, const Timing& t) {
    std::printf(
        "%d operations: bare parse %.2f ms, load %.2f ms, description read %.2f ms (%s a tenth of a "
        "second together)\n",
        operations, t.parseMs, t.loadMs, t.readMs, t.loadMs + t.readMs < 100 ? "under" : "over");
  };
  show(small, a);
  show(large, b);
  if (huge > 0) {
    const Timing c = Measure(huge, 1, 1);
    right = right && c.right;
    show(huge, c);
  }
  if (!right) {
    std::printf("a reading listed the wrong operations\n");
    return 1;
  }
  std::printf("ratio WSDL reading growth, %d to %d operations: %.2f (target <= %.0f)\n", small, large,
              b.readMs / a.readMs, kTargetGrowth);
  return 0;
}
