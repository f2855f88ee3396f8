/*
 * Measures distances and containment for points, segments and polygons, and shapes the paths of
 * links. Nothing is kept between calls, so a result depends on the arguments alone. Polygons are
 * taken as closed: an edge runs from the last point back to the first, which need not be repeated.
 * LinkCurve turns a link's points into a path, and TrimToOutlines cuts both ends of a path with
 * one helper that only trims the front, run once on the path and once on its reverse.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "diagram_codes.h"

namespace diagram {

namespace {

constexpr int kCurveSteps = 8;

// Where segment a-b crosses segment c-d, as the parameter along a-b.
std::optional<double> Crossing(Point a, Point b, Point c, Point d) {
  double rx = b.X - a.X, ry = b.Y - a.Y, sx = d.X - c.X, sy = d.Y - c.Y;
  double denom = rx * sy - ry * sx;
  // Parallel segments, even overlapping ones, and segments of zero length give a zero denominator
  // and count as not crossing.
  if (denom == 0) return std::nullopt;
  double t = ((c.X - a.X) * sy - (c.Y - a.Y) * sx) / denom;
  double u = ((c.X - a.X) * ry - (c.Y - a.Y) * rx) / denom;
  if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
  return t;
}

// The point where a-b last crosses the polygon's edges (nearest b), or a when it never does.
Point LastExit(std::span<const Point> polygon, Point a, Point b) {
  // Crossing yields values from 0 to 1, so -1 stands for no crossing so far.
  double best = -1;
  for (size_t i = 0; i < polygon.size(); ++i) {
    auto t = Crossing(a, b, polygon[i], polygon[(i + 1) % polygon.size()]);
    if (t && *t > best) best = *t;
  }
  if (best < 0) return a;
  return {a.X + (b.X - a.X) * best, a.Y + (b.Y - a.Y) * best};
}

// Drops the leading points inside `outline` and starts the path where it leaves it.
void TrimFront(std::vector<Point>& path, std::span<const Point> outline) {
  if (outline.empty() || path.size() < 2) return;
  // Finds the first segment that ends outside. With path (0,0), (10,0), (30,0) and a square
  // outline from -15 to 15 on both axes, i stops at 1, the exit is at t = 0.25, and the path
  // becomes (15,0), (30,0).
  size_t i = 0;
  while (i + 1 < path.size() && PolygonContains(outline, path[i + 1])) ++i;
  if (i + 1 == path.size()) return;  // the whole path lies inside: keep it as it is
  Point start = LastExit(outline, path[i], path[i + 1]);
  path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i));
  path.front() = start;
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend the curve between them.
Point CatmullRom(Point p0, Point p1, Point p2, Point p3, double t) {
  double t2 = t * t, t3 = t2 * t;
  auto blend = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {blend(p0.X, p1.X, p2.X, p3.X), blend(p0.Y, p1.Y, p2.Y, p3.Y)};
}

}  // namespace

Rect RectAround(Point p, double halfWidth, double halfHeight) {
  return {p.X - halfWidth, p.Y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

bool PolygonContains(std::span<const Point> polygon, Point p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    // An edge counts only when its ends lie on different sides of p's height, which also rules out
    // horizontal edges and so a division by zero.
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
  }
  return inside;
}

double DistanceToSegment(Point p, Point a, Point b) {
  double dx = b.X - a.X, dy = b.Y - a.Y;
  double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

double DistanceToPolyline(std::span<const Point> path, Point p) {
  if (path.empty()) return INFINITY;
  if (path.size() == 1) return std::hypot(p.X - path[0].X, p.Y - path[0].Y);
  double best = INFINITY;
  for (size_t i = 0; i + 1 < path.size(); ++i)
    best = std::min(best, DistanceToSegment(p, path[i], path[i + 1]));
  return best;
}

double DistanceToOutline(std::span<const Point> polygon, Point p) {
  double best = INFINITY;
  for (size_t i = 0; i < polygon.size(); ++i) {
    best = std::min(best, DistanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]));
  }
  return best;
}

std::vector<Point> LinkCurve(std::span<const Point> points, int32_t linkStyle) {
  if (linkStyle != kLinkSpline || points.size() < 3) return {points.begin(), points.end()};
  std::vector<Point> out{points.front()};
  size_t last = points.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    Point p0 = points[i == 0 ? 0 : i - 1];
    Point p3 = points[std::min(i + 2, last)];
    for (int s = 1; s <= kCurveSteps; ++s) {
      // Step 0 is left out because it equals the point already in the list; three points give 1 +
      // 2 * 8 = 17.
      out.push_back(CatmullRom(p0, points[i], points[i + 1], p3, double(s) / kCurveSteps));
    }
  }
  return out;
}

std::vector<Point> TrimToOutlines(std::vector<Point> path, std::span<const Point> from,
                                  std::span<const Point> to) {
  TrimFront(path, from);
  std::reverse(path.begin(), path.end());
  TrimFront(path, to);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace diagram
