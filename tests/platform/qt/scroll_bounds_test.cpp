#include <gtest/gtest.h>

#include <QScrollBar>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "com/com_error.h"
#include "diagram/content_bounds.h"
#include "view_support.h"

namespace {

using diagram::FlowDiagram;
using diagram::FlowNode;
using diagram::Rect;
using view_support::AddNode;

// Thirty shapes in a staircase, each further right and lower than the one before, so that
// moving them one by one would widen the bounds again and again; linked in a chain. The last
// one, in front, is in sight.
class ScrollBoundsTest : public testing::Test {
 public:
  ScrollBoundsTest() {
    for (int i = 0; i < 30; ++i) {
      nodes.push_back(&AddNode(d, "K|" + std::to_string(i), {1000.0 + 10 * i, 800.0 + 10 * i, 50, 50}));
      if (i > 0) nodes[i - 1]->OutLinks().Add(*nodes[i]);
    }
    d.setXScroll(1100);
    d.setYScroll(900);
    view.resize(420, 320);
    view.show();
    for (QScrollBar* bar : {view.horizontalScrollBar(), view.verticalScrollBar()})
      QObject::connect(bar, &QScrollBar::rangeChanged, [this] { ++rangeChanges; });
  }

  // The scroll bars span the content's bounds, from a full walk, and the scroll position.
  void expectBarsOfAFullWalk() {
    diagram_view::ViewTransform t = view.transform();
    Rect shown = t.visibleRegion(view.viewport()->size());
    Rect content = diagram::ContentBounds(d);
    double x = d.xScroll(), y = d.yScroll();
    QScrollBar& h = *view.horizontalScrollBar();
    QScrollBar& v = *view.verticalScrollBar();
    EXPECT_EQ(h.minimum(), int(std::floor(std::min(content.left, x) * t.xScale())));
    EXPECT_EQ(h.maximum(), int(std::ceil(std::max(content.right() - shown.width, x) * t.xScale())));
    EXPECT_EQ(v.minimum(), int(std::floor(std::min(content.top, y) * t.yScale())));
    EXPECT_EQ(v.maximum(), int(std::ceil(std::max(content.bottom() - shown.height, y) * t.yScale())));
  }

  QPointF centreOf(const FlowNode& node) { return view.toWindow(node.bounds().center()); }

  FlowDiagram d;
  diagram_view::FlowDiagramView view{d};
  std::vector<FlowNode*> nodes;
  int rangeChanges = 0;
};

// The other diagram of a paste or a load: a staircase further out.
void Staircase(FlowDiagram& into, double from) {
  for (int i = 0; i < 30; ++i)
    AddNode(into, "P|" + std::to_string(i), {from + 10 * i, from + 10 * i, 40, 40});
}

// Presses on the front shape and drags it to `first` off the press; then, counting the range
// changes from there, takes one more step to `second`. Returns where the front shape's left
// edge ends.
double DragStep(ScrollBoundsTest& t, view_support::Input& input, QPointF first, QPointF second) {
  QPointF press = t.centreOf(*t.nodes[29]);
  input.press(press);
  input.move(press + first);
  t.rangeChanges = 0;
  input.move(press + second);
  return t.nodes[29]->Left();
}

struct BatchCase {
  const char* name;
  std::function<void(ScrollBoundsTest&, view_support::Input&)> step;
};

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

class ScrollBoundsBatches : public ScrollBoundsTest, public testing::WithParamInterface<BatchCase> {};

// Each step of the table is one batch: the scroll bars move at most once per bar (each shape
// alone would move them again and again) and end as a full walk of the diagram has them, right
// after the step, before the event loop runs.
TEST_P(ScrollBoundsBatches, BarsFollowOncePerBatchAndMatchAFullWalk) {
  view_support::Input input(view);
  d.selectAll();
  GetParam().step(*this, input);
  EXPECT_LE(rangeChanges, 2);
  expectBarsOfAFullWalk();
}

const BatchCase kBatchCases[] = {
    {"a drag step of every shape outward",
     [](ScrollBoundsTest& t, view_support::Input& input) {
       EXPECT_EQ(DragStep(t, input, {12, 0}, {212, 150}), 1502);
     }},
    {"a drag step back inward",
     [](ScrollBoundsTest& t, view_support::Input& input) {
       EXPECT_EQ(DragStep(t, input, {400, 300}, {-300, -200}), 990);
     }},
    {"a paste of shapes further out",
     [](ScrollBoundsTest& t, view_support::Input&) {
       FlowDiagram other;
       Staircase(other, 1500);
       t.rangeChanges = 0;
       t.d.pasteFrom(other);
       EXPECT_EQ(t.d.nodes().Count(), 60);
     }},
    {"a load of a smaller diagram",
     [](ScrollBoundsTest& t, view_support::Input&) {
       FlowDiagram other;
       Staircase(other, 200);
       other.setXScroll(0);
       other.setYScroll(0);
       t.rangeChanges = 0;
       t.d.loadBytes(other.saveBytes());
       EXPECT_EQ(t.d.nodes().Count(), 30);
     }},
    {"deleting the shapes on the far edge",
     [](ScrollBoundsTest& t, view_support::Input&) {
       t.d.deselectAll();
       for (int i = 10; i < 30; ++i) t.nodes[i]->setSelected(true);
       t.rangeChanges = 0;
       t.d.deleteSelection();
     }},
};

INSTANTIATE_TEST_SUITE_P(Steps, ScrollBoundsBatches, testing::ValuesIn(kBatchCases),
                         [](const auto& info) { return testkit::CaseName(info.param.name); });

TEST_F(ScrollBoundsTest, AChangeOutsideABatchShowsAtOnce) {
  nodes[29]->setLeft(3000);
  expectBarsOfAFullWalk();
  nodes[29]->setLeft(1100);
  expectBarsOfAFullWalk();
  d.setXZoom(200);
  expectBarsOfAFullWalk();
}

TEST_F(ScrollBoundsTest, AnErrorInADragStepStillLeavesTheBarsRight) {
  com::Subscriptions failing;
  bool failed = false;
  failing.listen(d.NodeChangedEvent, [&](FlowNode&, diagram::ItemChange c) {
    if (c != diagram::ItemChange::Geometry || failed) return;
    failed = true;
    throw com::ComError(com::kInvalidProcedureCall, "refused");
  });
  view_support::Input input(view);
  // The last shape goes first, and the error stops the step after it has moved.
  d.deselectAll();
  for (int i = 29; i >= 0; --i) nodes[i]->setSelected(true);
  QPointF press = centreOf(*nodes[29]);
  input.press(press);
  input.move(press + QPointF(300, 0));
  input.release(press + QPointF(300, 0));
  ASSERT_TRUE(failed);
  EXPECT_EQ(nodes[29]->Left(), 1590);
  EXPECT_FALSE(d.inChangeBatch());
  expectBarsOfAFullWalk();
}

}  // namespace
