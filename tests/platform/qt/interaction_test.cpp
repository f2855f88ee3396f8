#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

#include "com/com_error.h"
#include "diagram/diagram_codes.h"
#include "diagram/hit_test.h"
#include "qt/diagram/flow_diagram_view.h"
#include "ui/recording_ui_services.h"
#include "view_support.h"

namespace {

using diagram::FlowLink;
using diagram::FlowNode;
using diagram::Point;
using diagram::Rect;
using testing::ElementsAre;
using view_support::AddNode;

std::vector<std::string> Keys(const std::vector<FlowNode*>& nodes) {
  std::vector<std::string> keys;
  for (const FlowNode* n : nodes) keys.push_back(n->Key());
  return keys;
}

// Three shapes in a row and a link from the first to the second through a bend point, in a
// view shown at zoom 200 and scrolled by (10, 20), so that window and diagram units differ.
class InteractionTest : public testing::Test {
 protected:
  InteractionTest()
      : a(AddNode(d, "K|1", {20, 40, 60, 40})),
        b(AddNode(d, "K|2", {120, 40, 60, 40})),
        c(AddNode(d, "K|3", {220, 40, 60, 40})),
        ab(a.OutLinks().Add(b)) {
    ab.setKey("K|4");
    ab.ExtraPoints().Add(100, 140);
    d.setXZoom(200);
    d.setYZoom(200);
    d.setXScroll(10);
    d.setYScroll(20);
    view.resize(700, 500);
    view.show();
    log.lines.clear();
  }

  QPointF at(Point p) const { return view.toWindow(p); }
  QPointF centre(const FlowNode& n) const { return at(n.bounds().center()); }

  diagram::FlowDiagram d;
  FlowNode& a;
  FlowNode& b;
  FlowNode& c;
  FlowLink& ab;
  diagram_view::FlowDiagramView view{d};
  view_support::Input input{view};
  view_support::EventLog log{d};
};

TEST_F(InteractionTest, AClickSelectsTheShapeAndRaisesTheEventsInWindowUnits) {
  QPointF p = centre(b);  // diagram (150, 60): window (280, 80)
  ASSERT_EQ(p, QPointF(280, 80));
  input.click(p);
  EXPECT_EQ(d.SelectedNode(), &b);
  EXPECT_THAT(log.lines, ElementsAre("selection", "down 1 0 280 80", "up 1 0 280 80 action=1"));
}

TEST_F(InteractionTest, ShiftAndCtrlClicksAddToTheSelection) {
  struct Step {
    FlowNode* node;  // null: empty diagram
    Qt::KeyboardModifiers mods;
    std::vector<std::string> selected;
  };
  const Step steps[] = {
      {&a, {}, {"K|1"}},
      {&b, Qt::ShiftModifier, {"K|1", "K|2"}},
      {&c, Qt::ControlModifier, {"K|1", "K|2", "K|3"}},
      {&a, Qt::ShiftModifier, {"K|2", "K|3"}},  // a selected shape toggles off
      {&b, {}, {"K|2", "K|3"}},                 // a click on a selected shape keeps the selection
      {&c, Qt::ControlModifier, {"K|2"}},
      {nullptr, Qt::ShiftModifier, {"K|2"}},
      {&a, {}, {"K|1"}},
      {nullptr, {}, {}},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    input.click(s.node ? centre(*s.node) : at({150, 250}), s.mods);
    EXPECT_EQ(Keys(d.SelNodes()), s.selected);
    EXPECT_EQ(d.lastAction(), diagram::kActionSelect);
  }
  EXPECT_EQ(log.only("down").back(), "down 1 0 280 460");
  EXPECT_TRUE(log.has("down 1 2 480 80")) << "Ctrl reported as shift state 2";
  EXPECT_TRUE(log.has("down 1 1 280 80")) << "Shift reported as shift state 1";
}

TEST_F(InteractionTest, ARubberBandSelectsTheShapesWhollyInside) {
  c.setSelected(true);
  // From (10, 30) to (190, 160): a, b and the link lie inside, c does not.
  input.drag(at({10, 30}), at({190, 160}));
  EXPECT_EQ(Keys(d.SelNodes()), (std::vector<std::string>{"K|1", "K|2"}));
  EXPECT_EQ(d.SelectedLink(), &ab);
  EXPECT_EQ(log.only("up").back(), "up 1 0 360 280 action=6");
  EXPECT_EQ(log.only("move").size(), 4u);
  EXPECT_EQ(log.only("move").front(), "move 1 0 90 85") << "moves report the button held";

  // With Shift the band adds to the selection; a band over part of a shape leaves it out.
  input.drag(at({210, 30}), at({260, 100}), Qt::ShiftModifier);
  EXPECT_EQ(Keys(d.SelNodes()), (std::vector<std::string>{"K|1", "K|2"}));
  input.drag(at({210, 30}), at({290, 100}), Qt::ShiftModifier);
  EXPECT_EQ(Keys(d.SelNodes()), (std::vector<std::string>{"K|1", "K|2", "K|3"}));
}

TEST_F(InteractionTest, DraggingASelectedShapeMovesTheSelection) {
  a.setSelected(true);
  b.setSelected(true);
  log.lines.clear();
  input.drag(centre(b), centre(b) + QPointF(60, 40));  // 30, 20 diagram units
  EXPECT_EQ(a.bounds(), (Rect{50, 60, 60, 40}));
  EXPECT_EQ(b.bounds(), (Rect{150, 60, 60, 40}));
  EXPECT_EQ(c.bounds(), (Rect{220, 40, 60, 40}));
  EXPECT_EQ(ab.ExtraPoints().Item(1), (Point{130, 160})) << "the bend point between two moved shapes";
  EXPECT_EQ(Keys(d.SelNodes()), (std::vector<std::string>{"K|1", "K|2"}));
  EXPECT_EQ(log.only("up").back(), "up 1 0 340 120 action=3");
  EXPECT_TRUE(log.has("geometry K|1"));
  EXPECT_TRUE(log.has("points K|4"));
}

TEST_F(InteractionTest, DraggingAShapeNotSelectedSelectsAndMovesItAlone) {
  a.setSelected(true);
  input.drag(centre(c), centre(c) + QPointF(-40, 20));
  EXPECT_EQ(Keys(d.SelNodes()), (std::vector<std::string>{"K|3"}));
  EXPECT_EQ(c.bounds(), (Rect{200, 50, 60, 40}));
  EXPECT_EQ(a.bounds(), (Rect{20, 40, 60, 40}));
  EXPECT_EQ(d.lastAction(), diagram::kActionMove);
}

TEST_F(InteractionTest, MovesSnapToTheGrid) {
  d.setSnapToGrid(true);
  d.setXGrid(25);
  d.setYGrid(25);
  input.drag(centre(a), centre(a) + QPointF(26, 26));  // 13 units: the corner (33, 53) snaps to (25, 50)
  EXPECT_EQ(a.bounds(), (Rect{25, 50, 60, 40}));
}

TEST_F(InteractionTest, APressThatDoesNotTravelDoesNotMove) {
  QPointF p = centre(a);
  input.press(p);
  input.move(p + QPointF(1, 1));
  input.release(p + QPointF(1, 1));
  EXPECT_EQ(a.bounds(), (Rect{20, 40, 60, 40}));
  EXPECT_EQ(d.lastAction(), diagram::kActionSelect);
}

TEST_F(InteractionTest, DraggingASizingSpotResizesTheShape) {
  struct Case {
    int32_t spot;
    Rect expected;
  };
  // Each drag moves the spot by (+20, +10) diagram units.
  const Case cases[] = {
      {0, {40, 50, 40, 30}}, {1, {20, 50, 60, 30}}, {2, {20, 50, 80, 30}}, {3, {20, 40, 80, 40}},
      {4, {20, 40, 80, 50}}, {5, {20, 40, 60, 50}}, {6, {40, 40, 40, 50}}, {7, {40, 40, 40, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    a.setBounds({20, 40, 60, 40});
    d.setSelectedNode(&a);
    log.lines.clear();
    Point spot = diagram::SizingSpots(a)[size_t(c.spot)];
    ASSERT_EQ(diagram::HitCodeAt(d, spot), diagram::SizingSpotCode(c.spot));
    QPointF from = at(spot) + QPointF(2, -2);  // a little off the spot's centre: the grip keeps the offset
    input.drag(from, from + QPointF(40, 20));
    EXPECT_EQ(a.bounds(), c.expected);
    EXPECT_EQ(d.lastAction(), diagram::kActionResize);
    EXPECT_TRUE(log.has("geometry K|1"));
    EXPECT_EQ(log.only("up").size(), 1u);
    EXPECT_THAT(log.only("up").back(), testing::EndsWith("action=4"));
  }
}

TEST_F(InteractionTest, AShapeThatIsNotSizeableShowsNoSpotsToDrag) {
  a.setSizeable(false);
  d.setSelectedNode(&a);
  input.drag(at({80, 80}), at({100, 90}));
  EXPECT_EQ(a.Width(), 60);
  EXPECT_NE(d.lastAction(), diagram::kActionResize);
}

TEST_F(InteractionTest, DraggingABendPointMovesIt) {
  d.setSelectedLink(&ab);
  log.lines.clear();
  ASSERT_EQ(diagram::HitCodeAt(d, {100, 140}), diagram::kHitLinkPoint);
  input.drag(at({100, 140}), at({110, 170}));
  EXPECT_EQ(ab.ExtraPoints().Item(1), (Point{110, 170}));
  EXPECT_EQ(ab.ExtraPoints().Count(), 3);
  EXPECT_TRUE(log.has("points K|4"));
  EXPECT_THAT(log.only("up").back(), testing::EndsWith("action=5"));
}

TEST_F(InteractionTest, DraggingFromTheRimOfAShapeDrawsALink) {
  Point rim{278.5, 60};  // just inside the right edge of c
  ASSERT_EQ(diagram::HitCodeAt(d, rim), diagram::kHitLinkSpot);
  input.drag(at(rim), centre(b));
  ASSERT_EQ(c.OutLinks().Count(), 1);
  FlowLink& drawn = *c.OutLinks().begin();
  EXPECT_EQ(&drawn.Dst(), &b);
  EXPECT_EQ(d.SelectedLink(), &drawn);
  EXPECT_TRUE(log.has("link added"));
  EXPECT_THAT(log.only("up").back(), testing::EndsWith("action=2"));

  // Released over the shape it started from or over empty diagram, no link is drawn.
  input.drag(at(rim), at({250, 60}));
  input.drag(at(rim), at({250, 200}));
  EXPECT_EQ(c.OutLinks().Count(), 1);
  EXPECT_EQ(d.linkCount(), 2);
}

// Escape while the line of a new link follows the pointer drops it: the release over a shape
// draws nothing. The key still reaches the handlers.
TEST_F(InteractionTest, EscapeDropsALinkBeingDrawn) {
  Point rim{278.5, 60};
  ASSERT_EQ(diagram::HitCodeAt(d, rim), diagram::kHitLinkSpot);
  input.press(at(rim));
  input.move(at(rim) - QPointF(40, 0));
  input.move(centre(b));
  input.key(Qt::Key_Escape);
  input.move(centre(b) + QPointF(2, 0));
  input.release(centre(b));
  EXPECT_EQ(c.OutLinks().Count(), 0);
  EXPECT_EQ(d.linkCount(), 1);
  EXPECT_FALSE(log.has("link added"));
  EXPECT_TRUE(log.has("key 27 0"));
  EXPECT_THAT(log.only("up").back(), testing::EndsWith("action=1"));

  // The next drag draws again (from the rim of a shape not selected, which has no sizing spots).
  d.deselectAll();
  input.drag(at(rim), centre(b));
  EXPECT_EQ(c.OutLinks().Count(), 1);
}

// With the link tool every press on a shape draws a link from it: on each sizing spot of the
// selected shape and inside it alike, and none of them sizes the shape.
TEST_F(InteractionTest, WhileLinksAreDrawnEveryPressOnAShapeDrawsALinkAndSizesNothing) {
  d.setLinkDrawing(true);
  const auto spots = diagram::SizingSpots(a);
  std::vector<Point> presses(spots.begin(), spots.end());
  presses.push_back({50, 60});
  for (size_t i = 0; i < presses.size(); ++i) {
    SCOPED_TRACE(i);
    d.setSelectedNode(&a);
    if (i < spots.size()) {
      ASSERT_EQ(diagram::HitCodeAt(d, presses[i]), diagram::SizingSpotCode(int32_t(i)));
    }
    input.drag(at(presses[i]), centre(c));
    EXPECT_EQ(a.bounds(), (Rect{20, 40, 60, 40}));
    EXPECT_EQ(d.lastAction(), diagram::kActionLinkDrawn);
    ASSERT_NE(d.SelectedLink(), nullptr);
    EXPECT_EQ(&d.SelectedLink()->Org(), &a);
    EXPECT_EQ(&d.SelectedLink()->Dst(), &c);
  }
  EXPECT_EQ(a.OutLinks().Count(), int32_t(presses.size()) + 1);

  // Back to the pointer tool, the spot sizes the shape again.
  d.setLinkDrawing(false);
  d.setSelectedNode(&a);
  input.drag(at(spots[3]), at(spots[3]) + QPointF(40, 0));
  EXPECT_EQ(a.bounds(), (Rect{20, 40, 80, 40}));
}

// While a link is dragged, each shape it comes over is asked about once: one that takes it is
// outlined, over one that refuses it the pointer says no, and the release there draws nothing.
TEST_F(InteractionTest, ALinkTargetThatIsRefusedShowsTheForbiddenPointerAndGetsNoLink) {
  std::vector<std::string> asked;
  d.LinkTargetEvent.Subscribe([&](FlowNode& pOrg, FlowNode& pDst, bool& pAccepted) {
    asked.push_back(pOrg.Key() + ">" + pDst.Key());
    pAccepted = &pDst != &c;
  });
  const Point rim{78.5, 60};
  ASSERT_EQ(diagram::HitCodeAt(d, rim), diagram::kHitLinkSpot);
  input.press(at(rim));
  input.move(at(rim) + QPointF(20, 0));
  input.move(centre(b));
  input.move(centre(b) + QPointF(3, 0));
  EXPECT_EQ(asked, std::vector<std::string>{"K|1>K|2"});
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
  input.move(centre(c));
  EXPECT_EQ(asked, (std::vector<std::string>{"K|1>K|2", "K|1>K|3"}));
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ForbiddenCursor);
  input.release(centre(c));
  EXPECT_EQ(a.OutLinks().Count(), 1);
  EXPECT_NE(d.lastAction(), diagram::kActionLinkDrawn);
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);

  // Released over a shape that takes it, the link is drawn (from the rim of a shape not
  // selected, which has no sizing spots).
  d.deselectAll();
  input.drag(at(rim), centre(b));
  EXPECT_EQ(a.OutLinks().Count(), 2);
  EXPECT_EQ(d.lastAction(), diagram::kActionLinkDrawn);
}

TEST_F(InteractionTest, WhileDrawingIsOffTheMouseOnlyRaisesEvents) {
  d.setCanDraw(false);
  a.setSelected(true);
  log.lines.clear();
  input.drag(centre(a), centre(a) + QPointF(60, 40));
  input.click(centre(b));
  EXPECT_EQ(a.bounds(), (Rect{20, 40, 60, 40}));
  EXPECT_EQ(Keys(d.SelNodes()), (std::vector<std::string>{"K|1"}));
  EXPECT_EQ(log.only("down").size(), 2u);
  EXPECT_EQ(log.only("up").back(), "up 1 0 280 80 action=0");
  EXPECT_FALSE(log.has("selection"));
}

TEST_F(InteractionTest, OtherButtonsRaiseEventsAndEditNothing) {
  a.setSelected(true);
  log.lines.clear();
  input.click(centre(b), {}, Qt::RightButton);
  input.click(centre(c), Qt::AltModifier, Qt::MiddleButton);
  EXPECT_EQ(Keys(d.SelNodes()), (std::vector<std::string>{"K|1"}));
  EXPECT_THAT(log.lines, ElementsAre("down 2 0 280 80", "up 2 0 280 80 action=0", "down 4 4 480 80",
                                     "up 4 4 480 80 action=0"));
}

TEST_F(InteractionTest, DoubleClicksAndKeysRaiseTheirEvents) {
  input.doubleClick(centre(b));
  EXPECT_THAT(log.lines, ElementsAre("selection", "down 1 0 280 80", "up 1 0 280 80 action=1", "dblclick",
                                     "up 1 0 280 80 action=0"));
  log.lines.clear();
  input.key(Qt::Key_Delete);
  input.key(Qt::Key_Plus, Qt::KeypadModifier);
  input.key(Qt::Key_F3, Qt::ShiftModifier);
  input.key(Qt::Key_Launch0);
  EXPECT_THAT(log.lines, ElementsAre("key 46 0", "key 107 0", "key 114 1"));
  EXPECT_EQ(d.nodes().Count(), 3) << "the control leaves Delete to its handler";
}

TEST_F(InteractionTest, HandlersSeeTheEditTheToolHasJustMade) {
  Rect seen;
  d.MouseUpEvent.Subscribe([&](int16_t, int16_t, float, float) { seen = a.bounds(); });
  input.drag(centre(a), centre(a) + QPointF(20, 0));
  EXPECT_EQ(seen, (Rect{30, 40, 60, 40}));
}

TEST_F(InteractionTest, AShapeRemovedWhileDraggedEndsTheDrag) {
  d.setSelectedNode(&a);
  QPointF spot = at(diagram::SizingSpots(a)[4]);
  input.press(spot);
  input.move(spot + QPointF(20, 20));
  d.deleteSelection();
  input.move(spot + QPointF(40, 40));
  input.release(spot + QPointF(40, 40));
  EXPECT_EQ(d.nodes().Count(), 2);
  EXPECT_EQ(log.only("up").size(), 1u);
}

TEST_F(InteractionTest, ErrorsOfHandlersBecomeTheErrorEvent) {
  ui::RecordingUiServices ui;
  view.setUiServices(&ui);
  d.MouseDownEvent.Subscribe(
      [](int16_t, int16_t, float, float) { throw com::ComError(5, "bad press", " cX.Y() "); });
  std::vector<diagram::DiagramErrorArgs> errors;
  bool cancel = false;
  d.ErrorEvent.Subscribe([&](diagram::DiagramErrorArgs& e) {
    errors.push_back(e);
    e.CancelDisplay = cancel;
  });
  input.click(centre(a));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Number, 5);
  EXPECT_EQ(errors[0].Description, "bad press");
  EXPECT_EQ(errors[0].Source, " cX.Y() ");
  ASSERT_EQ(ui.messages.size(), 1u) << "shown when the handler does not cancel it";
  EXPECT_EQ(ui.messages[0].text, "bad press");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  cancel = true;
  input.click(centre(a));
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(ui.messages.size(), 1u) << "cancelled: not shown";
  EXPECT_EQ(log.only("up").size(), 2u) << "the release still reaches its handlers";
}

TEST_F(InteractionTest, TheWindowShowsTheDiagramsMousePointer) {
  d.setMousePointer(diagram::kPointerSizeHorizontal);
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::SizeHorCursor);
  d.setMouseIcon(view_support::PngPicture(Qt::blue, {12, 12}));
  d.setMousePointer(diagram::kPointerCustom);
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BitmapCursor);
  d.setMousePointer(diagram::kPointerDefault);
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(InteractionTest, TheWindowRepaintsWhatTheModelChanges) {
  a.setFillColor(view_support::ColourNumber(Qt::red));
  QImage before = view.viewport()->grab().toImage();
  EXPECT_EQ(view_support::Pixel(before, centre(a)), QColor(Qt::red));
  a.setFillColor(view_support::ColourNumber(Qt::blue));
  a.setLeft(300);
  QImage after = view.viewport()->grab().toImage();
  EXPECT_EQ(view_support::Pixel(after, centre(a)), QColor(Qt::blue));
  EXPECT_EQ(view_support::Pixel(after, at({50, 60})), QColor(Qt::white));
}

}  // namespace
