#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "diagram_codes.h"

namespace diagram {

namespace {

constexpr int kEllipseSteps = 32;
constexpr int kCornerSteps = 4;
constexpr int kCurveSteps = 8;

using Unit = std::vector<Point>;  // a polygon in the unit square, y downwards

Unit UnitPolygon(int32_t shape) {
  switch (shape) {
    case kShapeDiamond:
      return {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}};
    case kShapeTriangle:
      return {{0.5, 0}, {1, 1}, {0, 1}};
    case kShapeHexagon:
      return {{0.25, 0}, {0.75, 0}, {1, 0.5}, {0.75, 1}, {0.25, 1}, {0, 0.5}};
    case kShapeOctagon:
      return {{0.29, 0}, {0.71, 0}, {1, 0.29}, {1, 0.71}, {0.71, 1}, {0.29, 1}, {0, 0.71}, {0, 0.29}};
    case kShapeParallelogram:
      return {{0.25, 0}, {1, 0}, {0.75, 1}, {0, 1}};
    case kShapeTrapezoid:
      return {{0.2, 0}, {0.8, 0}, {1, 1}, {0, 1}};
    case kShapePentagon:
      return {{0.5, 0}, {1, 0.38}, {0.81, 1}, {0.19, 1}, {0, 0.38}};
    case kShapeEllipse: {
      Unit u;
      for (int i = 0; i < kEllipseSteps; ++i) {
        double a = 2 * std::numbers::pi * i / kEllipseSteps;
        u.push_back({0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a)});
      }
      return u;
    }
    default:
      return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  }
}

// A quarter turn clockwise about the centre of the unit square.
Point TurnQuarter(Point p) { return {1 - p.Y, p.X}; }

std::vector<Point> RoundRectangle(const Rect& r) {
  double radius = std::min(r.width, r.height) / 6;
  struct Corner {
    double cx, cy, startAngle;
  };
  const Corner corners[] = {{r.right() - radius, r.top + radius, -90},
                            {r.right() - radius, r.bottom() - radius, 0},
                            {r.left + radius, r.bottom() - radius, 90},
                            {r.left + radius, r.top + radius, 180}};
  std::vector<Point> out;
  for (const Corner& c : corners) {
    for (int i = 0; i <= kCornerSteps; ++i) {
      double a = (c.startAngle + 90.0 * i / kCornerSteps) * std::numbers::pi / 180;
      out.push_back({c.cx + radius * std::cos(a), c.cy + radius * std::sin(a)});
    }
  }
  return out;
}

// Where segment a-b crosses segment c-d, as the parameter along a-b.
std::optional<double> Crossing(Point a, Point b, Point c, Point d) {
  double rx = b.X - a.X, ry = b.Y - a.Y, sx = d.X - c.X, sy = d.Y - c.Y;
  double denom = rx * sy - ry * sx;
  if (denom == 0) return std::nullopt;
  double t = ((c.X - a.X) * sy - (c.Y - a.Y) * sx) / denom;
  double u = ((c.X - a.X) * ry - (c.Y - a.Y) * rx) / denom;
  if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
  return t;
}

// The point where a-b last crosses the polygon's edges (nearest b), or a when it never does.
Point LastExit(std::span<const Point> polygon, Point a, Point b) {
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
  size_t i = 0;
  while (i + 1 < path.size() && PolygonContains(outline, path[i + 1])) ++i;
  if (i + 1 == path.size()) return;  // the whole path lies inside: keep it as it is
  Point start = LastExit(outline, path[i], path[i + 1]);
  path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i));
  path.front() = start;
}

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

std::vector<Point> ShapeOutline(int32_t shape, int32_t orientation, const Rect& r) {
  if (shape == kShapeRoundRectangle) return RoundRectangle(r);
  Unit unit = UnitPolygon(shape);
  int turns = orientation >= kOrientationRight && orientation <= kOrientationLeft ? orientation : 0;
  std::vector<Point> out;
  out.reserve(unit.size());
  for (Point p : unit) {
    for (int i = 0; i < turns; ++i) p = TurnQuarter(p);
    out.push_back({r.left + p.X * r.width, r.top + p.Y * r.height});
  }
  return out;
}

bool PolygonContains(std::span<const Point> polygon, Point p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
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
