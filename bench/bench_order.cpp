// What Bring to Front and Send to Back of one shape cost on nets of growing size, and what the
// file saved after them costs when it is opened again.
//
// For each size the example's nets are replaced by one net of that many shapes (every kind, as
// many links, bend points and pictures). The document is opened as the program opens it (its
// window the display-free one of the tests) and shapes in the middle of the drawing order are
// brought to the front and sent to the back, each alone selected and each its own undo step, as
// the Order entries of the Format menu do. Each gesture should cost what it changes, whatever the
// net holds: each median at the larger sizes against its median at the smallest.
//
// Then the document is saved and opened again. The reopened net must show every shape in the
// order it was saved in, and its first gestures must cost what later ones do: the save after the
// reordering against a later save, the first opening of that file against a later opening, the
// first undo after opening (of a shape moved) against the later undos, the first deletion after
// opening against the later ones. Before it orders the shapes the first document takes a move
// back and deletes a shape, so that the first undo and deletion after opening show what the file
// costs them rather than what the process's first run of their code costs.
//
// Each round runs in a process of its own (bench::InOwnProcess), the sizes taking turns.
//
// Usage: bench_order [--sizes A,B,C] [--gestures N] [--repetitions N]
//        (defaults 1000,10000,50000, 10 and 1; GESTURES at most 20, A at least 270 + 18 GESTURES)
// Exit code 1 when a step fails or the reopened net shows another order; the ratios never fail it.

#include <array>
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
#include "diagram/diagram_codes.h"
#include "diagram_mouse.h"
#include "fs/temp_folder.h"
#include "net_builder.h"
#include "two_roads.h"
#include "xml/xml.h"

namespace {

using bench::Median;

constexpr double kTargetGrowth = 1.5;
constexpr double kTargetFirst = 1.5;
constexpr int kMostGestures = 20;
constexpr int kSizes = 3;
constexpr diagram::Point kMoveBy{20, 10};

struct Options {
  std::array<int, kSizes> sizes = {1000, 10000, 50000};
  int gestures = 10;
  int repetitions = 1;
};

// The kinds timed, in the order they run in a round.
enum Kind {
  kFront,
  kBack,
  kFirstSave,
  kSave,
  kFirstOpen,
  kOpen,
  kFirstUndo,
  kUndo,
  kFirstDelete,
  kDelete,
  kKinds
};
constexpr const char* kNames[kKinds] = {"bring to front",
                                        "send to back",
                                        "first save after them",
                                        "later save",
                                        "first opening of that file",
                                        "later opening",
                                        "first undo after opening",
                                        "later undo",
                                        "first delete after opening",
                                        "later delete"};
// The kinds timed once a round; the others `gestures` times.
constexpr bool IsOnce(int kind) {
  return kind == kFirstSave || kind == kSave || kind == kFirstOpen || kind == kOpen || kind == kFirstUndo ||
         kind == kFirstDelete;
}

// Milliseconds of one round, plain data as it comes back from the round's process.
struct RoundTimes {
  double of[kKinds][kMostGestures] = {};
};

// Milliseconds of processor time, so that what other programs on the machine take between two
// readings weighs on no gesture.
template <class Body>
double Timed(Body&& body) {
  const double begin = bench::CpuMs();
  body();
  return bench::CpuMsSince(begin);
}

// An open document of a file and the gestures of the rounds on it.
class Opened {
 public:
  explicit Opened(const std::string& file) {
    if (!opened_.document.DocLoad(1, file)) throw std::runtime_error("DocLoad refused " + file);
    opened_.document.DocShow();
  }

  cDocument& document() { return opened_.document; }
  diagram::FlowDiagram& flow() { return opened_.window->Diagram(); }

  void selectAlone(const std::string& key) {
    flow().deselectAll();
    flow().setSelectedNode(&flow().nodes().Item(key));
  }

  // The Order entry of the Format menu on the shape alone selected: the order, then the undo step.
  void order(const std::string& key, int32_t position) {
    document().ChangeEntityLinkZorder(position);
    document().SaveNet();
    if (position == diagram::kZOrderFront ? flow().nodes().Item(flow().nodes().Count()).Key() != key
                                          : flow().nodes().Item(1).Key() != key)
      throw std::runtime_error(key + " did not move to the " +
                               (position == diagram::kZOrderFront ? "front" : "back"));
  }

  // Pressed inside the shape, dragged and released: one undo step.
  void move(const std::string& key) { studio_test::DragBy(flow(), key, kMoveBy.X, kMoveBy.Y); }

  void remove(const std::string& key) {
    flow().setSelectedLink(nullptr);
    selectAlone(key);
    document().DeleteSelectedEntities();
    if (flow().nodes().find(key)) throw std::runtime_error(key + " was not deleted");
  }

  void save() {
    if (!document().DocSave()) throw std::runtime_error("the document was not saved");
  }

  // The keys of the shapes in drawing order, back first.
  std::vector<std::string> order() {
    std::vector<std::string> keys;
    for (const diagram::FlowNode& node : flow().nodes()) keys.push_back(node.Key());
    return keys;
  }

 private:
  bench::BenchDocument opened_;
};

// The shapes the gestures of a round work on, in the middle of the drawing order, apart. The
// generated net gives its shapes their kinds in turn, so that each size orders and moves shapes
// of the same kinds, and deletes activities without a picture alone (the picture store is
// written again when a picture goes).
int Base(int shapes) { return shapes / 2 / 63 * 63 + 1; }
std::string Middle(int shapes, int i) { return bench::Key(Base(shapes) + 7 * i); }
std::string Activity(int shapes, int i) {
  int id = Base(shapes) + 9 * 8;
  for (int found = 0;; id += 9)
    if (id % bench::kPictureEvery != 1 && found++ == i) return bench::Key(id);
}

// The round works on a copy of the start, which it saves and opens again.
RoundTimes RunRound(const std::string& start, const std::string& saved, int shapes, int gestures) {
  std::filesystem::copy_file(start, saved, std::filesystem::copy_options::overwrite_existing);
  RoundTimes t;
  std::vector<std::string> before;
  {
    Opened opened(saved);
    // The code of an undo and of a deletion runs once in the process before the file is opened
    // again, so that the first of each after opening shows what the file costs it.
    opened.move(Middle(shapes, 2 * gestures));
    opened.document().Undo();
    opened.remove(Activity(shapes, gestures + 1));
    for (int i = 0; i < gestures; ++i) {
      opened.selectAlone(Middle(shapes, i));
      t.of[kFront][i] = Timed([&] { opened.order(Middle(shapes, i), diagram::kZOrderFront); });
    }
    for (int i = 0; i < gestures; ++i) {
      opened.selectAlone(Middle(shapes, gestures + i));
      t.of[kBack][i] = Timed([&] { opened.order(Middle(shapes, gestures + i), diagram::kZOrderBack); });
    }
    t.of[kFirstSave][0] = Timed([&] { opened.save(); });
    opened.move(Middle(shapes, 2 * gestures));
    t.of[kSave][0] = Timed([&] { opened.save(); });
    before = opened.order();
  }
  std::unique_ptr<Opened> reopened;
  t.of[kFirstOpen][0] = Timed([&] { reopened = std::make_unique<Opened>(saved); });
  if (reopened->order() != before)
    throw std::runtime_error("the reopened net shows its shapes in another order");
  Opened& opened = *reopened;
  opened.move(Middle(shapes, 0));
  t.of[kFirstUndo][0] = Timed([&] { opened.document().Undo(); });
  for (int i = 0; i < gestures; ++i) {
    opened.move(Middle(shapes, i + 1));
    t.of[kUndo][i] = Timed([&] { opened.document().Undo(); });
  }
  if (opened.order() != before) throw std::runtime_error("the undos changed the order of the shapes");
  t.of[kFirstDelete][0] = Timed([&] { opened.remove(Activity(shapes, 0)); });
  for (int i = 0; i < gestures; ++i)
    t.of[kDelete][i] = Timed([&] { opened.remove(Activity(shapes, i + 1)); });
  opened.save();
  reopened.reset();
  t.of[kOpen][0] = Timed([&] { Opened again(saved); });
  return t;
}

struct SizeTimes {
  std::vector<double> of[kKinds];
  double median(int kind) const { return Median(of[kind]); }
};

void Print(const Options& o, const std::array<SizeTimes, kSizes>& at) {
  std::printf(
      "bench_order: one shape brought to the front and sent to the back, the file saved after it opened "
      "again "
      "(median milliseconds of processor time, %d rounds a size, %d gestures of each kind a round)\n",
      o.repetitions, o.gestures);
  std::printf("  %-30s %10d %10d %10d\n", "gesture", o.sizes[0], o.sizes[1], o.sizes[2]);
  for (int kind = 0; kind < kKinds; ++kind)
    std::printf("  %-30s %10.3f %10.3f %10.3f\n", kNames[kind], at[0].median(kind), at[1].median(kind),
                at[2].median(kind));
  for (int kind : {kFront, kBack})
    for (int k = 1; k < kSizes; ++k)
      std::printf("ratio %s at %d shapes to %d: %.2f (target <= %.1f)\n", kNames[kind], o.sizes[k],
                  o.sizes[0], bench::Ratio(at[size_t(k)].median(kind), at[0].median(kind)), kTargetGrowth);
  const std::pair<int, int> firstAndLater[] = {
      {kFirstSave, kSave}, {kFirstOpen, kOpen}, {kFirstUndo, kUndo}, {kFirstDelete, kDelete}};
  for (int k = 0; k < kSizes; ++k)
    for (const auto& [first, later] : firstAndLater)
      std::printf("ratio %s to a %s at %d shapes: %.2f (target <= %.1f)\n", kNames[first], kNames[later],
                  o.sizes[size_t(k)], bench::Ratio(at[size_t(k)].median(first), at[size_t(k)].median(later)),
                  kTargetFirst);
}

void Run(const Options& o) {
  const bench::DocumentsHome home("bench_order");
  const fs::TempFolder& folder = home.folder;
  std::array<std::string, kSizes> starts;
  for (int k = 0; k < kSizes; ++k) {
    starts[size_t(k)] = folder.file("order-" + std::to_string(o.sizes[size_t(k)]) + ".wfz");
    bench::ExampleWithNet(bench::BuildNet(o.sizes[size_t(k)], bench::Paths()), starts[size_t(k)])
        .save(starts[size_t(k)]);
  }
  std::array<SizeTimes, kSizes> at;
  for (int rep = 0; rep < o.repetitions; ++rep)
    for (int k = 0; k < kSizes; ++k) {
      const RoundTimes round = bench::InOwnProcess<RoundTimes>("bench_order", [&] {
        const RoundTimes times =
            RunRound(starts[size_t(k)], folder.file("saved.wfz"), o.sizes[size_t(k)], o.gestures);
        home.noErrors();
        return times;
      });
      for (int kind = 0; kind < kKinds; ++kind)
        at[size_t(k)].of[kind].insert(at[size_t(k)].of[kind].end(), round.of[kind],
                                      round.of[kind] + (IsOnce(kind) ? 1 : o.gestures));
    }
  Print(o, at);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const char* value = argv[i + 1];
    if (!std::strcmp(argv[i], "--sizes")) {
      char* end = nullptr;
      for (int k = 0; k < kSizes; ++k) {
        const long size = std::strtol(value, &end, 10);
        if (end == value || size < 1 || size > 1000000 || *end != (k + 1 < kSizes ? ',' : '\0'))
          return std::nullopt;
        o.sizes[size_t(k)] = int(size);
        value = end + 1;
      }
    } else if (!std::strcmp(argv[i], "--gestures")) {
      const std::optional<int> n = bench::ReadNumber(value, 1);
      if (!n) return std::nullopt;
      o.gestures = *n;
    } else if (!std::strcmp(argv[i], "--repetitions")) {
      const std::optional<int> n = bench::ReadNumber(value, 1);
      if (!n) return std::nullopt;
      o.repetitions = *n;
    } else {
      return std::nullopt;
    }
  }
  // The gestures of a round work on shapes from the middle of the smallest net on.
  if (argc % 2 == 0 || o.gestures > kMostGestures || o.sizes[0] < 270 + 18 * o.gestures) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(
      "bench_order", argv[0], ParseOptions(argc, argv),
      "[--sizes A,B,C] [--gestures N] [--repetitions N]\n"
      "       (defaults 1000,10000,50000, 10 and 1; GESTURES <= 20, A at least 270 + 18 GESTURES)",
      [](const Options& o) { Run(o); });
}
