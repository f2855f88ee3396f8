/*
 * Checks the conversion between window and diagram units, first on a bare ViewTransform and then
 * through a live view. The conversion table feeds the same numbers to both, so the two must agree.
 * The scroll tests share a fixture whose two nodes lie far apart, which makes the content larger
 * than the window. They follow the scroll position both ways: a change in the diagram must show in
 * the bars, and a moved bar or a turned wheel must reach the diagram.
 */
#include "qt/diagram/view_transform.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWheelEvent>

#include "case_name.h"
#include "qt/diagram/flow_diagram_view.h"
#include "view_support.h"

namespace {

using diagram_view::ViewTransform;
using view_support::AddNode;

// A window point and the diagram point it must match, in both directions. Zoom is in percent and
// scroll in diagram units: at zoom 200/50 and scroll 10/20, window (40, 30) is 40 * 100 / 200 + 10
// = 30 and 30 * 100 / 50 + 20 = 80.
struct Conversion {
  int32_t xZoom, yZoom;
  double xScroll, yScroll;
  QPointF window;
  diagram::Point diagram;
};

// GoogleTest finds this by argument-dependent lookup and prints it when a case fails, in place of
// the raw bytes.
void PrintTo(const Conversion& pCase, std::ostream* pOut) {
  *pOut << "zoom " << pCase.xZoom << "/" << pCase.yZoom << ", scroll " << pCase.xScroll << "/"
        << pCase.yScroll;
}

// x = X * 100 / zoom + scroll, each axis on its own.
const Conversion kConversions[] = {
    {100, 100, 0, 0, {40, 30}, {40, 30}},
    {50, 50, 0, 0, {40, 30}, {80, 60}},
    {200, 200, 0, 0, {400, 100}, {200, 50}},
    {100, 100, 1000, 500, {400, 100}, {1400, 600}},
    {50, 50, 100, 40, {40, 30}, {180, 100}},
    {200, 200, 100, 50, {40, 30}, {120, 65}},
    {200, 50, 10, 20, {40, 30}, {30, 80}},
    {150, 150, -30, 0, {30, 15}, {-10, 10}},
    {100, 100, 0.5, 0.25, {0, 0}, {0.5, 0.25}},
    {0, 0, 0, 0, {1, 2}, {100, 200}},  // a zoom below 1 counts as 1
};

class ConversionTest : public testing::TestWithParam<Conversion> {};

TEST_P(ConversionTest, WindowAndDiagramUnitsConvertBothWays) {
  const Conversion& c = GetParam();
  ViewTransform t(c.xZoom, c.yZoom, c.xScroll, c.yScroll);
  diagram::Point p = t.toDiagram(c.window);
  EXPECT_DOUBLE_EQ(p.X, c.diagram.X);
  EXPECT_DOUBLE_EQ(p.Y, c.diagram.Y);
  QPointF back = t.toWindow(c.diagram);
  EXPECT_DOUBLE_EQ(back.x(), c.window.x());
  EXPECT_DOUBLE_EQ(back.y(), c.window.y());

  // The view converts with the diagram's own zoom and scroll position.
  diagram::FlowDiagram d;
  d.setXZoom(c.xZoom);
  d.setYZoom(c.yZoom);
  d.setXScroll(c.xScroll);
  d.setYScroll(c.yScroll);
  diagram_view::FlowDiagramView view(d);
  EXPECT_EQ(view.toDiagram(c.window), c.diagram);
}

// Test names may hold only letters, digits and underscores, so values such as -30 and 0.5 go
// through the name helpers. Names must also be unique, so a new row needs a combination of zoom
// and scroll that no other row has.
INSTANTIATE_TEST_SUITE_P(Table, ConversionTest, testing::ValuesIn(kConversions), [](const auto& info) {
  const Conversion& c = info.param;
  return "Zoom" + testkit::NumberName(c.xZoom) + "_" + testkit::NumberName(c.yZoom) + "Scroll" +
         testkit::TextName(QString::number(c.xScroll).toStdString()) + "_" +
         testkit::TextName(QString::number(c.yScroll).toStdString());
});

// The scroll position is the corner as it stands, while the size is scaled: 400 pixels at 200
// percent show 200 units, and 300 pixels at 50 percent show 600.
TEST(ViewTransform, TheVisibleRegionStartsAtTheScrollPosition) {
  EXPECT_EQ(ViewTransform(200, 50, 10, 20).visibleRegion({400, 300}), (diagram::Rect{10, 20, 200, 600}));
  EXPECT_EQ(ViewTransform(100, 100, 0, 0).visibleRegion({400, 300}), (diagram::Rect{0, 0, 400, 300}));
}

// The content spans (0, 0) to (2100, 1580), the far corner of the second node; the expected bar
// ranges rest on these numbers.
class ScrollTest : public testing::Test {
 protected:
  ScrollTest() {
    AddNode(d, "K|1", {0, 0, 50, 50});
    AddNode(d, "K|2", {2000, 1500, 100, 80});
    // This is the outer size. The viewport can be smaller, so the tests ask it for its own size.
    view.resize(420, 320);
    view.show();
  }
  QScrollBar& hbar() { return *view.horizontalScrollBar(); }
  QScrollBar& vbar() { return *view.verticalScrollBar(); }

  // Declared before the view, which is built on it and so is destroyed first.
  diagram::FlowDiagram d;
  diagram_view::FlowDiagramView view{d};
};

TEST_F(ScrollTest, ScrollBarsFollowTheScrollPositionInWindowUnits) {
  struct Case {
    int32_t zoom;
    double scroll;
    int bar;
  };
  const Case cases[] = {{100, 300, 300}, {200, 300, 600}, {50, 300, 150}, {200, 0, 0}};
  // The cases run on one view in turn, so each also checks the change from the zoom and position
  // of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    d.setXZoom(c.zoom);
    d.setYZoom(c.zoom);
    d.setXScroll(c.scroll);
    d.setYScroll(c.scroll / 2);
    EXPECT_EQ(hbar().value(), c.bar);
    EXPECT_EQ(vbar().value(), c.bar / 2);
    // The bars reach the far corner of the content and no further.
    int width = view.viewport()->width();
    // At zoom 50 the far edge is at 2100 * 50 / 100 = 1050 pixels, and the bar stops one viewport
    // width short of it.
    EXPECT_EQ(hbar().maximum(), static_cast<int>(std::ceil(2100 * c.zoom / 100.0 - width)));
    EXPECT_EQ(hbar().minimum(), 0);
    EXPECT_EQ(hbar().pageStep(), width);
  }
}

TEST_F(ScrollTest, MovingAScrollBarSetsTheScrollPositionInDiagramUnits) {
  d.setXZoom(200);
  d.setYZoom(50);
  // At zoom 50 this is 5.125 pixels, which a whole-number bar cannot hold. Writing the vertical
  // bar's value back when the horizontal one moves would lose the fraction.
  d.setYScroll(10.25);
  hbar().setValue(500);
  EXPECT_DOUBLE_EQ(d.yScroll(), 10.25) << "the other axis keeps its position";
  vbar().setValue(100);
  // 500 pixels at 200 percent are 250 units, and 100 pixels at 50 percent are 200.
  EXPECT_DOUBLE_EQ(d.xScroll(), 250);
  EXPECT_DOUBLE_EQ(d.yScroll(), 200);
  EXPECT_EQ(view.toDiagram({0, 0}), (diagram::Point{250, 200}));
}

TEST_F(ScrollTest, APositionBeyondTheContentStaysWithinTheBars) {
  d.setXScroll(-300);
  d.setYScroll(5000);
  // A scroll bar clamps its value to its range, so the range has to widen to take in a position
  // outside the content.
  EXPECT_EQ(hbar().minimum(), -300);
  EXPECT_EQ(hbar().value(), -300);
  EXPECT_EQ(vbar().maximum(), 5000);
  EXPECT_EQ(vbar().value(), 5000);
  EXPECT_DOUBLE_EQ(d.xScroll(), -300) << "showing the position does not move it";
}

TEST_F(ScrollTest, TheWheelScrollsTheDiagram) {
  QPointF at(100, 100);
  // A delta of 120 is one notch of a common wheel; negative scrolls down.
  QWheelEvent down(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view.viewport(), &down);
  EXPECT_GT(d.yScroll(), 0);
  EXPECT_DOUBLE_EQ(d.xScroll(), 0);
  double y = d.yScroll();
  QWheelEvent up(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view.viewport(), &up);
  // Only the direction is compared, as the distance per notch depends on the system's wheel
  // setting.
  EXPECT_LT(d.yScroll(), y);
}

TEST_F(ScrollTest, EnsureVisibleScrollsJustEnoughToShowTheNode) {
  diagram::FlowNode& far = d.nodes().Item("K|2");
  far.ensureVisible();
  diagram::Rect shown = view.transform().visibleRegion(view.viewport()->size());
  EXPECT_TRUE(shown.containsRect(far.bounds()));
  // The node lies beyond the right edge at first, so the least scroll puts its right side, 2100,
  // on the window's right edge.
  EXPECT_DOUBLE_EQ(shown.right(), far.bounds().right()) << "its far edge at the window's edge";
  d.nodes().Item("K|1").ensureVisible();
  EXPECT_EQ(view.toDiagram({0, 0}), (diagram::Point{0, 0}));
  double x = d.xScroll();
  d.nodes().Item("K|1").ensureVisible();
  EXPECT_DOUBLE_EQ(d.xScroll(), x) << "a node in sight does not scroll";
}

TEST_F(ScrollTest, TheWindowShowsTheDiagramAtItsZoomAndScrollPosition) {
  diagram::FlowNode& n = d.nodes().Item("K|2");
  n.setFillColor(view_support::ColourNumber(Qt::red));
  d.setXZoom(200);
  d.setYZoom(200);
  d.setXScroll(1950);
  d.setYScroll(1480);
  QImage shown = view.viewport()->grab().toImage();
  QPointF inside = view.toWindow({2050, 1540});  // (200, 120)
  EXPECT_EQ(inside, QPointF(200, 120));
  EXPECT_EQ(view_support::Pixel(shown, inside), QColor(Qt::red));
  // Diagram x 1990 is window x (1990 - 1950) * 2 = 80, while the node starts at (2000 - 1950) * 2
  // = 100.
  EXPECT_EQ(view_support::Pixel(shown, view.toWindow({1990, 1540})), QColor(Qt::white)) << "left of the node";
}

}  // namespace
