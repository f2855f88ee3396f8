// What a very large process document costs to open, to keep in memory and to keep undo states
// of, set against bare libxml2 on the same file in the same run.
//
// The program builds a document from the shipped example with 200 nets of 250 shapes each
// (50,000 shapes, as many links, one link in three with bend points, one shape in ten with a
// picture), the first net the root and the others its sub-nets, and writes it into a scratch
// folder. Then:
//   - the document's open (DocLoad and DocShow, the root net drawn) against the bare libxml2
//     parse of the file, over several repetitions;
//   - the peak memory of each of those two roads, each run in a process of its own;
//   - one undo snapshot taken through the document against a bare libxml2 serialisation of the
//     same document into memory;
//   - the bytes one undo level keeps, over a history of several levels, against the file's size.
// It prints the figures and one `ratio` line per measure, the open against the parse last.
//
// Usage: bench_large [--nets N] [--shapes-per-net N] [--levels N] [--repetitions N]
// Exit code 1 when a step fails or the root net does not come back whole; the ratios themselves
// never fail the run.

#include <libxml/tree.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VireoSnapshot.h"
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

constexpr double kTargetOpen = 2;        // open and draw the root net over the bare parse
constexpr double kTargetPeak = 1.3;      // peak memory of the open over the bare parse's
constexpr double kTargetSnapshot = 1.5;  // one undo snapshot over a bare serialisation
constexpr double kTargetLevel = 0.2;     // bytes kept per undo level over the file's size

struct Options {
  int nets = 200;
  int shapesPerNet = 250;
  int levels = 21;
  int repetitions = 3;
};

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }
double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// The document opened and its root net drawn; raises when the net does not come back whole.
void OpenAndDraw(bench::BenchDocument& opened, const std::string& file, int shapesPerNet, double* loadMs,
                 double* showMs) {
  cDocument& document = opened.document;
  Clock::time_point start = Clock::now();
  if (!document.DocLoad(1, file)) throw std::runtime_error("DocLoad refused the document");
  if (loadMs) *loadMs = MsSince(start);
  start = Clock::now();
  document.DocShow();
  if (showMs) *showMs = MsSince(start);
  const studio_test::FakeDocumentWindow* window = opened.window;
  if (!window || window->diagram.nodes().Count() != shapesPerNet ||
      window->diagram.linkCount() != shapesPerNet)
    throw std::runtime_error("the root net was not drawn whole");
}

// Runs `road` in a process of its own and returns the most memory that process held, in bytes.
// The parent stays small while the roads run, so both start from the same footprint.
double PeakOfRoad(const std::function<void()>& road) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    int status = 0;
    try {
      road();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_large: a measured road failed: %s\n", e.what());
      status = 1;
    }
    std::fflush(nullptr);
    ::_exit(status);
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("a measured road did not end well");
  return double(usage.ru_maxrss) * 1024.0;
}

struct Peaks {
  double bare = 0, open = 0;
};

Peaks MeasurePeaks(const std::string& file, int shapesPerNet) {
  Peaks peaks;
  peaks.bare = PeakOfRoad([&] { bench::BareParse(file); });
  peaks.open = PeakOfRoad([&] {
    bench::BenchDocument opened;
    OpenAndDraw(opened, file, shapesPerNet, nullptr, nullptr);
  });
  return peaks;
}

struct OpenTimes {
  double bare = 0, load = 0, show = 0;
  double open() const { return load + show; }
};

OpenTimes MeasureOpen(const std::string& file, const Options& options) {
  std::vector<double> bare, load, show;
  for (int rep = 0; rep < options.repetitions; ++rep) {
    bare.push_back(bench::BareParse(file));
    bench::BenchDocument opened;
    double l = 0, s = 0;
    OpenAndDraw(opened, file, options.shapesPerNet, &l, &s);
    load.push_back(l);
    show.push_back(s);
  }
  return {Median(bare), Median(load), Median(show)};
}

// The bare side of a snapshot: libxml2 writing the whole document into memory.
double BareSerialise(xmlDocPtr doc) {
  Clock::time_point start = Clock::now();
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(doc, &text, &size);
  const double ms = MsSince(start);
  if (!text || size <= 0) throw std::runtime_error("libxml2 failed to write the document");
  xmlFree(text);
  return ms;
}

struct SnapshotTimes {
  double bare = 0, snapshot = 0, restore = 0;
};

// Snapshots through the document's own history, and a restore of one through the engine.
SnapshotTimes MeasureSnapshots(const std::string& file, const Options& options) {
  bench::BenchDocument opened;
  OpenAndDraw(opened, file, options.shapesPerNet, nullptr, nullptr);
  xml::Document same;
  if (!same.load(file)) throw std::runtime_error("the document does not load: " + same.parseError().reason);
  VireoSnapshot engine;
  engine.AddFileToDiskUndoRedo(same, 1);
  std::vector<double> bare, snapshot, restore;
  for (int rep = 0; rep < options.repetitions; ++rep) {
    bare.push_back(BareSerialise(static_cast<xmlDocPtr>(same.raw())));
    Clock::time_point start = Clock::now();
    opened.document.AddFileToDiskUndoRedo();
    snapshot.push_back(MsSince(start));
    xml::Document restored;
    start = Clock::now();
    engine.Undo(restored, 1);
    restore.push_back(MsSince(start));
    if (restored.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net").size() != size_t(options.nets))
      throw std::runtime_error("a restored snapshot lost nets");
  }
  return {Median(bare), Median(snapshot), Median(restore)};
}

// The bytes one level of a full history keeps: the document is changed before each snapshot,
// as a user's edits change it.
double BytesPerLevel(const std::string& file, const Options& options) {
  xml::Document document;
  if (!document.load(file))
    throw std::runtime_error("the document does not load: " + document.parseError().reason);
  const xml::Node author =
      document.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/Properties/Author");
  if (!author) throw std::runtime_error("the document has no author");
  VireoSnapshot engine;
  for (int level = 1; level <= options.levels; ++level) {
    xml::WriteValue(author, "Author " + std::to_string(level));
    engine.AddFileToDiskUndoRedo(document, level);
  }
  return double(engine.StoredBytes()) / options.levels;
}

void Run(const Options& options) {
  fs::TempFolder folder("bench_large");
  ::setenv("FLOWQUILL_HOME", folder.path().c_str(), 1);  // the document's settings
  prefs::PrepareConfigFolder();
  const std::string file = folder.file("large.wfz");
  // Built in a process of its own, so that the generator's memory is not counted in the peaks.
  PeakOfRoad([&] { bench::WriteNetsDocument(options.nets, options.shapesPerNet, file); });
  const double fileBytes = double(std::filesystem::file_size(file));
  std::printf(
      "bench_large: %d nets of %d shapes and %d links, file %.2f MB; %d repetitions, %d undo levels\n",
      options.nets, options.shapesPerNet, options.shapesPerNet, Megabytes(fileBytes), options.repetitions,
      options.levels);

  const Peaks peaks = MeasurePeaks(file, options.shapesPerNet);
  const OpenTimes open = MeasureOpen(file, options);
  const SnapshotTimes snapshots = MeasureSnapshots(file, options);
  const double perLevel = BytesPerLevel(file, options);

  std::printf("  %-36s %10s %8s\n", "(median milliseconds)", "ms", "ratio");
  auto row = [](const char* name, double ms, double base) {
    std::printf("  %-36s %10.2f %8.2f\n", name, ms, Ratio(ms, base));
  };
  row("libxml2 parse", open.bare, open.bare);
  row("DocLoad", open.load, open.bare);
  row("DocShow (root net drawn)", open.show, open.bare);
  row("open and draw", open.open(), open.bare);
  row("libxml2 serialisation to memory", snapshots.bare, snapshots.bare);
  row("undo snapshot", snapshots.snapshot, snapshots.bare);
  row("undo restore", snapshots.restore, open.bare);
  std::printf("  peak memory: libxml2 parse %.1f MB, open and draw %.1f MB\n", Megabytes(peaks.bare),
              Megabytes(peaks.open));
  std::printf("  undo level: %.2f MB kept for a file of %.2f MB\n", Megabytes(perLevel),
              Megabytes(fileBytes));

  std::printf("ratio peak memory of open to parse: %.2f (target <= %.1f)\n", Ratio(peaks.open, peaks.bare),
              kTargetPeak);
  std::printf("ratio undo snapshot to serialisation: %.2f (target <= %.1f)\n",
              Ratio(snapshots.snapshot, snapshots.bare), kTargetSnapshot);
  std::printf("ratio memory per undo level to file size: %.3f (target <= %.1f)\n", Ratio(perLevel, fileBytes),
              kTargetLevel);
  std::printf("ratio open and draw to parse: %.2f (target <= %.0f)\n", Ratio(open.open(), open.bare),
              kTargetOpen);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  const std::map<std::string, std::pair<int*, int>> known = {{"--nets", {&options.nets, 1}},
                                                             {"--shapes-per-net", {&options.shapesPerNet, 5}},
                                                             {"--levels", {&options.levels, 1}},
                                                             {"--repetitions", {&options.repetitions, 1}}};
  if (!bench::ReadOptions(argc, argv, known)) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main("bench_large", argv[0], ParseOptions(argc, argv),
                     "[--nets N] [--shapes-per-net N (>= 5)] [--levels N] [--repetitions N]\n"
                     "  (defaults: 200 nets of 250 shapes, 21 undo levels, 3 repetitions)",
                     Run);
}
