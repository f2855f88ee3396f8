// What drawing a net onto the flow-diagram control, saving it back and redrawing it cost, set
// against parsing the same net file with bare libxml2.
//
// The program builds a net of the requested number of shapes through the net object itself (as
// many links as shapes, one link in three with two bend points, one shape in ten with a
// picture), saves it to a file, and then, over several repetitions, times in one loop: building
// the same net again through the net object (every shape and link added one by one, then saved
// from the control), the bare libxml2 parse of that file, its load through the XML layer,
// cNet.Draw onto an empty control, cNet.SaveChanges back into the net, and cNet.ReDraw onto the
// cleared control. It prints the median of each step, its ratio to the bare parse, and the same
// figures for a tenth of the size, so that the growth from the small net to the large one shows
// whether the work stays linear; the bare parse grows with the file alone, as the reference.
//
// Usage: bench_net [--shapes N]   (N >= 10, default 2000)
// Exit code 1 when a step fails or a redraw does not give back every shape, link and picture;
// the ratios themselves never fail the run.

#include <algorithm>
#include <chrono>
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

#include "bench_support.h"
#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "fs/temp_folder.h"
#include "net/cNet.h"
#include "net_builder.h"
#include "xml/xml.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr int kWarmups = 1;
constexpr int kRepetitions = 5;
constexpr double kTargetRatio = 20;        // draw + save + redraw over the bare parse
constexpr double kTargetGrowth = 1.5;      // cost per shape of the large net over the small one
constexpr double kTargetBuildGrowth = 12;  // building the large net over the small one (10 times as many)

using bench::kPictureEvery;
using bench::Paths;

// Builds the net with the net object and writes its file.
void BuildNet(int shapes, const Paths& paths, const std::string& file) {
  bench::BuildNet(shapes, paths).ownerDocument().save(file);
}

// ---- Timed steps -----------------------------------------------------------------------------

struct Timing {
  double build = 0, bare = 0, load = 0, draw = 0, save = 0, redraw = 0;
  double steps() const { return draw + save + redraw; }
};

int PicturesShown(const diagram::FlowDiagram& flow) {
  int count = 0;
  for (const diagram::FlowNode& node : flow.nodes()) count += node.Picture().isEmpty() ? 0 : 1;
  return count;
}

void ExpectWhole(const diagram::FlowDiagram& flow, int shapes, const char* step) {
  int pictures = (shapes + kPictureEvery - 1) / kPictureEvery;
  if (flow.nodes().Count() != shapes || flow.linkCount() != shapes || PicturesShown(flow) != pictures)
    throw std::runtime_error(std::string(step) + " gave " + std::to_string(flow.nodes().Count()) +
                             " shapes, " + std::to_string(flow.linkCount()) + " links and " +
                             std::to_string(PicturesShown(flow)) + " pictures");
}

// Building the net through the net object, in milliseconds; freeing it is not timed.
double TimeBuild(int shapes, const Paths& paths) {
  Clock::time_point start = Clock::now();
  xml::Node built = bench::BuildNet(shapes, paths);
  return MsSince(start);
}

Timing RunOnce(const std::string& file, int shapes, const Paths& paths) {
  Timing t;
  t.build = TimeBuild(shapes, paths);
  t.bare = bench::BareParse(file);
  cNet net;
  diagram::FlowDiagram flow;
  diagram::FlowDiagram store;
  Clock::time_point start = Clock::now();
  xml::Document doc;
  if (!doc.load(file)) throw std::runtime_error("layer failed to parse: " + doc.parseError().reason);
  t.load = MsSince(start);
  xml::Node element = doc.documentElement();
  start = Clock::now();
  net.Draw(flow, element, store);
  t.draw = MsSince(start);
  ExpectWhole(flow, shapes, "Draw");
  start = Clock::now();
  net.SaveChanges(element, flow, paths.entities);
  t.save = MsSince(start);
  start = Clock::now();
  flow.nodes().Clear();
  net.ReDraw(flow, element, store);
  t.redraw = MsSince(start);
  ExpectWhole(flow, shapes, "ReDraw");
  return t;
}

// The median of every step over the repetitions, each column on its own.
Timing Measure(int shapes, const fs::TempFolder& folder, const Paths& paths) {
  std::string file = folder.file("net_" + std::to_string(shapes) + ".xml");
  BuildNet(shapes, paths, file);
  std::vector<Timing> runs;
  for (int rep = 0; rep < kWarmups + kRepetitions; ++rep) {
    Timing t = RunOnce(file, shapes, paths);
    if (rep >= kWarmups) runs.push_back(t);
  }
  auto median = [&](double Timing::*field) {
    std::vector<double> v;
    for (const Timing& t : runs) v.push_back(t.*field);
    return Median(v);
  };
  Timing m{median(&Timing::build), median(&Timing::bare), median(&Timing::load),
           median(&Timing::draw),  median(&Timing::save), median(&Timing::redraw)};
  std::printf("%d shapes, %d links, net file %.2f MB\n", shapes, shapes,
              double(std::filesystem::file_size(file)) / (1024.0 * 1024.0));
  return m;
}

// ---- Report ----------------------------------------------------------------------------------

void PrintTable(const char* title, const Timing& t) {
  std::printf("%s (median milliseconds, ratio to the bare parse)\n", title);
  auto row = [&](const char* name, double ms) {
    std::printf("  %-22s %9.2f %8.2f\n", name, ms, ms / t.bare);
  };
  row("libxml2 parse", t.bare);
  row("layer load", t.load);
  row("Draw", t.draw);
  row("SaveChanges", t.save);
  row("ReDraw", t.redraw);
  row("draw + save + redraw", t.steps());
  row("build through cNet", t.build);
}

std::optional<int> ParseShapes(int argc, char** argv) {
  int shapes = 2000;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--shapes") != 0 || i + 1 >= argc) return std::nullopt;
    char* end = nullptr;
    long value = std::strtol(argv[++i], &end, 10);
    if (end == argv[i] || *end != '\0' || value < 10 || value > 1000000) return std::nullopt;
    shapes = int(value);
  }
  return shapes;
}

void Run(int shapes) {
  fs::TempFolder folder("bench_net");
  ::setenv("FLOWQUILL_HOME", folder.path().c_str(), 1);  // the net object's settings
  prefs::PrepareConfigFolder();
  Paths paths;
  int small = shapes / 10;
  Timing smallNet = Measure(small, folder, paths);
  Timing largeNet = Measure(shapes, folder, paths);
  std::printf("bench_net: %d repetitions after %d warm-up\n", kRepetitions, kWarmups);
  PrintTable(("net of " + std::to_string(small) + " shapes").c_str(), smallNet);
  PrintTable(("net of " + std::to_string(shapes) + " shapes").c_str(), largeNet);
  double growth = (largeNet.steps() / shapes) / (smallNet.steps() / small);
  std::printf("ratio draw+save+redraw to parse at %d shapes: %.2f (target <= %.0f)\n", shapes,
              largeNet.steps() / largeNet.bare, kTargetRatio);
  std::printf("cost per shape at %d over %d shapes: %.2f (linear is 1; target <= %.1f)\n", shapes, small,
              growth, kTargetGrowth);
  std::printf("growth %d -> %d shapes: libxml2 parse %.2f, build through cNet %.2f\n", small, shapes,
              largeNet.bare / smallNet.bare, largeNet.build / smallNet.build);
  std::printf("ratio building the net through cNet at %d over %d shapes: %.2f (target <= %.0f)\n", shapes,
              small, largeNet.build / smallNet.build, kTargetBuildGrowth);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<int> shapes = ParseShapes(argc, argv);
  if (!shapes) {
    std::fprintf(stderr, "usage: %s [--shapes N]   (N >= 10, default 2000)\n", argv[0]);
    return 1;
  }
  try {
    Run(*shapes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_net failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
