#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Plane geometry of the diagram, in diagram units (at a zoom of 100 one unit is one pixel of
// the view). The hit tests use these outlines and paths, and the view paints the same ones, so
// what is shown is what is hit.
namespace diagram {

struct Point {
  double X = 0;
  double Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  Point center() const { return {left + width / 2, top + height / 2}; }
  bool contains(Point p) const { return p.X >= left && p.X <= right() && p.Y >= top && p.Y <= bottom(); }
  bool containsRect(const Rect& r) const {
    return r.left >= left && r.right() <= right() && r.top >= top && r.bottom() <= bottom();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle centred on `p`, `halfWidth` and `halfHeight` to each side.
Rect RectAround(Point p, double halfWidth, double halfHeight);

// Even-odd rule; a point on an edge may fall either way.
bool PolygonContains(std::span<const Point> polygon, Point p);

double DistanceToSegment(Point p, Point a, Point b);
double DistanceToPolyline(std::span<const Point> path, Point p);
// The distance to the nearest edge of a closed polygon.
double DistanceToOutline(std::span<const Point> polygon, Point p);

// The path a link runs along through its points for a `LinkStyle` code: the points themselves
// for a polyline (and unknown styles), a flattened smooth curve through them for a spline.
std::vector<Point> LinkCurve(std::span<const Point> points, int32_t linkStyle);

// Cuts the two ends of `path` back to where it leaves the outline `from` and enters the outline
// `to`, so that a link starts and ends on the edges of its shapes. A path that never leaves an
// outline keeps that end.
std::vector<Point> TrimToOutlines(std::vector<Point> path, std::span<const Point> from,
                                  std::span<const Point> to);

}  // namespace diagram
