/*
 * Draws small diagrams into images and checks single pixels or pixel counts, covering shapes,
 * fills, borders, pictures, text, links, grid and selection marks. Most tests add nodes at known
 * coordinates, set their properties and call the Render helper, whose image is read with diagram
 * coordinates as pixel positions. Two tests call RenderDiagram directly, to pass a picture cache
 * or to stretch a region over part of an image. Probe points are chosen from the geometry, so
 * moving a node means moving its probes too.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "diagram/diagram_codes.h"
#include "diagram/hit_test.h"
#include "qt/diagram/diagram_render.h"
#include "qt/diagram/picture_cache.h"
#include "view_support.h"

namespace {

using diagram::Rect;
using view_support::AddNode;
using view_support::ColourNumber;
using view_support::Pixel;
using view_support::Render;

// Slightly off white, so that the background can be told from nodes filled with white.
const QColor kBack(250, 245, 240);
const QColor kBlack(0, 0, 0);

// Holds one diagram per test with the known background colour; tests that compare several separate
// drawings make local diagrams instead.
class RenderTest : public testing::Test {
 protected:
  RenderTest() { d.setBackColor(ColourNumber(kBack)); }
  diagram::FlowDiagram d;
};

// Every shape kind filled with a colour of its own: inside its outline the fill shows, at the
// corner of its rectangle that the outline leaves out the background shows.
TEST_F(RenderTest, EveryShapeIsFilledInsideItsOutline) {
  struct Case {
    int32_t shape;
    QColor fill;
    bool cornerIsBackground;  // the top-left corner of the rectangle lies outside the outline
  };
  const Case cases[] = {
      {diagram::kShapeRectangle, QColor(200, 0, 0), false},
      {diagram::kShapeRoundRectangle, QColor(0, 200, 0), true},
      {diagram::kShapeEllipse, QColor(0, 0, 200), true},
      {diagram::kShapeDiamond, QColor(200, 200, 0), true},
      {diagram::kShapeNorthTriangle, QColor(0, 200, 200), true},
      {diagram::kShapeHexagon, QColor(200, 0, 200), true},
      {diagram::kShapeOctagon, QColor(100, 50, 0), true},
      {diagram::kShapeData, QColor(0, 100, 50), true},
      {diagram::kShapeManualOperation, QColor(50, 0, 100), false},
      {diagram::kShapePentagon, QColor(120, 120, 120), true},
      {33, QColor(10, 20, 30), false},  // unknown: a rectangle
  };
  int i = 0;
  for (const Case& c : cases) {
    // Nodes stand four to a row, 110 apart across and 90 down; i / 4 must stay an integer division
    // to give the row. Case 5 lands at (20 + 110 * 1, 20 + 90 * 1) = (130, 110), and the eleventh
    // ends at y = 270, inside the 300 pixel image.
    diagram::FlowNode& n = AddNode(d, "K|" + std::to_string(i),
                                   {20.0 + 110 * (i % 4), 20.0 + 90 * (i / 4), 90, 70}, ColourNumber(c.fill));
    n.setShape(c.shape);
    // Without this a border could cover the corner probe, two units in from the rectangle, and
    // hide whether the fill reaches it.
    n.setDrawStyle(diagram::kDrawNone);
    ++i;
  }
  QImage image = Render(d, {480, 300});
  i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // Item counts from 1, hence the increment before the lookup; i was set back to 0 so that nodes
    // and cases stay in step.
    const Rect& r = d.nodes().Item(++i).bounds();
    EXPECT_EQ(Pixel(image, {r.center().X, r.center().Y + 10}), c.fill);
    EXPECT_EQ(Pixel(image, {r.left + 2, r.top + 2}), c.cornerIsBackground ? kBack : c.fill);
  }
  EXPECT_EQ(Pixel(image, {5, 5}), kBack) << "background";
  EXPECT_EQ(Pixel(image, {470, 290}), kBack) << "background";
}

// Every shape number of the toolbar draws a look of its own, its inner lines and sculpted edges
// included; two numbers look alike only where the flowchart symbol is the basic form.
TEST_F(RenderTest, EveryShapeCodeDrawsItsOwnLook) {
  // A pair is found only in the order written here, and the loops below build pairs in the order
  // of kShapeCodes. Each pair must therefore name first the code that comes first in that table.
  const std::set<std::pair<int32_t, int32_t>> alike = {
      {diagram::kShapeEllipse, diagram::kShapeConnector},
      {diagram::kShapeRectangle, diagram::kShapeProcess},
      {diagram::kShapeDiamond, diagram::kShapeDecision},
      {diagram::kShapeNorthTriangle, diagram::kShapeExtract},
      {diagram::kShapeSouthTriangle, diagram::kShapeMerge},
  };
  std::vector<std::pair<int32_t, QImage>> looks;
  for (const diagram::CodeText& entry : diagram::kShapeCodes) {
    diagram::FlowDiagram one;
    one.setBackColor(ColourNumber(kBack));
    diagram::FlowNode& n = AddNode(one, "K|1", {10, 10, 100, 70}, ColourNumber(Qt::white));
    n.setShape(entry.code);
    n.setDrawColor(ColourNumber(kBlack));
    looks.emplace_back(entry.code, Render(one, {120, 90}));
  }
  for (size_t i = 0; i < looks.size(); ++i) {
    for (size_t j = i + 1; j < looks.size(); ++j) {
      SCOPED_TRACE(testing::Message() << looks[i].first << " and " << looks[j].first);
      // The check works both ways: a listed pair must be identical to the pixel, and an unlisted
      // pair must differ somewhere.
      EXPECT_EQ(looks[i].second == looks[j].second, alike.count({looks[i].first, looks[j].first}) == 1);
    }
  }
}

TEST_F(RenderTest, OrientationTurnsTheOutline) {
  // A triangle points up; turned a quarter to the right it points right, so its top-right corner fills.
  diagram::FlowNode& up = AddNode(d, "K|1", {10, 10, 80, 80}, ColourNumber(Qt::red));
  diagram::FlowNode& right = AddNode(d, "K|2", {110, 10, 80, 80}, ColourNumber(Qt::red));
  for (diagram::FlowNode* n : {&up, &right}) {
    n->setShape(diagram::kShapeNorthTriangle);
    n->setDrawStyle(diagram::kDrawNone);
  }
  right.setShapeOrientation(diagram::kOrientationRight);
  QImage image = Render(d, {200, 100});
  // An upright triangle filling its 80 by 80 box spans x from 12.5 to 87.5 at y = 85, so x = 20 is
  // inside. Pointing right, its lower edge has already risen to y = 85 at x = 120, which leaves
  // the matching pixel of the second node empty.
  EXPECT_EQ(Pixel(image, {20, 85}), QColor(Qt::red)) << "upright: bottom-left corner filled";
  EXPECT_EQ(Pixel(image, {120, 85}), kBack) << "pointing right: bottom-left corner empty";
  EXPECT_EQ(Pixel(image, {120, 50}), QColor(Qt::red));
}

TEST_F(RenderTest, TransparencyAndDrawStylesDecideFillAndBorder) {
  struct Case {
    bool transparent;
    int32_t drawStyle;
    QColor centre;
    QColor edge;  // just inside the left edge
  };
  const QColor fill(0, 160, 0), border(0, 0, 160);
  const Case cases[] = {
      {false, diagram::kDrawSolid, fill, border},       {false, diagram::kDrawNone, fill, fill},
      {true, diagram::kDrawSolid, kBack, border},       {true, diagram::kDrawNone, kBack, kBack},
      {false, diagram::kDrawInsideSolid, fill, border},
  };
  int i = 0;
  for (const Case& c : cases) {
    diagram::FlowNode& n =
        AddNode(d, "K|" + std::to_string(i), {10.0 + 100 * i, 10, 80, 60}, ColourNumber(fill));
    n.setTransparent(c.transparent);
    n.setDrawStyle(c.drawStyle);
    n.setDrawColor(ColourNumber(border));
    // Four units wide, so that a border centred on the edge still covers two units inside it,
    // enough for the probe at left + 1.
    n.setDrawWidth(4);
    ++i;
  }
  QImage image = Render(d, {520, 90});
  i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    double left = 10.0 + 100 * i++;
    EXPECT_EQ(Pixel(image, {left + 40, 40}), c.centre);
    EXPECT_EQ(Pixel(image, {left + 1, 40}), c.edge);
  }
  // The fifth node, the one with the inside style, starts at x = 410. A centred border of width 4
  // would reach out to 408 and colour this pixel.
  EXPECT_EQ(Pixel(image, {410 - 1, 40}), kBack) << "an inside border stays within the node";
}

TEST_F(RenderTest, SystemColoursComeFromThePalette) {
  QPalette palette;
  palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
  palette.setColor(QPalette::Active, QPalette::Button, QColor(4, 5, 6));
  // A colour with the high bit set names a system colour instead of an RGB value. The literal does
  // not fit a signed 32-bit integer, hence the cast.
  d.setBackColor(static_cast<int32_t>(0x8000000Fu));  // button face
  diagram::FlowNode& n = AddNode(d, "K|1", {10, 10, 50, 50}, static_cast<int32_t>(0x80000005u));
  n.setDrawStyle(diagram::kDrawNone);
  // As bits, -1 has the high bit set as well, so it has to be told apart from the system colours;
  // the background shows through this node.
  AddNode(d, "K|2", {70, 10, 50, 50}, -1).setDrawStyle(diagram::kDrawNone);  // no fill
  // The palette is handed to the renderer, so the result does not depend on the desktop's own
  // colours.
  QImage image = Render(d, {130, 70}, {}, palette);
  EXPECT_EQ(Pixel(image, {35, 35}), QColor(1, 2, 3));
  EXPECT_EQ(Pixel(image, {2, 2}), QColor(4, 5, 6));
  EXPECT_EQ(Pixel(image, {95, 35}), QColor(4, 5, 6)) << "-1 fills nothing";
}

TEST_F(RenderTest, PicturesSitWhereTheirPositionSays) {
  // Offsets follow from a 20 by 20 picture in a 120 by 80 node: centred it covers x 50 to 70 and y
  // 30 to 50, at the right bottom x 100 to 120 and y 60 to 80. An empty green point means that no
  // fill is expected to stay visible.
  struct Case {
    int32_t position;
    QPointF red;    // a point the picture covers, from the node's top-left corner
    QPointF green;  // a point it leaves to the fill
    int32_t autoSize = diagram::kAutoSizeNone;
  };
  const Case cases[] = {
      {diagram::kPlaceLeftTop, {4, 4}, {60, 40}},
      {diagram::kPlaceCenterMiddle, {60, 40}, {4, 4}},
      {diagram::kPlaceRightBottom, {116, 76}, {60, 40}},
      {diagram::kPlaceCenterTop, {60, 4}, {60, 76}},
      {diagram::kPlaceLeftMiddle, {4, 40}, {116, 40}},
      {diagram::kPictureStretch, {4, 4}, {}},
      {diagram::kPictureRelativeToText, {60, 40}, {4, 4}},
      // fitted to the node, the picture covers it wherever its position would put it
      {diagram::kPlaceLeftTop, {116, 76}, {}, diagram::kAutoSizePictureToNode},
      {diagram::kPlaceLeftTop, {4, 4}, {60, 40}, diagram::kAutoSizeNodeToText},
  };
  diagram::Picture red = view_support::PngPicture(Qt::red, {20, 20});
  int i = 0;
  for (const Case& c : cases) {
    diagram::FlowNode& n =
        AddNode(d, "K|" + std::to_string(i), {10, 10.0 + 100 * i, 120, 80}, ColourNumber(Qt::green));
    n.setDrawStyle(diagram::kDrawNone);
    n.setPicture(red);
    n.setPicturePosition(c.position);
    n.setAutoSize(c.autoSize);
    ++i;
  }
  diagram_view::PictureCache cache;
  QImage image(140, 920, QImage::Format_RGB32);
  QPainter painter(&image);
  // Region and target have the same size, so a diagram unit is one pixel. The nodes share one
  // picture and one cache across the whole drawing.
  diagram_view::RenderDiagram(painter, d, {{0, 0, 140, 920}, QRectF(0, 0, 140, 920), {}, QPalette(), &cache});
  painter.end();
  i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << "/" << c.autoSize);
    QPointF corner(10, 10.0 + 100 * i++);
    EXPECT_EQ(Pixel(image, corner + c.red), QColor(Qt::red));
    // QPointF counts as null when both coordinates are zero, so (0, 0) cannot serve as a green
    // probe.
    if (!c.green.isNull()) {
      EXPECT_EQ(Pixel(image, corner + c.green), QColor(Qt::green));
    }
  }
}

TEST_F(RenderTest, APictureBesideTheTextComesFirstAndTheTwoAreCentredTogether) {
  diagram::FlowNode& n = AddNode(d, "K|1", {10, 10, 200, 80}, ColourNumber(Qt::white));
  n.setDrawStyle(diagram::kDrawNone);
  n.setPicture(view_support::PngPicture(Qt::red, {20, 20}));
  n.setPicturePosition(diagram::kPictureRelativeToText);
  n.setText("Label");
  n.Font().setSize(12);
  QImage image = Render(d, {220, 100});
  // The starting values lie outside the 220 pixel image, so the first hit replaces both ends. If
  // no text were drawn, inkRight would stay -1 and the centring check would fail.
  int redLeft = 1000, redRight = -1, inkLeft = 1000, inkRight = -1;
  for (int y = 10; y < 90; ++y) {
    for (int x = 10; x < 210; ++x) {
      QColor c = image.pixelColor(x, y);
      // Exact red is the picture and dark pixels are the text. Red blended into the white fill
      // keeps a lightness above 100, so it is not taken for ink.
      if (c == QColor(Qt::red))
        redLeft = std::min(redLeft, x), redRight = std::max(redRight, x);
      else if (c.lightness() < 100)
        inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
    }
  }
  // Both ends are inclusive, so a picture 20 pixels wide gives a difference of 19.
  EXPECT_EQ(redRight - redLeft, 19);
  EXPECT_LT(redRight, inkLeft) << "the picture before the text";
  // The node's middle is 10 + 200 / 2 = 110; the slack covers the blank space around glyphs.
  EXPECT_NEAR((redLeft + inkRight) / 2.0, 110, 4) << "the two centred in the node";
}

TEST_F(RenderTest, AnUnreadablePictureLeavesTheShape) {
  diagram::FlowNode& n = AddNode(d, "K|1", {10, 10, 60, 40}, ColourNumber(Qt::green));
  // Four bytes that form no image. Stretched, a readable picture would cover the whole node, so
  // green in the middle shows that only the fill was drawn.
  n.setPicture(diagram::Picture::FromBytes({1, 2, 3, 4}));
  n.setPicturePosition(diagram::kPictureStretch);
  EXPECT_EQ(Pixel(Render(d, {80, 60}), {40, 30}), QColor(Qt::green));
}

// Dark pixels of the text in each quarter of a node.
std::array<int, 4> InkByQuarter(const QImage& image, const Rect& r) {
  std::array<int, 4> ink{};
  // The outermost pixels are left out, so the node's edge cannot be counted as ink.
  for (int y = int(r.top) + 1; y < int(r.bottom()) - 1; ++y) {
    for (int x = int(r.left) + 1; x < int(r.right()) - 1; ++x) {
      if (image.pixelColor(x, y).lightness() > 128) continue;
      // The right half adds 1 and the lower half adds 2. In a node from (10, 10) to (210, 110) the
      // centre is (110, 60), so the point (150, 80) counts in quarter 3.
      int q = (x >= r.center().X ? 1 : 0) + (y >= r.center().Y ? 2 : 0);
      ++ink[size_t(q)];
    }
  }
  return ink;
}

TEST_F(RenderTest, TextTakesItsAlignmentColourAndFont) {
  struct Case {
    int32_t alignment;
    int quarter;  // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
  };
  const Case cases[] = {{diagram::kPlaceLeftTop, 0},
                        {diagram::kPlaceRightTop, 1},
                        {diagram::kPlaceLeftBottom, 2},
                        {diagram::kPlaceRightBottom, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    diagram::FlowDiagram one;
    diagram::FlowNode& n = AddNode(one, "K|1", {10, 10, 200, 100}, ColourNumber(Qt::white));
    n.setText("Ab");
    n.setAlignment(c.alignment);
    n.setDrawStyle(diagram::kDrawNone);
    n.Font().setSize(14);
    n.setForeColor(ColourNumber(kBlack));
    std::array<int, 4> ink = InkByQuarter(Render(one, {220, 120}), n.bounds());
    for (int q = 0; q < 4; ++q) {
      if (q == c.quarter) {
        EXPECT_GT(ink[size_t(q)], 20) << "quarter " << q;
      } else {
        // Zero is required, not merely less ink, so the text has to fit wholly within a quarter of
        // 100 by 50.
        EXPECT_EQ(ink[size_t(q)], 0) << "quarter " << q;
      }
    }
  }
  diagram::FlowNode& n = AddNode(d, "K|1", {10, 10, 200, 100}, ColourNumber(Qt::white));
  n.setText("Ab");
  n.setDrawStyle(diagram::kDrawNone);
  n.setForeColor(ColourNumber(kBlack));
  // Measured before the font changes, on the same node. Summing the quarters makes the result
  // independent of where the text sits.
  int small = 0;
  for (int v : InkByQuarter(Render(d, {220, 120}), n.bounds())) small += v;
  n.Font().setSize(20);
  n.Font().setBold(true);
  int big = 0;
  for (int v : InkByQuarter(Render(d, {220, 120}), n.bounds())) big += v;
  EXPECT_GT(big, 3 * small) << "a larger bold font inks more";
}

// Two white nodes at the same height joined by one red link. The references point at objects held
// by d, a base class member, which is built before them and destroyed after them.
class LinkRenderTest : public RenderTest {
 protected:
  LinkRenderTest()
      : a(AddNode(d, "K|1", {20, 40, 60, 40}, ColourNumber(Qt::white))),
        b(AddNode(d, "K|2", {220, 40, 60, 40}, ColourNumber(Qt::white))),
        link(a.OutLinks().Add(b)) {
    link.setKey("K|3");
    link.setDrawColor(ColourNumber(QColor(200, 0, 0)));
    link.setDrawWidth(3);
  }
  // Members are initialised in the order declared here, and link is made from a and b, so it must
  // stay below them.
  diagram::FlowNode& a;
  diagram::FlowNode& b;
  diagram::FlowLink& link;
  // Has to match the draw colour given to the link in the constructor.
  const QColor red{200, 0, 0};
};

TEST_F(LinkRenderTest, LinksRunBetweenTheShapesWithAnArrowAtTheDestination) {
  QImage image = Render(d, {300, 200});
  EXPECT_EQ(Pixel(image, {150, 60}), red) << "the line between the shapes";
  // The line runs along y = 60 with width 3, so it covers about 58.5 to 61.5 and misses y = 57;
  // colour there comes from the arrow head. The next probe mirrors this one, 8 pixels from the
  // origin node's edge at x = 80.
  EXPECT_EQ(Pixel(image, {212, 57}), red) << "the arrow head beside the line at the destination";
  EXPECT_EQ(Pixel(image, {88, 57}), kBack) << "no arrow head at the origin";
  EXPECT_EQ(Pixel(image, {50, 60}), QColor(Qt::white)) << "the line stops at the shape's edge";
}

TEST_F(LinkRenderTest, BendPointsAndStylesShapeTheLine) {
  link.ExtraPoints().Add(150, 150);
  QImage polyline = Render(d, {300, 200});
  // From the centre of a at (50, 60) to the bend at (150, 150) the line falls 0.9 per unit, so it
  // passes (100, 105).
  EXPECT_EQ(Pixel(polyline, {100, 105}), red) << "towards the bend point";
  EXPECT_EQ(Pixel(polyline, {150, 60}), kBack) << "no longer straight across";
  link.setDrawStyle(diagram::kDrawNone);
  EXPECT_EQ(Pixel(Render(d, {300, 200}), {100, 105}), kBack) << "no pen, no line";
  link.setDrawStyle(diagram::kDrawSolid);
  link.setLinkStyle(diagram::kLinkSpline);
  // The path has to be read after the style is set, since the points depend on it. One third along
  // the list keeps the probe off both ends.
  std::vector<diagram::Point> curve = link.path();
  QImage spline = Render(d, {300, 200});
  diagram::Point mid = curve[curve.size() / 3];
  EXPECT_EQ(Pixel(spline, {mid.X, mid.Y}), red) << "along the smooth curve the hit tests use";
}

TEST_F(LinkRenderTest, LabelsSitAtTheMiddleOfThePath) {
  link.setText("yes");
  link.setForeColor(ColourNumber(QColor(0, 0, 200)));
  link.Font().setSize(12);
  QImage image = Render(d, {300, 200});
  // The label is looked for around (150, 60), halfway between the nodes. Requiring high blue and
  // low red leaves out the red link line and the light background, which both have red of 200 or
  // more.
  int ink = 0;
  for (int y = 45; y < 75; ++y)
    for (int x = 130; x < 170; ++x)
      ink += image.pixelColor(x, y).blue() > 150 && image.pixelColor(x, y).red() < 100;
  EXPECT_GT(ink, 10);
}

// Pixels of the rows and columns (first to last) that are neither background nor white.
int MarkedPixels(const QImage& image, std::pair<int, int> ys, std::pair<int, int> xs) {
  // Both ranges include their last value, unlike the other pixel loops here.
  int marked = 0;
  for (int y = ys.first; y <= ys.second; ++y) {
    for (int x = xs.first; x <= xs.second; ++x) {
      QColor c = image.pixelColor(x, y);
      marked += c != kBack && c != QColor(Qt::white);
    }
  }
  return marked;
}

TEST_F(LinkRenderTest, MarksHandlesAndGridAreSwitchedByTheRequest) {
  d.setShowGrid(true);
  d.setGridColor(ColourNumber(QColor(0, 0, 255)));
  d.setXGrid(10);
  d.setYGrid(10);
  // Without a border, marked pixels on the node's top edge can be put down to the selection frame.
  a.setDrawStyle(diagram::kDrawNone);
  a.setSelected(true);
  link.ExtraPoints().Add(150, 150);
  link.setSelected(true);
  diagram::Point spot = diagram::SizingSpots(a)[0];  // top-left corner
  struct Case {
    diagram_view::RenderOptions options;
    bool handle, grid, frame;
  };
  // Option order is selection marks, handles, grid. All on, all off and each one alone shows that
  // no switch brings in the marks of another.
  const Case cases[] = {
      {{true, true, true}, true, true, true},     {{false, false, false}, false, false, false},
      {{false, true, false}, true, false, false}, {{false, false, true}, false, true, false},
      {{true, false, false}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.options.selectionMarks << c.options.handles << c.options.grid);
    QImage image = Render(d, {300, 200}, c.options);
    EXPECT_EQ(Pixel(image, {spot.X - 2, spot.Y - 2}) == kBlack, c.handle) << "sizing spot";
    // The bend point is also a grid crossing, so with the grid alone this pixel may be blue;
    // comparing with black keeps the two apart.
    EXPECT_EQ(Pixel(image, {150, 150}) == kBlack, c.handle) << "bend point";
    EXPECT_EQ(Pixel(image, {10, 10}) == QColor(0, 0, 255), c.grid) << "grid dot";
    EXPECT_EQ(Pixel(image, {15, 15}), kBack) << "between grid dots";
    // The columns avoid the sizing spots at x = 20, 50 and 80. Row 40 is a grid row with crossings
    // at x = 30, 40, 60 and 70 in these ranges, so the limit of 5 stays above what single grid
    // dots could add.
    EXPECT_EQ(MarkedPixels(image, {39, 40}, {26, 44}) + MarkedPixels(image, {39, 40}, {56, 74}) > 5, c.frame)
        << "selection frame on the top edge, between the sizing spots";
  }
  d.setGridStyle(diagram::kGridLines);
  QImage lines = Render(d, {300, 200});
  EXPECT_EQ(Pixel(lines, {15, 10}), QColor(0, 0, 255)) << "grid lines run between the crossings";
}

// Along one grid row: dots mark only the crossings, lines run through, dotted lines in between;
// an unknown style draws dots.
TEST_F(RenderTest, GridStylesDrawDotsLinesOrDottedLines) {
  d.setShowGrid(true);
  d.setGridColor(ColourNumber(QColor(0, 0, 255)));
  d.setXGrid(10);
  d.setYGrid(10);
  auto gridPixels = [&](int32_t style) {
    d.setGridStyle(style);
    QImage image = Render(d, {200, 100});
    int count = 0;
    // Row 50 is a grid row. The scan covers 190 pixels, x from 5 to 194, with crossings at 10, 20
    // and so on to 190, which gives 19 for dots and 190 for full lines.
    for (int x = 5; x < 195; ++x) count += image.pixelColor(x, 50) == QColor(0, 0, 255);
    return count;
  };
  int dots = gridPixels(diagram::kGridDots), lines = gridPixels(diagram::kGridLines);
  int dotted = gridPixels(diagram::kGridDotLines);
  EXPECT_EQ(dots, 19);
  EXPECT_EQ(lines, 190);
  EXPECT_GT(dotted, dots + 20);
  EXPECT_LT(dotted, lines - 20);
  EXPECT_EQ(gridPixels(7), dots);
}

TEST_F(RenderTest, TheRegionIsStretchedOverTheTarget) {
  AddNode(d, "K|1", {50, 25, 20, 10}, ColourNumber(Qt::red)).setDrawStyle(diagram::kDrawNone);
  QImage image(500, 300, QImage::Format_RGB32);
  // Magenta marks pixels the renderer never touched, and the green pen set below shows whether it
  // restores the painter's state.
  image.fill(Qt::magenta);
  QPainter painter(&image);
  painter.setPen(Qt::green);
  diagram_view::RenderDiagram(painter, d,
                              {{40, 20, 100, 50}, QRectF(100, 50, 200, 200), {}, QPalette(), nullptr});
  EXPECT_EQ(painter.pen().color(), QColor(Qt::green)) << "the painter is left as it was";
  painter.end();
  // x: 100 + (x - 40) * 2; y: 50 + (y - 20) * 4.
  EXPECT_EQ(Pixel(image, {100 + 12 * 2, 50 + 7 * 4}), QColor(Qt::red));
  // The node covers x 120 to 160 and y 70 to 110 in the target. The red probe is (124, 78); this
  // one, (116, 62), lies just above and to the left, and the next, (170, 58), to the right.
  EXPECT_EQ(Pixel(image, {100 + 8 * 2, 50 + 3 * 4}), kBack);
  EXPECT_EQ(Pixel(image, {100 + 35 * 2, 50 + 2 * 4}), kBack);
  EXPECT_EQ(Pixel(image, {99, 100}), QColor(Qt::magenta)) << "nothing outside the target";
  EXPECT_EQ(Pixel(image, {301, 100}), QColor(Qt::magenta));
}

TEST_F(RenderTest, BoundsHoldEveryNodeAndLinkPoint) {
  EXPECT_EQ(diagram_view::DiagramBounds(d), (Rect{0, 0, 0, 0}));
  diagram::FlowNode& a = AddNode(d, "K|1", {100, 50, 40, 30});
  diagram::FlowNode& b = AddNode(d, "K|2", {300, 60, 40, 30});
  a.OutLinks().Add(b).ExtraPoints().Add(200, 400);
  // The origin belongs to the bounds even though the nearest node starts at (100, 50). The right
  // edge is 300 + 40 = 340, and the bottom comes from the bend point at y = 400.
  EXPECT_EQ(diagram_view::DiagramBounds(d), (Rect{0, 0, 340, 400}));
  AddNode(d, "K|3", {-20, -10, 5, 5});
  // Negative positions move the corner and enlarge the size: 340 + 20 = 360 and 400 + 10 = 410.
  EXPECT_EQ(diagram_view::DiagramBounds(d), (Rect{-20, -10, 360, 410}));
}

}  // namespace
