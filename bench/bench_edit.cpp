// What drawing on a large net through the document's diagram input costs, against adding the same
// nodes and links straight into the diagram control's model in the same run.
//
// The document road opens a process whose one net already holds EXISTING shapes (every kind, as
// many links, bend points and pictures) and draws DRAWN new shapes below them (states and
// activities in turn) and DRAWN new links (each new shape to the next, the last to the first),
// each one user gesture taking its undo step:
// - a shape: the shape tool is armed and the press on the diagram goes to the document, which
//   has the net add the shape where the pointer is, gives it its model object and takes the
//   undo step;
// - a link: the control draws its own link from shape to shape, as its link tool does, and the
//   button comes up over the target; the document's release handler passes it through the link
//   rules, has the net draw it, gives it its model side and takes the undo step.
// For comparison the same shapes and links are also made through the net and the model alone,
// without the link rules, the control's own link and the undo steps. The bare road adds as many
// nodes and links to a diagram control holding as many nodes as the
// net had, with nothing else.
//
// The drawing through the document is set against the net and model road: what the input
// handling, the link rules and the undo steps add to the work itself.
//
// Then it times single gestures of each kind on nets of SMALL and LARGE existing shapes, each
// gesture its own undo step: draw a shape, draw a link, move one shape (pressed, dragged and
// released), undo, redo and delete one shape. The cost of one gesture should not grow with the
// net: each kind's median at LARGE against its median at SMALL, the two sizes taking turns three
// times over, each round of gestures in a process of its own that starts from the program as it
// stands after the drawing (bench::InOwnProcess).
//
// Last it makes the gestures as a user makes them, in the program itself (window_gestures.h): the
// main window at 1920 x 1080 with the document window, its view and the side panels, real mouse
// and key events on the view. On nets of SMALL and LARGE shapes, each shape with its model
// objects: the first drag after the
// program opened the document, timed alone; later drags; a shape in the middle of the drawing
// order picked by a click and deleted with the Delete key, the first deletion after opening timed
// alone; each later deletion undone and done again with the toolbar's buttons; the document
// saved, against libxml2 alone writing the same document. Each round again in a process of its
// own, the sizes taking turns.
//
// Usage: bench_edit [--existing N] [--drawn N] [--sizes SMALL,LARGE] [--gestures N]
//        [--window-gestures N] [--repetitions N]
//        (defaults 2000, 2000, 1000,10000, 20, 10 and 1; DRAWN and GESTURES even, GESTURES at
//        most the undo depth less one, WINDOW-GESTURES at most 10 and a quarter of SMALL less one)
// Exit code 1 when a step fails or the net does not come back whole; the ratios never fail it.

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_document.h"
#include "bench_support.h"
#include "com/com_error.h"
#include "diagram/user_edits.h"
#include "diagram_mouse.h"
#include "fs/temp_folder.h"
#include "net/cNet.h"
#include "net_builder.h"
#include "two_roads.h"
#include "window_gestures.h"
#include "xml/xml.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr double kTargetRatio = 20;
constexpr double kTargetGrowth = 1.5;
constexpr int16_t kLeftButton = 1;
// How far a move gesture takes its shape.
constexpr diagram::Point kMoveBy{20, 10};

struct Options {
  int existing = 2000;
  int drawn = 2000;
  int small = 1000;
  int large = 10000;
  int gestures = 20;
  int windowGestures = 10;
  int repetitions = 1;
};

// How many times each size runs its gestures for each repetition of the drawing.
constexpr int kGestureRounds = 3;

// The undo depth of the shipped settings less the first state: the undos a history can take.
constexpr int kMostUndos = 20;

// The sub-net of the window's rounds, which the user opens from the nets tree and leaves again.
constexpr int32_t kSubNetId = 2;
constexpr int kSubNetShapes = 8;

// New shape i (from 0): a state for even i, an activity for odd i, in rows below the net's own;
// its kind and the palette tool that draws it.
const char* KindOf(int i) { return i % 2 == 0 ? "State" : "Activity"; }
const char* ToolOf(int i) { return i % 2 == 0 ? "ID_State" : "ID_Activity"; }
diagram::Point PointOf(int i, int existing) {
  const int firstRow = existing / bench::kPerRow + 2;
  return {80.0 + 160 * (i % bench::kPerRow), 60.0 + 120 * (firstRow + i / bench::kPerRow)};
}

// The example with its nets replaced by one net of `existing` shapes, written to `file`.
void WriteStart(int existing, const std::string& file) {
  bench::ExampleWithNet(bench::BuildNet(existing, bench::Paths()), file).save(file);
}

// One open document of the start file and the drawing gestures on it.
class Drawing {
 public:
  explicit Drawing(const std::string& start) {
    if (!opened_.document.DocLoad(1, start)) throw std::runtime_error("DocLoad refused the start document");
    opened_.document.DocShow();
    existing_ = flow().nodes().Count();
    links_ = flow().linkCount();
    languages_ = opened_.document.GetLanguagesAvailablesforDoc();
  }

  diagram::FlowDiagram& flow() { return opened_.window->Diagram(); }
  cDocument& document() { return opened_.document; }

  // The shape tool armed and its press where the shape goes: the shape, its model object and
  // the gesture's undo step. Without `pUndoStep`, only what the press does to the net and the
  // model.
  void shape(int i, bool pUndoStep = true) {
    const diagram::Point at = PointOf(i, existing_);
    if (pUndoStep) {
      document().DiagramToolClick(ToolOf(i), true);
      studio_test::Press(flow(), kLeftButton, at);
    } else {
      xml::Node net = document().CurrentNet();
      net_.AddEntity(net, float(at.X), float(at.Y), flow(), KindOf(i), patterns_, languages_);
      document().AddEntityToBusinessProcess(net, flow().SelectedNode()->Key(), KindOf(i));
    }
    drawn_.push_back(flow().SelectedNode()->Key());
  }

  // The control's own link from new shape i to the next one, then the release over the target.
  void link(int i) {
    diagram::FlowNode& from = flow().nodes().Item(drawn_[size_t(i)]);
    diagram::FlowNode& to = flow().nodes().Item(drawn_[(size_t(i) + 1) % drawn_.size()]);
    flow().beginAction();
    diagram::DrawLink(flow(), from, to);
    studio_test::Release(flow(), kLeftButton, to.bounds().center());
  }

  // The same link made by the net and the model alone: no link rules, no drawing of the
  // control's own, no undo step.
  void netLink(int i) {
    const std::string& from = drawn_[size_t(i)];
    const std::string& to = drawn_[(size_t(i) + 1) % drawn_.size()];
    net_.AddLink(document().CurrentNet(), from, to, flow(), patterns_);
    document().AddEntitiesToSubnet(from, to);
    document().AddLinkToBusinessProcess(from, to, patterns_);
  }

  // Existing shape i (from 0) pressed, dragged by the move offset and released: the drag the
  // select tool makes, then the release the document takes the move from.
  void move(int i) { studio_test::DragBy(flow(), bench::Key(i + 1), kMoveBy.X, kMoveBy.Y); }

  // The first `moved` existing shapes stand moved, the next ones where they were.
  void checkMoved(int moved) {
    for (int i = 0; i < moved + 2 && i < existing_; ++i) {
      const diagram::FlowNode& node = flow().nodes().Item(bench::Key(i + 1));
      const double left = 80.0 + 160 * (i % bench::kPerRow) + (i < moved ? kMoveBy.X : 0);
      if (std::abs(node.bounds().center().X - left) > 0.5)
        throw std::runtime_error("shape " + node.Key() + " stands at " +
                                 std::to_string(node.bounds().center().X) + " instead of " +
                                 std::to_string(left));
    }
  }

  // New shape i selected alone and deleted with the Delete key.
  void remove(int i) {
    flow().setSelectedLink(nullptr);
    flow().setSelectedNode(&flow().nodes().Item(drawn_[size_t(i)]));
    document().DeleteSelectedEntities();
  }

  // The first `removed` new shapes are gone from the diagram and the net.
  void checkRemoved(int removed) {
    const size_t want = size_t(existing_ + int(drawn_.size()) - removed);
    if (size_t(flow().nodes().Count()) != want ||
        document().CurrentNet().selectNodes("Entities/Entity").size() != want)
      throw std::runtime_error("the deletions left " + std::to_string(flow().nodes().Count()) + " shapes");
  }

  // The net and the diagram hold every shape and link drawn, each once.
  void check(int drawn) {
    const xml::Node net = document().CurrentNet();
    const auto expect = [](size_t got, size_t want, const char* what) {
      if (got != want)
        throw std::runtime_error(std::string(what) + ": " + std::to_string(got) + " instead of " +
                                 std::to_string(want));
    };
    expect(size_t(flow().nodes().Count()), size_t(existing_ + drawn), "diagram shapes");
    expect(size_t(flow().linkCount()), size_t(links_ + drawn), "diagram links");
    expect(net.selectNodes("Entities/Entity").size(), size_t(existing_ + drawn), "net entities");
    expect(net.selectNodes("Entities/Entity/OutLinks/Link").size(), size_t(links_ + drawn), "net links");
  }

 private:
  bench::BenchDocument opened_;
  cNet net_;
  std::string patterns_ = bench::Paths().entities;
  xml::Node languages_;
  int existing_ = 0;
  int links_ = 0;
  std::vector<std::string> drawn_;
};

// The start of the rounds in the program's window: the net of `shapes` shapes, each with the
// model objects its kind takes (an activity, a state, a sub-process), as a process drawn by hand
// has them, so that a deletion has a model to clean up; and a small sub-net to switch to.
void WriteStartWithModel(int shapes, const std::string& file) {
  xml::Document start = bench::ExampleWithNet(bench::BuildNet(shapes, bench::Paths()), file);
  const xml::Node subNet = bench::BuildNet(kSubNetShapes, bench::Paths(), kSubNetId);
  xml::WriteValue(subNet.selectSingleNode("NetParentId"), "1");
  start.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets").appendChild(subNet);
  xml::WriteValue(start.selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId"), std::to_string(kSubNetId));
  start.save(file);
  bench::InOwnProcess<bool>("bench_edit", [&] {
    Drawing drawing(file);
    xml::Node net = drawing.document().CurrentNet();
    for (int i = 1; i <= shapes; ++i)
      drawing.document().AddEntityToBusinessProcess(net, bench::Key(i),
                                                    drawing.flow().nodes().Item(bench::Key(i)).Tag());
    if (!drawing.document().DocSave()) throw std::runtime_error("the start with its model was not saved");
    return true;
  });
}

// ---- The document's input against the bare control ------------------------------------------

struct Phases {
  double shapes = 0;
  double links = 0;
};

// Through the diagram input with an undo step per gesture, or (`pInput` false) through the net
// and the model alone.
Phases RunDocument(const std::string& start, int drawn, bool pInput) {
  Drawing drawing(start);
  Phases t;
  Clock::time_point begin = Clock::now();
  for (int i = 0; i < drawn; ++i) drawing.shape(i, pInput);
  t.shapes = MsSince(begin);
  begin = Clock::now();
  for (int i = 0; i < drawn; ++i) {
    if (pInput)
      drawing.link(i);
    else
      drawing.netLink(i);
  }
  t.links = MsSince(begin);
  drawing.check(drawn);
  if (pInput != drawing.document().CanUndo()) throw std::runtime_error("the undo steps went wrong");
  return t;
}

Phases RunControl(int existing, int drawn) {
  diagram::FlowDiagram flow;
  for (int i = 0; i < existing; ++i) {
    diagram::FlowNode& node =
        flow.nodes().Add(80.0 + 160 * (i % bench::kPerRow), 60.0 + 120 * (i / bench::kPerRow), 100, 50);
    node.setKey(bench::Key(i + 1));
  }
  Phases t;
  Clock::time_point begin = Clock::now();
  for (int i = 0; i < drawn; ++i) {
    const diagram::Point at = PointOf(i, existing);
    diagram::FlowNode& node = flow.nodes().Add(at.X - 50, at.Y - 25, 100, 50);
    node.setKey(bench::Key(existing + i + 1));
    node.setTag(KindOf(i));
  }
  t.shapes = MsSince(begin);
  begin = Clock::now();
  for (int i = 0; i < drawn; ++i) {
    diagram::FlowLink& link =
        flow.nodes().Item(existing + i + 1).OutLinks().Add(flow.nodes().Item(existing + (i + 1) % drawn + 1));
    link.setKey(bench::Key(existing + drawn + i + 1));
  }
  t.links = MsSince(begin);
  if (flow.linkCount() != drawn) throw std::runtime_error("the control lost links");
  return t;
}

// ---- One gesture on a small and a large net --------------------------------------------------

// The kinds of gesture timed, in the order they run.
enum GestureKind { kShape, kLink, kMove, kUndo, kRedo, kDelete, kGestureKinds };
constexpr const char* kGestureNames[kGestureKinds] = {"shape", "link", "move", "undo", "redo", "delete"};

// Milliseconds of each gesture of each kind, over every repetition.
struct GestureTimes {
  std::vector<double> of[kGestureKinds];
  double median(int kind) const { return Median(of[kind]); }
};

// Milliseconds of the gestures of one round, of each kind in the order they ran: plain data, as
// it comes back from the process the round runs in.
struct RoundTimes {
  double of[kGestureKinds][kMostUndos] = {};
};

template <class Body>
void Timed(double& time, Body&& body) {
  const Clock::time_point begin = Clock::now();
  body();
  time = MsSince(begin);
}

RoundTimes RunGestures(const std::string& start, int gestures) {
  RoundTimes times;
  Drawing drawing(start);
  for (int i = 0; i < gestures; ++i) Timed(times.of[kShape][i], [&] { drawing.shape(i); });
  for (int i = 0; i < gestures; ++i) Timed(times.of[kLink][i], [&] { drawing.link(i); });
  drawing.check(gestures);
  for (int i = 0; i < gestures; ++i) Timed(times.of[kMove][i], [&] { drawing.move(i); });
  for (int i = 0; i < gestures; ++i) Timed(times.of[kUndo][i], [&] { drawing.document().Undo(); });
  drawing.checkMoved(0);
  for (int i = 0; i < gestures; ++i) Timed(times.of[kRedo][i], [&] { drawing.document().Redo(); });
  drawing.checkMoved(gestures);
  for (int i = 0; i < gestures; ++i) Timed(times.of[kDelete][i], [&] { drawing.remove(i); });
  drawing.checkRemoved(gestures);
  return times;
}

// ---- The gestures in the program's own window ------------------------------------------------

constexpr double kTargetSave = 2;

// The kinds timed in the window, each gesture's milliseconds over every round, at both sizes.
enum WindowKind {
  kFirstDrag,
  kDrag,
  kFirstClickDelete,
  kClickDelete,
  kUndoDelete,
  kRedoDelete,
  kSwitchClickDelete,
  kSave,
  kBareSave,
  kWindowKinds
};
constexpr const char* kWindowNames[kWindowKinds] = {"first drag after opening",
                                                    "drag",
                                                    "first click and delete after opening",
                                                    "click and delete of a middle shape",
                                                    "undo of that delete",
                                                    "redo of that delete",
                                                    "first click and delete after switching nets",
                                                    "save",
                                                    "bare libxml2 save"};

struct WindowTimes {
  std::vector<double> of[kWindowKinds];
  double median(int kind) const { return Median(of[kind]); }
};

template <class NoErrors>
std::array<WindowTimes, 2> RunWindowGestures(const Options& o, const fs::TempFolder& folder, NoErrors&& noErrors) {
  const int sizes[2] = {o.small, o.large};
  std::string files[2];
  for (int k = 0; k < 2; ++k) {
    files[k] = folder.file("window-" + std::to_string(sizes[k]) + ".wfz");
    WriteStartWithModel(sizes[k], files[k]);
  }
  std::array<WindowTimes, 2> at;
  for (int rep = 0; rep < o.repetitions * kGestureRounds; ++rep)
    for (int k = 0; k < 2; ++k) {
      const bench::WindowRound round = bench::InOwnProcess<bench::WindowRound>("bench_edit", [&] {
        const bench::WindowRound times = bench::RunInWindow(files[k], sizes[k], o.windowGestures);
        noErrors();
        return times;
      });
      WindowTimes& t = at[size_t(k)];
      const auto take = [&](int kind, const double* times) {
        t.of[kind].insert(t.of[kind].end(), times, times + o.windowGestures);
      };
      t.of[kFirstDrag].push_back(round.firstDrag);
      take(kDrag, round.move);
      t.of[kFirstClickDelete].push_back(round.firstRemove);
      take(kClickDelete, round.remove);
      take(kUndoDelete, round.undo);
      take(kRedoDelete, round.redo);
      t.of[kSwitchClickDelete].push_back(round.removeAfterSwitch);
      t.of[kSave].push_back(round.save);
      t.of[kBareSave].push_back(round.bareSave);
    }
  return at;
}

void PrintWindowGestures(const Options& o, const std::array<WindowTimes, 2>& at) {
  std::printf(
      "in the program's window with its side panels, real mouse and keys (median milliseconds, %d rounds a "
      "size, %d gestures of each kind a round, the first drag and the first deletes one a round)\n",
      o.repetitions * kGestureRounds, o.windowGestures);
  std::printf("  %-44s %10d %10d %10s\n", "gesture", o.small, o.large, "growth");
  for (int kind = 0; kind < kWindowKinds; ++kind)
    std::printf("  %-44s %10.3f %10.3f %10.2f\n", kWindowNames[kind], at[0].median(kind), at[1].median(kind),
                bench::Ratio(at[1].median(kind), at[0].median(kind)));
  for (int kind = kFirstDrag; kind < kSave; ++kind)
    std::printf("ratio %s in the window at %d shapes to %d: %.2f (target <= %.1f)\n", kWindowNames[kind], o.large,
                o.small, bench::Ratio(at[1].median(kind), at[0].median(kind)), kTargetGrowth);
  std::printf("ratio save to a bare libxml2 serialisation at %d shapes: %.2f (target <= %.0f)\n", o.large,
              bench::Ratio(at[1].median(kSave), at[1].median(kBareSave)), kTargetSave);
}

void Run(const Options& o) {
  const bench::DocumentsHome home("bench_edit");
  const fs::TempFolder& folder = home.folder;
  const auto noErrors = [&home] { home.noErrors(); };

  const std::string start = folder.file("edit-start.wfz");
  WriteStart(o.existing, start);
  bench::RoadsAtSize roads;
  bench::RoadSeries model;
  roads.size = o.drawn;
  for (int rep = 0; rep < o.repetitions; ++rep) {
    const Phases document = RunDocument(start, o.drawn, true);
    noErrors();
    roads.layer.add(document.shapes, document.links);
    const Phases direct = RunDocument(start, o.drawn, false);
    noErrors();
    model.add(direct.shapes, direct.links);
    const Phases control = RunControl(o.existing, o.drawn);
    roads.bare.add(control.shapes, control.links);
  }
  std::printf(
      "bench_edit: %d shapes and %d links drawn through the diagram input on a net of %d shapes, "
      "median milliseconds of %d repetitions\n",
      o.drawn, o.drawn, o.existing, o.repetitions);
  const double lt = Median(roads.layer.total), mt = Median(model.total);
  std::printf("  %-10s %10s %10s %10s\n", "road", "shapes", "links", "total");
  std::printf("  %-10s %10.2f %10.2f %10.2f\n", "document", Median(roads.layer.first),
              Median(roads.layer.second), lt);
  std::printf("  %-10s %10.2f %10.2f %10.2f   (the same without input handling and undo steps)\n",
              "net+model", Median(model.first), Median(model.second), mt);
  std::printf("  %-10s %10.3f %10.3f %10.3f   (the bare diagram control)\n", "control",
              Median(roads.bare.first), Median(roads.bare.second), Median(roads.bare.total));

  GestureTimes at[2];
  const int sizes[2] = {o.small, o.large};
  std::string files[2];
  for (int k = 0; k < 2; ++k) {
    files[k] = folder.file("edit-" + std::to_string(sizes[k]) + ".wfz");
    WriteStart(sizes[k], files[k]);
  }
  // The sizes take turns, so that what else runs on the machine weighs on both alike; a gesture
  // takes well under a millisecond, so each size runs several times. Each round runs in a
  // process of its own, so that none finds the memory as a round at the other size left it.
  for (int rep = 0; rep < o.repetitions * kGestureRounds; ++rep)
    for (int k = 0; k < 2; ++k) {
      const RoundTimes round = bench::InOwnProcess<RoundTimes>("bench_edit", [&] {
        const RoundTimes times = RunGestures(files[k], o.gestures);
        noErrors();
        return times;
      });
      for (int kind = 0; kind < kGestureKinds; ++kind)
        at[k].of[kind].insert(at[k].of[kind].end(), round.of[kind], round.of[kind] + o.gestures);
    }
  std::printf("one gesture (median milliseconds over %d of each kind) on nets of %d and %d shapes\n",
              o.gestures * o.repetitions * kGestureRounds, o.small, o.large);
  std::printf("  %-10s %10d %10d %10s\n", "gesture", o.small, o.large, "growth");
  for (int kind = 0; kind < kGestureKinds; ++kind)
    std::printf("  %-10s %10.3f %10.3f %10.2f\n", kGestureNames[kind], at[0].median(kind), at[1].median(kind),
                bench::Ratio(at[1].median(kind), at[0].median(kind)));
  for (int kind = 0; kind < kGestureKinds; ++kind)
    std::printf("ratio one gesture (%s) at %d shapes to %d: %.2f (target <= %.1f)\n", kGestureNames[kind],
                o.large, o.small, bench::Ratio(at[1].median(kind), at[0].median(kind)), kTargetGrowth);
  std::printf(
      "ratio drawing through the diagram input to the net and model alone at %d shapes: %.2f (target <= "
      "%.0f)\n",
      o.existing, bench::Ratio(lt, mt), kTargetRatio);
  PrintWindowGestures(o, RunWindowGestures(o, folder, noErrors));
}

// "--name N" or "--name A,B" with positive numbers.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  const auto number = [](const char* text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || value < 1 || value > 1000000) return static_cast<const char*>(nullptr);
    out = int(value);
    return static_cast<const char*>(end);
  };
  for (int i = 1; i + 1 < argc; i += 2) {
    const char* value = argv[i + 1];
    const char* end = nullptr;
    if (!std::strcmp(argv[i], "--existing"))
      end = number(value, o.existing);
    else if (!std::strcmp(argv[i], "--drawn"))
      end = number(value, o.drawn);
    else if (!std::strcmp(argv[i], "--gestures"))
      end = number(value, o.gestures);
    else if (!std::strcmp(argv[i], "--window-gestures"))
      end = number(value, o.windowGestures);
    else if (!std::strcmp(argv[i], "--repetitions"))
      end = number(value, o.repetitions);
    else if (!std::strcmp(argv[i], "--sizes") && (end = number(value, o.small)) && *end == ',')
      end = number(end + 1, o.large);
    if (!end || *end) return std::nullopt;
  }
  if (argc % 2 == 0 || o.drawn % 2 || o.gestures % 2 || o.drawn < 2 || o.gestures < 2 ||
      o.gestures > kMostUndos || o.windowGestures > bench::kMostWindowGestures ||
      o.small < 4 * (o.windowGestures + 1))
    return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(
        stderr,
        "usage: %s [--existing N] [--drawn N] [--sizes SMALL,LARGE] [--gestures N] [--window-gestures N]\n"
        "       [--repetitions N]\n"
        "       (defaults 2000, 2000, 1000,10000, 20, 10 and 1; DRAWN and GESTURES even, GESTURES <= 20,\n"
        "       WINDOW-GESTURES <= 10 and at most a quarter of SMALL)\n",
        argv[0]);
    return 1;
  }
  try {
    Run(*options);
  } catch (const com::ComError& e) {
    std::fprintf(stderr, "bench_edit failed: %d %s (%s)\n", e.number(), e.description().c_str(),
                 e.source().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_edit failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
