// What a very large process document costs to open, to keep in memory and to keep undo states
// of, set against bare libxml2 on the same file in the same run.
//
// The program builds a document from the shipped example with 200 nets of 250 shapes each
// (50,000 shapes, as many links, one link in three with bend points, one shape in ten with a
// picture), the first net the root and the others its sub-nets, and writes it into a scratch
// folder. Then:
//   - the document's open (DocLoad and DocShow, the root net drawn) against the bare libxml2
//     parse of the file, over several repetitions;
//   - the peak memory of each of those two roads, each run in a process of its own, and that of
//     the open against the file's size;
//   - a whole undo snapshot of the document (as steps that replace the whole document keep one)
//     against a bare libxml2 serialisation of the same document into memory, and the bytes one
//     such snapshot keeps, over a history of several levels, against the file's size;
//   - one shape of the root net moved through the diagram, as a user drags it, then the move
//     undone and redone, each against the bare parse;
//   - in a process started afresh, the most memory the process holds while the first undo (of
//     such a move) runs, against the memory it held just before;
//   - the memory twenty undo levels of one-shape moves keep (the heap in use after them less
//     before them), against the file's size.
// It prints the figures and one `ratio` line per measure, the open against the parse last.
//
// Usage: bench_large [--nets N] [--shapes-per-net N] [--levels N] [--repetitions N]
// Exit code 1 when a step fails or the root net does not come back whole; the ratios themselves
// never fail the run.

#include <libxml/tree.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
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
#include "diagram/user_edits.h"
#include "diagram_mouse.h"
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
constexpr double kTargetPeakToFile = 5;  // peak memory of the open over the file's size
constexpr double kTargetSnapshot = 1.5;  // one undo snapshot over a bare serialisation
constexpr double kTargetLevel = 0.2;     // bytes kept per undo level over the file's size
constexpr double kTargetUndo = 0.05;     // undo or redo of one move over the bare parse
constexpr double kTargetUndoPeak = 1.1;  // peak memory of the first undo over the memory before it
constexpr double kTargetMoves = 0.01;    // memory of the undo levels of one-shape moves over the file
constexpr int kMoveLevels = 20;
constexpr int16_t kLeftButton = 1;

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
  struct rusage usage {};
  bench::InOwnProcess<bool>(
      "bench_large",
      [&] {
        road();
        return true;
      },
      &usage);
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
    VireoSnapshot whole;
    const xml::Document live = opened.document.Nets().ownerDocument();
    Clock::time_point start = Clock::now();
    whole.AddFileToDiskUndoRedo(live, 1);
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

// ---- Undo by changes ------------------------------------------------------------------------

// The shape `index` (from 1) of the root net pressed, dragged and released: the move the
// document takes its undo step for.
void MoveShape(bench::BenchDocument& opened, int32_t index, double dx) {
  diagram::FlowDiagram& flow = opened.window->Diagram();
  diagram::FlowNode& node = flow.nodes().Item(index);
  const diagram::Point at = studio_test::InsideOf(flow, node);
  flow.beginAction();
  diagram::ClickSelect(flow, at, false);
  diagram::MoveSelection(flow, dx, 0);
  studio_test::Release(flow, kLeftButton, {at.X + dx, at.Y});
}

struct UndoTimes {
  double undo = 0, redo = 0;
};

// A move, then its undo and its redo, timed; a first move after the open is left out.
UndoTimes MeasureUndo(const std::string& file, const Options& options) {
  bench::BenchDocument opened;
  OpenAndDraw(opened, file, options.shapesPerNet, nullptr, nullptr);
  MoveShape(opened, 1, 10);
  std::vector<double> undo, redo;
  diagram::FlowDiagram& flow = opened.window->Diagram();
  for (int rep = 0; rep < std::max(options.repetitions, 5); ++rep) {
    const double left = flow.nodes().Item(2).Left();
    MoveShape(opened, 2, 20);
    Clock::time_point start = Clock::now();
    opened.document.Undo();
    undo.push_back(MsSince(start));
    if (flow.nodes().Item(2).Left() != left) throw std::runtime_error("the undo left the shape moved");
    start = Clock::now();
    opened.document.Redo();
    redo.push_back(MsSince(start));
    if (flow.nodes().Item(2).Left() != left + 20) throw std::runtime_error("the redo did not move the shape");
  }
  return {Median(undo), Median(redo)};
}

// A figure of the process's own status (/proc/self/status), in bytes.
double StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field)) * 1024.0;
  throw std::runtime_error(std::string("the process status has no ") + field);
}

// In a process started afresh: the memory held just before the first undo of a move, and the
// most held while it ran (the kernel's high-water mark, reset just before).
struct UndoPeak {
  double before = 0, peak = 0;
};

// The argument that starts the program as the process of that road alone (RunUndoPeakRoad).
constexpr const char* kUndoPeakRoad = "--first-undo-peak-road";

// The road of the first undo's peak, in the process the bench started for it; the figures go to
// the descriptor `channel`.
int RunUndoPeakRoad(const std::string& file, int shapesPerNet, int channel) {
  bench::BenchDocument opened;
  OpenAndDraw(opened, file, shapesPerNet, nullptr, nullptr);
  MoveShape(opened, 1, 10);
  MoveShape(opened, 2, 20);
  UndoPeak measured;
  measured.before = StatusBytes("VmRSS:");
  std::ofstream("/proc/self/clear_refs") << "5";
  opened.document.Undo();
  measured.peak = StatusBytes("VmHWM:");
  return ::write(channel, &measured, sizeof measured) == ssize_t(sizeof measured) ? 0 : 1;
}

// The program's own binary started again for the road, rather than a copy of this process made
// by fork: a forked process holds the pages of the bench as it stood (the documents its other
// roads opened among them), which would swell the memory held before the undo.
UndoPeak MeasureUndoPeak(const std::string& file, const Options& options) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("pipe failed");
  std::fflush(nullptr);
  const std::string shapes = std::to_string(options.shapesPerNet), out = std::to_string(channel[1]);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ::execl("/proc/self/exe", "bench_large", kUndoPeakRoad, file.c_str(), shapes.c_str(), out.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(channel[1]);
  UndoPeak measured;
  const bool read = child > 0 && ::read(channel[0], &measured, sizeof measured) == ssize_t(sizeof measured);
  ::close(channel[0]);
  int status = 0;
  const bool ended = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
  if (!read || !ended) throw std::runtime_error("the first undo's road did not end well");
  return measured;
}

// The heap the allocator hands out, in bytes.
double HeapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return double(info.uordblks) + double(info.hblkhd);
}

// The memory that twenty undo levels of one-shape moves keep: the heap in use after them less
// before them. After a first move the history starts again, as a save starts it, so that the
// twenty levels are all it holds.
double MovesMemory(const std::string& file, const Options& options) {
  bench::BenchDocument opened;
  OpenAndDraw(opened, file, options.shapesPerNet, nullptr, nullptr);
  MoveShape(opened, 1, 10);
  opened.document.InicializarVector();
  const double left = opened.window->Diagram().nodes().Item(2).Left();
  ::malloc_trim(0);
  const double before = HeapInUse();
  for (int level = 0; level < kMoveLevels; ++level)
    MoveShape(opened, 2 + level % (options.shapesPerNet - 2), 10);
  const double after = HeapInUse();
  for (int level = 0; level < kMoveLevels; ++level) opened.document.Undo();
  if (opened.window->Diagram().nodes().Item(2).Left() != left)
    throw std::runtime_error("the moves were not all undone");
  return after - before;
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
  const UndoTimes undo = MeasureUndo(file, options);
  const UndoPeak undoPeak = MeasureUndoPeak(file, options);
  const double moves = MovesMemory(file, options);

  std::printf("  %-36s %10s %8s\n", "(median milliseconds)", "ms", "ratio");
  auto row = [](const char* name, double ms, double base) {
    std::printf("  %-36s %10.2f %8.2f\n", name, ms, Ratio(ms, base));
  };
  row("libxml2 parse", open.bare, open.bare);
  row("DocLoad", open.load, open.bare);
  row("DocShow (root net drawn)", open.show, open.bare);
  row("open and draw", open.open(), open.bare);
  row("libxml2 serialisation to memory", snapshots.bare, snapshots.bare);
  row("whole undo snapshot", snapshots.snapshot, snapshots.bare);
  row("whole undo restore", snapshots.restore, open.bare);
  row("undo of one move", undo.undo, open.bare);
  row("redo of one move", undo.redo, open.bare);
  std::printf("  peak memory: libxml2 parse %.1f MB, open and draw %.1f MB\n", Megabytes(peaks.bare),
              Megabytes(peaks.open));
  std::printf("  undo level: %.2f MB kept for a file of %.2f MB\n", Megabytes(perLevel),
              Megabytes(fileBytes));
  std::printf("  first undo of a move: %.1f MB held before it, %.1f MB at the most while it ran\n",
              Megabytes(undoPeak.before), Megabytes(undoPeak.peak));
  std::printf("  %d undo levels of one-shape moves: %.3f MB kept\n", kMoveLevels, Megabytes(moves));

  std::printf("ratio peak memory of open to parse: %.2f (target <= %.1f)\n", Ratio(peaks.open, peaks.bare),
              kTargetPeak);
  std::printf("ratio peak memory of open to file size: %.2f (target <= %.0f)\n", Ratio(peaks.open, fileBytes),
              kTargetPeakToFile);
  std::printf("ratio undo snapshot to serialisation: %.2f (target <= %.1f)\n",
              Ratio(snapshots.snapshot, snapshots.bare), kTargetSnapshot);
  std::printf("ratio memory per whole undo snapshot to file size: %.3f (target <= %.1f)\n",
              Ratio(perLevel, fileBytes), kTargetLevel);
  std::printf("ratio undo of one move to parse: %.4f (target <= %.2f)\n", Ratio(undo.undo, open.bare),
              kTargetUndo);
  std::printf("ratio redo of one move to parse: %.4f (target <= %.2f)\n", Ratio(undo.redo, open.bare),
              kTargetUndo);
  std::printf("ratio peak memory of the first undo to the memory before it: %.3f (target <= %.1f)\n",
              Ratio(undoPeak.peak, undoPeak.before), kTargetUndoPeak);
  std::printf("ratio memory of %d undo levels of one-shape moves to file size: %.5f (target <= %.2f)\n",
              kMoveLevels, Ratio(moves, fileBytes), kTargetMoves);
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
  if (argc == 5 && std::strcmp(argv[1], kUndoPeakRoad) == 0) {
    const std::optional<int> shapes = bench::ReadNumber(argv[3], 5), channel = bench::ReadNumber(argv[4], 0);
    if (!shapes || !channel) return 1;
    try {
      return RunUndoPeakRoad(argv[2], *shapes, *channel);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_large: the first undo's road failed: %s\n", e.what());
      return 1;
    }
  }
  return bench::Main("bench_large", argv[0], ParseOptions(argc, argv),
                     "[--nets N] [--shapes-per-net N (>= 5)] [--levels N] [--repetitions N]\n"
                     "  (defaults: 200 nets of 250 shapes, 21 undo levels, 3 repetitions)",
                     Run);
}
