// What one repaint of the flow-diagram control's view costs on a large net, against painting as
// many plain rectangles and lines with QPainter into the same image in the same run.
//
// The net holds SHAPES shapes in a square grid (each with a text, of several shape kinds) and as
// many links, each shape to its right-hand neighbour (or the one below at the end of a row, the
// last one back to its left). It is painted into a 1920x1080 image the way the view paints it
// (the render function with the view's index of what each item paints) at zoom 100 % and at the
// zoom that shows the whole net; at that scale the view paints again the picture of its last
// render while nothing changed, and the render drawn afresh after a change is timed beside it,
// taking turns with the reference, against the same target. The reference paints one rectangle
// per shape and one line per link, where they are, with the same transform. Then one repaint at 100 % of the same screen is
// timed on a net of SMALL shapes, taking turns with the large net's: it should not grow with the
// net.
//
// Then one drag step: the first 1, SHAPES/10 and SHAPES shapes of the net are selected and a
// pointer held on one of them moves a few units out and back, step by step, through a view of
// the net (shown, on the offscreen platform, at 1920x1080; painting is not part of a step),
// against the same moves made with MoveSelection on a second net of its own, with no view. The
// links between moved shapes follow in both. The cost per selected shape should not grow with
// the selection, nor should the repaint of the view after each step (timed apart). A repaint right
// after the zoom changed is set against one without a change.
//
// Last, one hit test on empty space in the middle of the net (between rows and columns, where no
// link runs) at zoom 100 %, on a net of one shape and on the net of SHAPES shapes.
//
// Usage: bench_view [--shapes N] [--small N] [--repetitions N]   (defaults 10000, 1000 and 15)
// Exit code 1 when the view's culled render differs from a full render of the same view, when the
// drag through the view leaves the shapes elsewhere than the same moves on the model, or when the
// hit test finds something on the empty spot; the ratios never fail it.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "diagram/hit_test.h"
#include "diagram/user_edits.h"
#include "qt/diagram/diagram_render.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/diagram/paint_index.h"
#include "qt/diagram/picture_cache.h"
#include "qt/diagram/view_transform.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr double kTarget100 = 3;
constexpr double kTargetWhole = 6;
constexpr double kTargetGrowth = 1.2;
// How many times as many repaints the growth figure takes as the others.
constexpr int kGrowthRepeats = 5;
constexpr double kTargetDragRatio = 3;
// A step's cost per selected shape at SHAPES against SHAPES/10 selected: 1 when it is linear
// (below when the fixed cost of a step shrinks per shape), 10 when it grows as selected times
// total; the room above 1 is for the caches that a ten times larger selection outgrows.
constexpr double kTargetDragLinear = 1.5;
// The repaint after a drag step with ten times as many selected: linear is 10, the room above
// is for the caches the larger selection outgrows.
constexpr double kTargetDragRepaint = 12;
// A repaint after a change of zoom against one without it, on the large net at 100 %.
constexpr double kTargetZoomRepaint = 3;
const QSize kScreen(1920, 1080);
constexpr double kPitchX = 160, kPitchY = 110, kWidth = 100, kHeight = 50;
// Where the 100 % screen starts: inside the net, with shapes all round it.
constexpr double kScrollX = 810, kScrollY = 445;

struct Options {
  int shapes = 10000;
  int small = 1000;
  int repetitions = 15;
};

// The net of `shapes` shapes and as many links, in a grid of `columns` columns.
std::unique_ptr<diagram::FlowDiagram> BuildNet(int shapes) {
  auto net = std::make_unique<diagram::FlowDiagram>();
  const int columns = int(std::ceil(std::sqrt(double(shapes))));
  const int32_t kinds[] = {diagram::kShapeRectangle, diagram::kShapeRoundRectangle, diagram::kShapeEllipse,
                           diagram::kShapeDiamond, diagram::kShapeHexagon};
  std::vector<diagram::FlowNode*> nodes;
  for (int i = 0; i < shapes; ++i) {
    diagram::FlowNode& n =
        net->nodes().Add(kPitchX * (i % columns), kPitchY * (i / columns), kWidth, kHeight);
    n.setShape(kinds[i % 5]);
    n.setText("Activity " + std::to_string(i + 1));
    nodes.push_back(&n);
  }
  for (int i = 0; i < shapes; ++i) {
    int next = (i + 1) % columns && i + 1 < shapes ? i + 1 : i + columns < shapes ? i + columns : i - 1;
    if (next >= 0) nodes[size_t(i)]->OutLinks().Add(*nodes[size_t(next)]);
  }
  return net;
}

// The zoom, in percent, at which the whole net fits the screen.
int32_t WholeZoom(const diagram::FlowDiagram& net) {
  diagram::Rect bounds = diagram_view::DiagramBounds(net);
  double fit = std::min(kScreen.width() / bounds.width, kScreen.height() / bounds.height);
  return std::max(1, int32_t(std::floor(fit * 100)));
}

void SetView(diagram::FlowDiagram& net, int32_t zoom, double x, double y) {
  net.setXZoom(zoom);
  net.setYZoom(zoom);
  net.setXScroll(x);
  net.setYScroll(y);
}

// One repaint the way the view makes it, with or without its index.
void Paint(QImage& image, const diagram::FlowDiagram& net, diagram_view::PictureCache& pictures,
           diagram_view::PaintIndex* index) {
  QPainter painter(&image);
  painter.setClipRect(QRect(QPoint(0, 0), kScreen));
  diagram_view::ViewTransform t = diagram_view::ViewTransform::Of(net);
  diagram_view::RenderRequest request{
      t.visibleRegion(kScreen), QRectF(QPointF(0, 0), QSizeF(kScreen)), {}, QPalette(), &pictures, index};
  diagram_view::RenderDiagram(painter, net, request);
}

// The reference: one plain rectangle per shape and one line per link, with the view's transform.
void PaintPlain(QImage& image, const diagram::FlowDiagram& net) {
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(0, 0), kScreen), Qt::white);
  painter.scale(net.xZoom() / 100.0, net.yZoom() / 100.0);
  painter.translate(-net.xScroll(), -net.yScroll());
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  for (const diagram::FlowNode& node : net.nodes()) painter.drawRect(diagram_view::ToQRectF(node.bounds()));
  for (const diagram::FlowLink& link : net.links()) {
    auto points = link.ExtraPoints().all();
    painter.drawLine(diagram_view::ToQPointF(points.front()), diagram_view::ToQPointF(points.back()));
  }
}

struct Timing {
  double view = 0, plain = 0;
  double ratio() const { return view / plain; }
};

// The view's repaint and the reference at the net's current view; throws when the culled render
// is not the full one.
Timing TimeRepaint(diagram::FlowDiagram& net, diagram_view::PaintIndex& index,
                   diagram_view::PictureCache& pictures, int repetitions) {
  QImage image(kScreen, QImage::Format_RGB32), full(kScreen, QImage::Format_RGB32);
  Paint(image, net, pictures, &index);  // the index is built on the first paint after a change
  Paint(full, net, pictures, nullptr);
  if (image != full) throw std::runtime_error("the culled render differs from the full render");
  // The two take turns, so that a busy spell of the machine falls on both.
  std::vector<double> view, plain;
  for (int i = 0; i < repetitions; ++i) {
    Clock::time_point start = Clock::now();
    Paint(image, net, pictures, &index);
    view.push_back(MsSince(start));
    start = Clock::now();
    PaintPlain(image, net);
    plain.push_back(MsSince(start));
  }
  return {Median(view), Median(plain)};
}

// One repaint at the current view of each of two nets, taking turns so that a busy spell of the
// machine falls on both: the median of the first's over the median of the second's. Each repaint
// at 100 % takes a few milliseconds, so it is repeated more often than the whole-net one.
struct IndexedNet {
  diagram::FlowDiagram& net;
  diagram_view::PaintIndex& index;
  diagram_view::PictureCache& pictures;
};

// Runs `first` and `second` in turn `turns` times each, so that a busy spell of the machine falls
// on both; the median time of the first over the median of the second.
double TimesInTurn(int turns, const std::function<void()>& first, const std::function<void()>& second) {
  std::vector<double> firstTimes, secondTimes;
  for (int i = 0; i < turns; ++i) {
    Clock::time_point start = Clock::now();
    first();
    firstTimes.push_back(MsSince(start));
    start = Clock::now();
    second();
    secondTimes.push_back(MsSince(start));
  }
  return Median(firstTimes) / Median(secondTimes);
}

// One repaint of the same view right after a change that lets the kept picture go (the
// pointer the view shows), so that everything is drawn again, taking turns with the reference.
Timing AfreshRepaint(diagram::FlowDiagram& net, diagram_view::PaintIndex& index,
                     diagram_view::PictureCache& pictures, int repetitions) {
  QImage image(kScreen, QImage::Format_RGB32);
  std::vector<double> view, plain;
  for (int i = 0; i < repetitions; ++i) {
    net.setMousePointer(i % 2 ? diagram::kPointerDefault : diagram::kPointerSizeVertical);
    Clock::time_point start = Clock::now();
    Paint(image, net, pictures, &index);
    view.push_back(MsSince(start));
    start = Clock::now();
    PaintPlain(image, net);
    plain.push_back(MsSince(start));
  }
  net.setMousePointer(diagram::kPointerDefault);
  return {Median(view), Median(plain)};
}

// One repaint right after the zoom changed (between 100 % and the next step up, in turn),
// against one of the same view without a change, taking turns.
double ZoomRepaint(const IndexedNet& net, int repetitions) {
  QImage image(kScreen, QImage::Format_RGB32);
  int turn = 0;
  const double ratio = TimesInTurn(
      repetitions * kGrowthRepeats,
      [&] {
        const int32_t zoom = turn++ % 2 ? 100 : 110;
        net.net.setXZoom(zoom);
        net.net.setYZoom(zoom);
        Paint(image, net.net, net.pictures, &net.index);
      },
      [&] { Paint(image, net.net, net.pictures, &net.index); });
  SetView(net.net, 100, kScrollX, kScrollY);
  return ratio;
}

double RepaintGrowth(const IndexedNet& large, const IndexedNet& small, int repetitions) {
  QImage image(kScreen, QImage::Format_RGB32);
  return TimesInTurn(
      repetitions * kGrowthRepeats, [&] { Paint(image, large.net, large.pictures, &large.index); },
      [&] { Paint(image, small.net, small.pictures, &small.index); });
}

// One drag step of the selection with the view following, against the same move on the model,
// and the view's repaint after the step.
struct DragTiming {
  int selected = 0;
  double view = 0, model = 0, repaint = 0;
  double ratio() const { return view / model; }
};

// How far the pointer goes before the drag starts, past the platform's drag distance, and then
// how far each step takes the selection, in diagram units (pixels at 100 %): out, then back.
const QPointF kDragStart(12, 0);
const QPointF kDragStep(3, 2);

void SelectFirst(diagram::FlowDiagram& net, int count) {
  net.deselectAll();
  for (int32_t i = 1; i <= count; ++i) net.nodes().Item(i).setSelected(true);
}

void SendMouse(diagram_view::FlowDiagramView& view, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  QWidget* target = view.viewport();
  Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// Whether the two nets hold their nodes and link points at the same places.
bool SamePlaces(const diagram::FlowDiagram& a, const diagram::FlowDiagram& b) {
  for (int32_t i = 1; i <= a.nodes().Count(); ++i) {
    if (!(a.nodes().Item(i).bounds() == b.nodes().Item(i).bounds())) return false;
  }
  auto other = b.links().begin();
  for (const diagram::FlowLink& link : a.links()) {
    auto points = link.ExtraPoints().all(), theirs = (*other).ExtraPoints().all();
    if (!std::equal(points.begin(), points.end(), theirs.begin(), theirs.end())) return false;
    ++other;
  }
  return true;
}

// Drags the first `count` shapes of `shown` through its view, step by step, and moves the same
// shapes of `bare` alike with MoveSelection; throws when the two nets end apart.
DragTiming TimeDragStep(diagram::FlowDiagram& bare, diagram::FlowDiagram& shown,
                        diagram_view::FlowDiagramView& view, int count, int repetitions) {
  SelectFirst(bare, count);
  SelectFirst(shown, count);
  // The press lands on the first shape, which is selected, so the whole selection follows.
  QPointF press = view.toWindow(shown.nodes().Item(1).bounds().center());
  SendMouse(view, QEvent::MouseButtonPress, press, Qt::LeftButton);
  SendMouse(view, QEvent::MouseMove, press + kDragStart, Qt::LeftButton);
  diagram::MoveSelection(bare, kDragStart.x(), kDragStart.y());
  std::vector<double> withView, alone, repaints;
  QPointF at = press + kDragStart;
  view.viewport()->repaint();
  for (int i = 0; i < repetitions; ++i) {
    const double way = i % 2 ? -1 : 1;
    at += kDragStep * way;
    Clock::time_point start = Clock::now();
    SendMouse(view, QEvent::MouseMove, at, Qt::LeftButton);
    withView.push_back(MsSince(start));
    start = Clock::now();
    view.viewport()->repaint();
    repaints.push_back(MsSince(start));
    start = Clock::now();
    diagram::MoveSelection(bare, kDragStep.x() * way, kDragStep.y() * way);
    alone.push_back(MsSince(start));
  }
  SendMouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
  if (!SamePlaces(shown, bare)) throw std::runtime_error("the drag through the view moved otherwise");
  return {count, Median(withView), Median(alone), Median(repaints)};
}

void RunDragSteps(const Options& o) {
  auto bare = BuildNet(o.shapes);
  auto shown = BuildNet(o.shapes);
  diagram_view::FlowDiagramView view(*shown);
  view.resize(kScreen);
  view.show();
  QCoreApplication::processEvents();
  std::vector<DragTiming> timings;
  for (int count : {1, std::max(1, o.shapes / 10), o.shapes})
    timings.push_back(TimeDragStep(*bare, *shown, view, count, o.repetitions));

  std::printf(
      "one drag step on a net of %d shapes, view shown offscreen at %dx%d (median milliseconds over %d)\n",
      o.shapes, kScreen.width(), kScreen.height(), o.repetitions);
  std::printf("  %-28s %10s %10s %10s %10s\n", "selected", "view", "model", "ratio", "repaint");
  for (const DragTiming& t : timings)
    std::printf("  %-28d %10.3f %10.3f %10.2f %10.3f\n", t.selected, t.view, t.model, t.ratio(), t.repaint);
  const DragTiming &tenth = timings[1], &all = timings[2];
  std::printf("ratio repaint after one drag step with %d to %d selected: %.2f (target <= %.0f)\n",
              all.selected, tenth.selected, all.repaint / tenth.repaint, kTargetDragRepaint);
  std::printf("ratio drag step per selected node %d to %d with the view: %.2f (target <= %.1f)\n",
              all.selected, tenth.selected, (all.view / all.selected) / (tenth.view / tenth.selected),
              kTargetDragLinear);
  std::printf("ratio drag step with the view to the model alone at %d selected: %.2f (target <= %.0f)\n",
              all.selected, all.ratio(), kTargetDragRatio);
}

void Run(const Options& o) {
  auto net = BuildNet(o.shapes);
  diagram_view::PictureCache pictures;
  diagram_view::PaintIndex index(*net, &pictures);
  SetView(*net, 100, kScrollX, kScrollY);
  Timing at100 = TimeRepaint(*net, index, pictures, o.repetitions);
  int32_t whole = WholeZoom(*net);
  SetView(*net, whole, 0, 0);
  Timing atWhole = TimeRepaint(*net, index, pictures, o.repetitions);
  const Timing afresh = AfreshRepaint(*net, index, pictures, o.repetitions);

  auto small = BuildNet(o.small);
  diagram_view::PictureCache smallPictures;
  diagram_view::PaintIndex smallIndex(*small, &smallPictures);
  SetView(*small, 100, kScrollX, kScrollY);
  Timing smallAt100 = TimeRepaint(*small, smallIndex, smallPictures, o.repetitions);
  SetView(*net, 100, kScrollX, kScrollY);
  double growth = RepaintGrowth({*net, index, pictures}, {*small, smallIndex, smallPictures}, o.repetitions);
  const double zoomRepaint = ZoomRepaint({*net, index, pictures}, o.repetitions);

  std::printf("one repaint of a %dx%d view (median milliseconds over %d)\n", kScreen.width(),
              kScreen.height(), o.repetitions);
  std::printf("  %-28s %10s %10s %10s\n", "net", "view", "plain", "ratio");
  std::printf("  %-28s %10.2f %10.2f %10.2f   (target <= %.0f)\n",
              (std::to_string(o.shapes) + " shapes, whole net at " + std::to_string(whole) + " %").c_str(),
              atWhole.view, atWhole.plain, atWhole.ratio(), kTargetWhole);
  std::printf("  %-28s %10.2f %10.2f %10.2f   (drawn afresh after a change, target <= %.0f)\n",
              (std::to_string(o.shapes) + " shapes, whole net afresh").c_str(), afresh.view, afresh.plain,
              afresh.ratio(), kTargetWhole);
  std::printf("  %-28s %10.2f %10.2f %10.2f\n", (std::to_string(o.small) + " shapes at 100 %").c_str(),
              smallAt100.view, smallAt100.plain, smallAt100.ratio());
  std::printf("  %-28s %10.2f %10.2f %10.2f   (target <= %.0f)\n",
              (std::to_string(o.shapes) + " shapes at 100 %").c_str(), at100.view, at100.plain, at100.ratio(),
              kTarget100);
  std::printf("ratio render of the whole net to plain rectangles and lines: %.2f (target <= %.0f)\n",
              atWhole.ratio(), kTargetWhole);
  std::printf("ratio render of the whole net afresh after a change to plain rectangles and lines: %.2f "
              "(target <= %.0f)\n",
              afresh.ratio(), kTargetWhole);
  std::printf("ratio repaint at 100 %% from %d to %d shapes: %.2f (target <= %.1f)\n", o.small, o.shapes,
              growth, kTargetGrowth);
  std::printf("ratio render at 100 %% to plain rectangles and lines at %d shapes: %.2f (target <= %.0f)\n",
              o.shapes, at100.ratio(), kTarget100);
  std::printf("ratio repaint after a zoom change to one without at %d shapes: %.2f (target <= %.0f)\n",
              o.shapes, zoomRepaint, kTargetZoomRepaint);
  RunDragSteps(o);
}

constexpr double kTargetHitRatio = 5;
constexpr double kTargetHitMicroseconds = 20;
constexpr int kHitsPerTiming = 20000;

// A point of empty space in the middle of the net that BuildNet(shapes) builds: in the gap after
// a shape's column and below its row, away from every shape and every link.
diagram::Point EmptySpot(int shapes) {
  const int columns = int(std::ceil(std::sqrt(double(shapes))));
  const int rows = (shapes + columns - 1) / columns;
  return {kPitchX * (columns / 2) + (kWidth + kPitchX) / 2, kPitchY * (rows / 2) + (kHeight + kPitchY) / 2};
}

// Microseconds per hit test at the spot, over one run of many; throws when something is hit.
double TimeHits(const diagram::FlowDiagram& net, diagram::Point spot) {
  int32_t codes = 0;
  Clock::time_point start = Clock::now();
  for (int i = 0; i < kHitsPerTiming; ++i) codes |= diagram::HitCodeAt(net, spot);
  double microseconds = MsSince(start) * 1000 / kHitsPerTiming;
  if (codes != diagram::kHitDiagram) throw std::runtime_error("the hit test's empty spot is not empty");
  return microseconds;
}

void RunHitTests(const Options& o) {
  auto one = BuildNet(1), large = BuildNet(o.shapes);
  SetView(*one, 100, 0, 0);
  SetView(*large, 100, kScrollX, kScrollY);
  const diagram::Point oneSpot = EmptySpot(1), largeSpot = EmptySpot(o.shapes);
  TimeHits(*one, oneSpot);  // the first question builds the index
  TimeHits(*large, largeSpot);
  // The two take turns, so that a busy spell of the machine falls on both.
  std::vector<double> atOne, atLarge;
  for (int i = 0; i < o.repetitions; ++i) {
    atOne.push_back(TimeHits(*one, oneSpot));
    atLarge.push_back(TimeHits(*large, largeSpot));
  }
  const double oneMedian = Median(atOne), largeMedian = Median(atLarge);
  std::printf(
      "one hit test on empty space (median over %d runs of %d): %.3f microseconds at %d shapes "
      "(target <= %.0f), %.3f at 1 shape\n",
      o.repetitions, kHitsPerTiming, largeMedian, o.shapes, kTargetHitMicroseconds, oneMedian);
  std::printf("ratio hit test on empty space at %d shapes to 1 shape: %.2f (target <= %.0f)\n", o.shapes,
              largeMedian / oneMedian, kTargetHitRatio);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    char* end = nullptr;
    long value = std::strtol(argv[i + 1], &end, 10);
    if (end == argv[i + 1] || *end || value < 1 || value > 1000000) return std::nullopt;
    if (!std::strcmp(argv[i], "--shapes"))
      o.shapes = int(value);
    else if (!std::strcmp(argv[i], "--small"))
      o.small = int(value);
    else if (!std::strcmp(argv[i], "--repetitions"))
      o.repetitions = int(value);
    else
      return std::nullopt;
  }
  if (argc % 2 == 0) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: %s [--shapes N] [--small N] [--repetitions N]   (defaults 10000, 1000 and 15)\n",
                 argv[0]);
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  try {
    Run(*options);
    RunHitTests(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_view failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
