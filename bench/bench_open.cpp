// What opening a large process document and drawing its root net cost, set against parsing the
// same file with bare libxml2.
//
// The program builds a document from the shipped example with 20 nets of 250 shapes each (5,000
// shapes, as many links, one link in three with bend points, one shape in ten with a picture),
// the first net the root and the others its sub-nets, writes it, and then, over several
// repetitions, times the bare libxml2 parse of the file and the document's own open: DocLoad
// (parse, structure and layout checks, pattern paths, the model bound) and DocShow (the window
// filled and the root net drawn). It prints the medians and their ratio.
//
// Usage: bench_open [--shapes-per-net N]   (N >= 5, default 250)
// Exit code 1 when a step fails or the root net does not come back whole; the ratio itself never
// fails the run.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_document.h"
#include "bench_support.h"
#include "config_folder.h"
#include "fs/temp_folder.h"
#include "net_builder.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr int kNets = 20;
constexpr int kWarmups = 1;
constexpr int kRepetitions = 5;
constexpr double kTargetRatio = 10;  // open and draw the root net over the bare parse

struct Timing {
  double bare = 0, load = 0, show = 0;
  double open() const { return load + show; }
};

Timing RunOnce(const std::string& file, int shapesPerNet) {
  Timing t;
  t.bare = bench::BareParse(file);
  bench::BenchDocument opened;
  cDocument& document = opened.document;
  Clock::time_point start = Clock::now();
  if (!document.DocLoad(1, file)) throw std::runtime_error("DocLoad refused the document");
  t.load = MsSince(start);
  start = Clock::now();
  document.DocShow();
  t.show = MsSince(start);
  const studio_test::FakeDocumentWindow* window = opened.window;
  if (!window || window->diagram.nodes().Count() != shapesPerNet ||
      window->diagram.linkCount() != shapesPerNet)
    throw std::runtime_error("the root net was not drawn whole");
  return t;
}

Timing Measure(const std::string& file, int shapesPerNet) {
  std::vector<Timing> runs;
  for (int rep = 0; rep < kWarmups + kRepetitions; ++rep) {
    Timing t = RunOnce(file, shapesPerNet);
    if (rep >= kWarmups) runs.push_back(t);
  }
  auto median = [&](double Timing::*field) {
    std::vector<double> v;
    for (const Timing& t : runs) v.push_back(t.*field);
    return Median(v);
  };
  return {median(&Timing::bare), median(&Timing::load), median(&Timing::show)};
}

std::optional<int> ParseShapes(int argc, char** argv) {
  int shapes = 250;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--shapes-per-net") != 0 || i + 1 >= argc) return std::nullopt;
    char* end = nullptr;
    long value = std::strtol(argv[++i], &end, 10);
    if (end == argv[i] || *end != '\0' || value < 5 || value > 100000) return std::nullopt;
    shapes = int(value);
  }
  return shapes;
}

void Run(int shapesPerNet) {
  fs::TempFolder folder("bench_open");
  ::setenv("FLOWQUILL_HOME", folder.path().c_str(), 1);  // the document's settings
  prefs::PrepareConfigFolder();
  const std::string file = folder.file("large.wfz");
  bench::WriteNetsDocument(kNets, shapesPerNet, file);
  const Timing t = Measure(file, shapesPerNet);
  std::printf(
      "bench_open: %d nets of %d shapes and %d links, file %.2f MB; %d repetitions after %d warm-up\n", kNets,
      shapesPerNet, shapesPerNet, double(std::filesystem::file_size(file)) / (1024.0 * 1024.0), kRepetitions,
      kWarmups);
  std::printf("  %-30s %9s %8s\n", "(median milliseconds)", "ms", "ratio");
  auto row = [&](const char* name, double ms) {
    std::printf("  %-30s %9.2f %8.2f\n", name, ms, ms / t.bare);
  };
  row("libxml2 parse", t.bare);
  row("DocLoad", t.load);
  row("DocShow (root net drawn)", t.show);
  row("open and draw", t.open());
  std::printf("ratio open and draw to parse: %.2f (target <= %.0f)\n", t.open() / t.bare, kTargetRatio);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<int> shapes = ParseShapes(argc, argv);
  if (!shapes) {
    std::fprintf(stderr, "usage: %s [--shapes-per-net N]   (N >= 5, default 250)\n", argv[0]);
    return 1;
  }
  try {
    Run(*shapes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_open failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
