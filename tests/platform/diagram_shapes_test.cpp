#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "diagram/diagram_codes.h"
#include "diagram/shape_outlines.h"

using diagram::Point;
using diagram::Rect;

namespace {

const Rect kSquare{10, 20, 100, 100};

bool Near(Point a, Point b) { return std::abs(a.X - b.X) < 1e-6 && std::abs(a.Y - b.Y) < 1e-6; }

bool InSquare(Point p) {
  return p.X > kSquare.left - 1e-9 && p.X < kSquare.right() + 1e-9 && p.Y > kSquare.top - 1e-9 &&
         p.Y < kSquare.bottom() + 1e-9;
}

// Whether every point of `a` is a point of `b` and the other way round, in any order.
bool SamePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
  auto covered = [](const std::vector<Point>& from, const std::vector<Point>& in) {
    return std::all_of(from.begin(), from.end(), [&](Point p) {
      return std::any_of(in.begin(), in.end(), [&](Point q) { return Near(p, q); });
    });
  };
  return covered(a, b) && covered(b, a);
}

// The shapes whose outline is the rectangle's: the rectangle, the process box, the four with a
// sculpted edge and the two boxes told apart by the lines inside them.
const std::set<int32_t> kBoxOutlines = {
    diagram::kShapeRectangle,         diagram::kShapeRectEdgeBump,    diagram::kShapeRectEdgeEtched,
    diagram::kShapeRectEdgeRaised,    diagram::kShapeRectEdgeSunken,  diagram::kShapeProcess,
    diagram::kShapePredefinedProcess, diagram::kShapeInternalStorage,
};

TEST(DiagramShapes, TheToolbarNumbersAreTheShapeCodes) {
  // the basic forms 0 to 15 and the flowchart symbols 50 to 79, each named, nothing between
  std::set<int32_t> named;
  for (const diagram::CodeText& entry : diagram::kShapeCodes) named.insert(entry.code);
  std::set<int32_t> expected;
  for (int32_t code = 0; code <= 15; ++code) expected.insert(code);
  for (int32_t code = 50; code <= 79; ++code) expected.insert(code);
  EXPECT_EQ(named, expected);
  const std::pair<int32_t, const char*> fixed[] = {
      {0, "Ellipse"},      {1, "Rectangle"},        {2, "RoundRectangle"},  {3, "Diamond"},
      {6, "EastTriangle"}, {7, "WestTriangle"},     {8, "Hexagon"},         {13, "RightTriangle"},
      {14, "Pentagon"},    {15, "Octagon"},         {50, "Process"},        {52, "Decision"},
      {53, "Data"},        {61, "ManualOperation"}, {79, "ProcessIso9000"},
  };
  for (const auto& [code, name] : fixed) EXPECT_EQ(diagram::CodeName(diagram::kShapeCodes, code), name);
}

// Each shape code draws an outline of its own inside the node's rectangle: only the box shapes
// share the rectangle's, and a code without a shape gives the rectangle.
TEST(DiagramShapes, EveryCodeHasItsOutlineInsideTheRectangle) {
  const std::vector<Point> box = diagram::ShapeOutline(diagram::kShapeRectangle, 0, kSquare);
  ASSERT_EQ(box.size(), 4u);
  for (const diagram::CodeText& entry : diagram::kShapeCodes) {
    SCOPED_TRACE(entry.text);
    std::vector<Point> outline = diagram::ShapeOutline(entry.code, 0, kSquare);
    ASSERT_GE(outline.size(), 3u);
    for (Point p : outline) EXPECT_TRUE(InSquare(p)) << p.X << "," << p.Y;
    EXPECT_EQ(SamePoints(outline, box), kBoxOutlines.count(entry.code) == 1);
    for (const auto& mark : diagram::ShapeMarks(entry.code, 0, kSquare)) {
      EXPECT_GE(mark.size(), 2u);
      for (Point p : mark) EXPECT_TRUE(InSquare(p)) << p.X << "," << p.Y;
    }
  }
  for (int32_t code : {16, 33, 49, -1, 80, 1000}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(SamePoints(diagram::ShapeOutline(code, 0, kSquare), box));
    EXPECT_TRUE(diagram::ShapeMarks(code, 0, kSquare).empty());
  }
}

// A half turn of any shape, its inner lines included, mirrors it through the centre.
TEST(DiagramShapes, EveryShapeTurns) {
  auto mirrored = [](std::vector<Point> points) {
    for (Point& p : points) p = {2 * kSquare.center().X - p.X, 2 * kSquare.center().Y - p.Y};
    return points;
  };
  for (const diagram::CodeText& entry : diagram::kShapeCodes) {
    SCOPED_TRACE(entry.text);
    std::vector<Point> upright = diagram::ShapeOutline(entry.code, diagram::kOrientationNone, kSquare);
    EXPECT_TRUE(
        SamePoints(diagram::ShapeOutline(entry.code, diagram::kOrientationDown, kSquare), mirrored(upright)));
    auto marks = diagram::ShapeMarks(entry.code, diagram::kOrientationNone, kSquare);
    auto turnedMarks = diagram::ShapeMarks(entry.code, diagram::kOrientationDown, kSquare);
    ASSERT_EQ(turnedMarks.size(), marks.size());
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_TRUE(SamePoints(turnedMarks[i], mirrored(marks[i])));
  }
}

}  // namespace
