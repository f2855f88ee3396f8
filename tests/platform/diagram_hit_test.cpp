/*
 * Checks which item and which part of it answer at a point of a diagram, and what the editing
 * gestures do to items, links and selection. Points are put to the hit functions over small
 * diagrams, and gestures are run through the edit functions, with the outcome read back from
 * bounds, bend points, selection and the last recorded action. The table-driven tests build a new
 * diagram for each row, so rows do not affect one another. The recording test instead carries one
 * scene from step to step, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "diagram/hit_test.h"
#include "diagram/user_edits.h"
#include "diagram_support.h"
#include "testkit.h"

using namespace diagram_support;
using diagram::Point;
using diagram::Rect;

namespace {

// A: a selected rectangle at (100,100) 100x60; B: an ellipse at (400,100) 100x60; a selected
// link from A to B bent at (300,300).
struct Scene {
  // The diagram must stay the first member: the references below are initialised in declaration
  // order from items that live in it.
  FlowDiagram d;
  FlowNode& a = AddNode(d, "A", 100, 100, 100, 60);
  FlowNode& b = AddNode(d, "B", 400, 100, 100, 60);
  FlowLink& l = AddLink(a, b, "L");
  Scene() {
    b.setShape(diagram::kShapeEllipse);
    // The link already holds its two ends, the node centres (150,130) and (450,130), so this bend
    // lands between them at index 1 and the far end becomes index 2.
    l.ExtraPoints().Add(300, 300);
    a.setSelected(true);
    l.setSelected(true);
  }
};

// Sizing handles count clockwise from 0 at the top-left corner to 7 at the left middle, and
// opposite corners share one code. For a bend point, handle is its index in the link; elsewhere it
// is -1.
TEST(DiagramHitTest, HitCodesUnderThePoint) {
  struct Case {
    const char* name;
    Point p;
    int32_t zoom;
    bool sizeable;
    diagram::HitCode code;
    const char* item;
    int32_t handle;
  };
  // Zoom changes the reach of a handle: 3 units off the corner still hits at 100 percent but not
  // at 200. The ellipse is tested by its curve: (404,103) gives (46/50)² + (27/30)² = 1.66, above
  // 1, so the diagram answers. (225,215) is the midpoint of the link's first segment, from
  // (150,130) to (300,300), while (235,205) is about 14 units off it.
  const Case cases[] = {
      {"top-left corner", {100, 100}, 100, true, diagram::kHitSizeDiagonalDown, "A", 0},
      {"near the top-left corner", {103, 97}, 100, true, diagram::kHitSizeDiagonalDown, "A", 0},
      {"top middle", {150, 100}, 100, true, diagram::kHitSizeVertical, "A", 1},
      {"top-right corner", {200, 100}, 100, true, diagram::kHitSizeDiagonalUp, "A", 2},
      {"right middle", {200, 130}, 100, true, diagram::kHitSizeHorizontal, "A", 3},
      {"bottom-right corner", {200, 160}, 100, true, diagram::kHitSizeDiagonalDown, "A", 4},
      {"bottom middle", {150, 160}, 100, true, diagram::kHitSizeVertical, "A", 5},
      {"bottom-left corner", {100, 160}, 100, true, diagram::kHitSizeDiagonalUp, "A", 6},
      {"left middle", {100, 130}, 100, true, diagram::kHitSizeHorizontal, "A", 7},
      {"handles shrink when zoomed in", {103, 101}, 200, true, diagram::kHitLinkSpot, "A", -1},
      {"no sizing spots on a fixed shape", {100, 101}, 100, false, diagram::kHitLinkSpot, "A", -1},
      {"bend point of the selected link", {301, 299}, 100, true, diagram::kHitLinkPoint, "L", 1},
      {"rim of the ellipse", {402, 130}, 100, true, diagram::kHitLinkSpot, "B", -1},
      {"inside the selected shape", {150, 130}, 100, true, diagram::kHitShape, "A", -1},
      {"inside the ellipse", {450, 130}, 100, true, diagram::kHitShape, "B", -1},
      {"corner of the ellipse's box", {404, 103}, 100, true, diagram::kHitDiagram, "", -1},
      {"on the link", {225, 215}, 100, true, diagram::kHitLink, "L", -1},
      {"beside the link", {235, 205}, 100, true, diagram::kHitDiagram, "", -1},
      {"empty diagram", {50, 50}, 100, true, diagram::kHitDiagram, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.d.setXZoom(c.zoom);
    s.d.setYZoom(c.zoom);
    s.a.setSizeable(c.sizeable);
    diagram::Hit hit = HitTest(s.d, c.p);
    // Comparing names makes a failure readable. Codes missing from the table would both give an
    // empty name, so the raw code is compared as well, through HitCodeAt below.
    EXPECT_EQ(diagram::CodeName(diagram::kHitCodes, hit.code), diagram::CodeName(diagram::kHitCodes, c.code));
    // The cast gives both branches a common type. With neither a node nor a link hit, item is null
    // and the expected key is empty.
    const FlowItem* item = hit.node ? static_cast<const FlowItem*>(hit.node) : hit.link;
    EXPECT_EQ(item ? item->Key() : "", c.item);
    EXPECT_EQ(hit.handle, c.handle);
    EXPECT_EQ(HitCodeAt(s.d, c.p), c.code);
  }
}

TEST(DiagramHitTest, TheFrontMostItemAnswers) {
  FlowDiagram d;
  FlowNode& back = AddNode(d, "back", 0, 0, 100, 100);
  FlowNode& front = AddNode(d, "front", 50, 50, 100, 100);
  EXPECT_EQ(NodeAt(d, {75, 75}), &front);
  EXPECT_EQ(NodeAt(d, {25, 25}), &back);
  // (75,75) lies in both squares, 0 to 100 and 50 to 150, so only the stacking decides who
  // answers.
  front.zOrder(diagram::kZOrderBack);
  EXPECT_EQ(NodeAt(d, {75, 75}), &back);
  EXPECT_EQ(NodeAt(d, {200, 200}), nullptr);

  // Both links run between the centres (50,50) and (450,50), so they cover each other along y =
  // 50. The one added last is on top until the other is brought to the front. (300,80) is 30 units
  // away and hits neither.
  FlowNode& far = AddNode(d, "far", 400, 0, 100, 100);
  FlowLink& under = AddLink(back, far, "under");
  FlowLink& over = AddLink(back, far, "over");
  EXPECT_EQ(LinkAt(d, {300, 50}), &over);
  under.zOrder(diagram::kZOrderFront);
  EXPECT_EQ(LinkAt(d, {300, 50}), &under);
  EXPECT_EQ(LinkAt(d, {300, 80}), nullptr);
  EXPECT_EQ(LinkAt(d, {75, 50}), nullptr);  // inside the shape the link is cut off
}

// Each point is near enough to an edge or corner to tell the outline from its bounding box. In the
// diamond, (20,20) is 30 + 30 = 60 from the centre, beyond the 50 allowed, while (50,10) is 0 + 40
// and inside. Turning the north triangle to the right puts its base on the left, which brings
// (5,50) inside.
TEST(DiagramHitTest, OutlinesFollowShapeAndOrientation) {
  struct Case {
    int32_t shape;
    int32_t orientation;
    Point p;
    bool inside;
  };
  // All in the rectangle (0,0) 100x100.
  const Case cases[] = {
      {diagram::kShapeRectangle, 0, {2, 2}, true},
      {diagram::kShapeEllipse, 0, {8, 8}, false},
      {diagram::kShapeEllipse, 0, {50, 2}, true},
      {diagram::kShapeDiamond, 0, {20, 20}, false},
      {diagram::kShapeDiamond, 0, {50, 10}, true},
      {diagram::kShapeNorthTriangle, 0, {50, 5}, true},
      {diagram::kShapeNorthTriangle, 0, {5, 50}, false},
      {diagram::kShapeNorthTriangle, diagram::kOrientationRight, {5, 50}, true},
      {diagram::kShapeNorthTriangle, diagram::kOrientationDown, {50, 95}, true},
      {diagram::kShapeNorthTriangle, diagram::kOrientationDown, {5, 95}, false},
      {diagram::kShapeRoundRectangle, 0, {1, 1}, false},
      {diagram::kShapeRoundRectangle, 0, {50, 1}, true},
      {diagram::kShapeWestTriangle, 0, {5, 50}, true},
      {diagram::kShapeWestTriangle, 0, {95, 5}, true},
      {diagram::kShapeEastTriangle, 0, {95, 5}, false},
      {diagram::kShapeRightTriangle, 0, {5, 95}, true},
      {diagram::kShapeRightTriangle, 0, {95, 5}, false},
      {diagram::kShapeCard, 0, {3, 3}, false},
      {diagram::kShapeCard, 0, {97, 3}, true},
      {diagram::kShapeManualInput, 0, {3, 10}, false},
      {diagram::kShapeManualInput, 0, {97, 3}, true},
      {diagram::kShapeOffPageConnection, 0, {3, 97}, false},
      {diagram::kShapeOffPageConnection, 0, {50, 97}, true},
      {diagram::kShapeDelay, 0, {3, 3}, true},
      {diagram::kShapeDelay, 0, {97, 3}, false},
      {diagram::kShapeDelay, diagram::kOrientationLeft, {3, 3}, false},
      {diagram::kShapeDelay, diagram::kOrientationLeft, {3, 97}, true},
      {diagram::kShapeDelay, diagram::kOrientationLeft, {50, 97}, true},
      {diagram::kShapeStoredData, 0, {95, 50}, false},  // the hollow right end
      {diagram::kShapeStoredData, 0, {90, 3}, true},
      {diagram::kShapeSequentialAccessStorage, 0, {97, 97}, true},  // the tape
      {diagram::kShapeSequentialAccessStorage, 0, {3, 97}, false},
      {diagram::kShapeCollate, 0, {50, 10}, true},
      {diagram::kShapeCollate, 0, {5, 50}, false},
      {diagram::kShapeTransport, 0, {5, 50}, true},
      {diagram::kShapeTransport, 0, {5, 10}, false},
      {diagram::kShapeTransport, diagram::kOrientationDown, {95, 50}, true},
      {diagram::kShapeTermination, 0, {1, 1}, false},
      {diagram::kShapeTermination, 0, {50, 1}, true},
      {diagram::kShapeMagneticDisk, 0, {2, 2}, false},
      {diagram::kShapeMagneticDisk, 0, {50, 2}, true},
      {diagram::kShapeDocument, 0, {97, 95}, false},  // under the wave
      {diagram::kShapeDocument, 0, {3, 95}, false},
      {diagram::kShapeDocument, 0, {30, 90}, true},
      {1234, 9, {1, 1}, true},  // unknown codes: a plain rectangle
      {20, 0, {1, 1}, true},
      {-1, 0, {1, 1}, true},
      {80, 0, {1, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shape) + "/" + std::to_string(c.orientation));
    FlowDiagram d;
    FlowNode& n = AddNode(d, "n", 0, 0, 100, 100);
    n.setShape(c.shape);
    n.setShapeOrientation(c.orientation);
    EXPECT_EQ(NodeAt(d, c.p) == &n, c.inside);
  }
}

TEST(DiagramEdits, EachEditRecordsItsAction) {
  Scene s;
  // Starts from kActionNone, so that the first code seen below comes from the click and not from
  // building the scene.
  s.d.beginAction();
  EXPECT_EQ(s.d.lastAction(), diagram::kActionNone);

  // Clears the link that Scene selected. Node A stays selected until the plain click on B replaces
  // it.
  s.d.setSelectedLink(nullptr);
  ClickSelect(s.d, {450, 130}, false);
  EXPECT_EQ(s.d.lastAction(), diagram::kActionSelect);
  EXPECT_EQ(KeysOf(s.d.SelNodes()), (std::vector<std::string>{"B"}));
  // With true the click toggles: it adds A here, and below it takes the already selected B out
  // again.
  ClickSelect(s.d, {150, 130}, true);
  EXPECT_EQ(KeysOf(s.d.SelNodes()), (std::vector<std::string>{"B", "A"}));
  ClickSelect(s.d, {450, 130}, false);  // a click on a selected node keeps the group
  EXPECT_EQ(KeysOf(s.d.SelNodes()), (std::vector<std::string>{"B", "A"}));
  ClickSelect(s.d, {450, 130}, true);
  EXPECT_EQ(KeysOf(s.d.SelNodes()), (std::vector<std::string>{"A"}));
  // A plain click on a link drops the selected nodes too, and one on empty ground then drops the
  // link.
  ClickSelect(s.d, {225, 215}, false);
  EXPECT_TRUE(s.d.SelNodes().empty());
  EXPECT_EQ(s.d.SelectedLink(), &s.l);
  ClickSelect(s.d, {50, 50}, false);
  EXPECT_TRUE(s.d.SelLinks().empty());

  // The area spans (90,90) to (210,170) and holds A, 100 to 200 by 100 to 160, entirely. The next
  // one reaches (600,400) and so takes in both nodes and the bend of the link.
  SelectArea(s.d, {90, 90, 120, 80}, false);
  EXPECT_EQ(s.d.lastAction(), diagram::kActionAreaSelect);
  EXPECT_EQ(KeysOf(s.d.SelNodes()), (std::vector<std::string>{"A"}));
  SelectArea(s.d, {0, 0, 600, 400}, false);
  EXPECT_EQ(s.d.SelNodes().size(), 2u);
  EXPECT_EQ(s.d.SelectedLink(), &s.l);

  MoveSelection(s.d, 10, 20);
  EXPECT_EQ(s.d.lastAction(), diagram::kActionMove);
  EXPECT_EQ(s.a.bounds(), (Rect{110, 120, 100, 60}));
  EXPECT_EQ(s.l.ExtraPoints().Item(1), (Point{310, 320}));  // both ends moved: the bend moves too
  // The end follows B, whose centre went from (450,130) to (460,150).
  EXPECT_EQ(s.l.ExtraPoints().Item(2), (Point{460, 150}));

  s.d.setSelectedNode(&s.a);
  MoveSelection(s.d, 5, 5);
  EXPECT_EQ(s.l.ExtraPoints().Item(1), (Point{310, 320}));  // one end only: the bend stays

  MoveLinkPoint(s.d, s.l, 1, {0, 0});
  EXPECT_EQ(s.d.lastAction(), diagram::kActionLinkReshape);
  EXPECT_EQ(s.l.ExtraPoints().Item(1), (Point{0, 0}));

  // A stands at (115,125) after the two moves, so pulling its bottom-right corner to (300,300)
  // really changes its size. A drag that changed nothing would leave the reshape action in place.
  DragSizingSpot(s.d, s.a, 4, {300, 300});
  EXPECT_EQ(s.d.lastAction(), diagram::kActionResize);

  FlowLink& drawn = DrawLink(s.d, s.b, s.a);
  EXPECT_EQ(s.d.lastAction(), diagram::kActionLinkDrawn);
  EXPECT_EQ(s.d.SelectedLink(), &drawn);
  EXPECT_EQ(s.d.SelLinks().size(), 1u);
}

// A drag that leaves everything where it was is no edit: the action recorded before stays.
TEST(DiagramEdits, EditsThatChangeNothingRecordNothing) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; they get their scene
    // as the argument.
    void (*edit)(Scene&);
  };
  const Case cases[] = {
      {"move by nothing", [](Scene& s) { MoveSelection(s.d, 0, 0); }},
      {"move that snaps back",
       [](Scene& s) {
         s.d.setSnapToGrid(true);
         // A would go to (103,96), and both values round back to 100 on the grid of 10.
         MoveSelection(s.d, 3, -4);
       }},
      {"resize to the same corner",
       [](Scene& s) {
         DragSizingSpot(s.d, s.a, 4, {200, 160});
       }},
      {"resize that snaps back",
       [](Scene& s) {
         s.d.setSnapToGrid(true);
         DragSizingSpot(s.d, s.a, 0, {103, 96});
       }},
      {"bend point to where it is",
       [](Scene& s) {
         MoveLinkPoint(s.d, s.l, 1, {300, 300});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.d.setXGrid(10);
    s.d.setYGrid(10);
    // Puts a known action on record, which must survive the edit, and leaves A as the only
    // selected node. Snapping is left to the rows that need it.
    ClickSelect(s.d, {150, 130}, false);
    c.edit(s);
    EXPECT_EQ(s.d.lastAction(), diagram::kActionSelect);
    EXPECT_EQ(s.a.bounds(), (Rect{100, 100, 100, 60}));
    EXPECT_EQ(s.l.ExtraPoints().Item(1), (Point{300, 300}));
  }
}

// Corner spots move two edges and middle spots one, ignoring the other coordinate: spot 1 dragged
// to (0,90) lifts the top from 100 to 90, so the height grows from 60 to 70 and the left edge
// stays.
TEST(DiagramEdits, SizingSpotsMoveTheirEdges) {
  struct Case {
    int32_t spot;
    Point to;
    bool snap;
    Rect expected;
  };
  // The node starts at (100,100) 100x60.
  const Case cases[] = {
      {0, {90, 80}, false, {90, 80, 110, 80}},     {1, {0, 90}, false, {100, 90, 100, 70}},
      {2, {230, 95}, false, {100, 95, 130, 65}},   {3, {250, 0}, false, {100, 100, 150, 60}},
      {4, {210, 170}, false, {100, 100, 110, 70}}, {5, {0, 200}, false, {100, 100, 100, 100}},
      {6, {50, 165}, false, {50, 100, 150, 65}},   {7, {120, 0}, false, {120, 100, 80, 60}},
      {7, {500, 0}, false, {199, 100, 1, 60}},     // an edge stops one unit short of the other
      {4, {213, 167}, true, {100, 100, 110, 70}},  // snapped to the grid of 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    Scene s;
    // The grid step is not set here, so the last row relies on the diagram's initial step of 10:
    // (213,167) becomes (210,170).
    s.d.setSnapToGrid(c.snap);
    DragSizingSpot(s.d, s.a, c.spot, c.to);
    EXPECT_EQ(s.a.bounds(), c.expected);
  }
  Scene fixed;
  fixed.a.setSizeable(false);
  DragSizingSpot(fixed.d, fixed.a, 4, {300, 300});
  EXPECT_EQ(fixed.a.bounds(), (Rect{100, 100, 100, 60}));
  // Dragging a valid spot of a fixed shape is silently ignored, but a spot outside 0 to 7 raises
  // an error even there.
  EXPECT_COM_ERROR(DragSizingSpot(fixed.d, fixed.a, 8, {0, 0}), com::kInvalidProcedureCall, "");
}

TEST(DiagramEdits, MovesSnapTheCurrentNodeToTheGrid) {
  Scene s;
  s.d.setSnapToGrid(true);
  s.d.setXGrid(25);
  s.d.setYGrid(20);
  // Scene selected A first, so selecting B now makes B the current node, the one that is aligned.
  s.b.setSelected(true);
  s.b.setLeft(401);
  // B would reach (414,109), and the nearest multiples of 25 and 20 are 425 and 100. The real
  // shift is therefore (24,0), which is applied to A as well: 100 + 24 = 124, still 301 left of B.
  MoveSelection(s.d, 13, 9);  // B, the current node, lands on (425, 100); A keeps its distance
  EXPECT_EQ(s.b.bounds(), (Rect{425, 100, 100, 60}));
  EXPECT_EQ(s.a.bounds(), (Rect{124, 100, 100, 60}));
}

}  // namespace
