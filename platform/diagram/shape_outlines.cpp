#include "shape_outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "diagram_codes.h"

namespace diagram {

namespace {

constexpr int kEllipseSteps = 32;  // points of a whole ellipse; arcs take their share
constexpr int kCornerSteps = 4;
constexpr int kCurveSteps = 8;

// One step of a figure drawn in the unit square (y downwards): a line to a point, an arc of an
// ellipse, or a cubic curve from the last point.
struct Step {
  enum Kind { kLine, kArc, kCurve } kind;
  double x, y;                        // the end point; an arc's centre
  double a = 0, b = 0, c = 0, d = 0;  // arc: radii, start and sweep in degrees; curve: the two pulls
};

// A line to (x, y).
Step L(double x, double y) { return {Step::kLine, x, y}; }
// An arc of the ellipse about (cx, cy): from `from` degrees, turning `sweep` degrees (0 points
// right, 90 down, so a positive sweep turns clockwise on the screen).
Step Arc(double cx, double cy, double rx, double ry, double from, double sweep) {
  return {Step::kArc, cx, cy, rx, ry, from, sweep};
}
// A cubic curve from the last point, pulled towards (x1, y1) and (x2, y2), to (x, y).
Step Curve(double x1, double y1, double x2, double y2, double x, double y) {
  return {Step::kCurve, x, y, x1, y1, x2, y2};
}

using Figure = std::vector<Step>;

// A shape: its outline in the unit square, or a box with rounded corners (`rounding` > 0, the
// radius as a share of the node's shorter side, so the corners stay round at any proportion),
// and the lines drawn inside.
struct Form {
  int32_t code;
  Figure outline;
  std::vector<Figure> marks = {};
  double rounding = 0;
};

std::vector<Form> Forms() {
  const Figure box = {L(0, 0), L(1, 0), L(1, 1), L(0, 1)};
  const Figure ellipse = {Arc(0.5, 0.5, 0.5, 0.5, 0, 360)};
  const Figure diamond = {L(0.5, 0), L(1, 0.5), L(0.5, 1), L(0, 0.5)};
  const Figure north = {L(0.5, 0), L(1, 1), L(0, 1)};
  const Figure south = {L(0, 0), L(1, 0), L(0.5, 1)};
  return {
      {kShapeEllipse, ellipse},
      {kShapeRectangle, box},
      {kShapeRoundRectangle, {}, {}, 1.0 / 6},
      {kShapeDiamond, diamond},
      {kShapeNorthTriangle, north},
      {kShapeSouthTriangle, south},
      {kShapeEastTriangle, {L(0, 0), L(1, 0.5), L(0, 1)}},
      {kShapeWestTriangle, {L(1, 0), L(1, 1), L(0, 0.5)}},
      {kShapeHexagon, {L(0.25, 0), L(0.75, 0), L(1, 0.5), L(0.75, 1), L(0.25, 1), L(0, 0.5)}},
      // the sculpted edges of these four are the painter's: their outline is the box
      {kShapeRectEdgeBump, box},
      {kShapeRectEdgeEtched, box},
      {kShapeRectEdgeRaised, box},
      {kShapeRectEdgeSunken, box},
      {kShapeRightTriangle, {L(0, 0), L(1, 1), L(0, 1)}},
      {kShapePentagon, {L(0.5, 0), L(1, 0.38), L(0.81, 1), L(0.19, 1), L(0, 0.38)}},
      {kShapeOctagon,
       {L(0.29, 0), L(0.71, 0), L(1, 0.29), L(1, 0.71), L(0.71, 1), L(0.29, 1), L(0, 0.71), L(0, 0.29)}},
      {kShapeProcess, box},
      {kShapeAlternateProcess, {}, {}, 0.1},
      {kShapeDecision, diamond},
      {kShapeData, {L(0.25, 0), L(1, 0), L(0.75, 1), L(0, 1)}},
      {kShapePredefinedProcess, box, {{L(0.1, 0), L(0.1, 1)}, {L(0.9, 0), L(0.9, 1)}}},
      {kShapeInternalStorage, box, {{L(0.15, 0), L(0.15, 1)}, {L(0, 0.15), L(1, 0.15)}}},
      {kShapeDocument, {L(0, 0), L(1, 0), L(1, 0.85), Curve(0.7, 0.65, 0.35, 1.1, 0, 0.85)}},
      // three pages, each 0.1 further up and right; the front one has the wavy foot
      {kShapeMultiDocument,
       {L(0, 0.2), L(0.1, 0.2), L(0.1, 0.1), L(0.2, 0.1), L(0.2, 0), L(1, 0), L(1, 0.7), L(0.9, 0.72),
        L(0.9, 0.8), L(0.8, 0.82), L(0.8, 0.88), Curve(0.56, 0.7, 0.28, 1.1, 0, 0.88)},
       {{L(0.1, 0.2), L(0.8, 0.2), L(0.8, 0.82)}, {L(0.2, 0.1), L(0.9, 0.1), L(0.9, 0.72)}}},
      {kShapeTermination, {}, {}, 0.5},
      {kShapePreparation, {L(0.2, 0), L(0.8, 0), L(1, 0.5), L(0.8, 1), L(0.2, 1), L(0, 0.5)}},
      {kShapeManualInput, {L(0, 0.25), L(1, 0), L(1, 1), L(0, 1)}},
      {kShapeManualOperation, {L(0, 0), L(1, 0), L(0.8, 1), L(0.2, 1)}},
      {kShapeConnector, ellipse},
      {kShapeOffPageConnection, {L(0, 0), L(1, 0), L(1, 0.75), L(0.5, 1), L(0, 0.75)}},
      {kShapeCard, {L(0.2, 0), L(1, 0), L(1, 1), L(0, 1), L(0, 0.2)}},
      {kShapePunchedTape,
       {L(0, 0.1), Curve(0.17, 0.22, 0.33, 0.22, 0.5, 0.1), Curve(0.67, -0.02, 0.83, -0.02, 1, 0.1),
        L(1, 0.9), Curve(0.83, 0.78, 0.67, 0.78, 0.5, 0.9), Curve(0.33, 1.02, 0.17, 1.02, 0, 0.9)}},
      {kShapeSummingJunction,
       ellipse,
       {{L(0.146, 0.146), L(0.854, 0.854)}, {L(0.854, 0.146), L(0.146, 0.854)}}},
      {kShapeOr, ellipse, {{L(0.5, 0), L(0.5, 1)}, {L(0, 0.5), L(1, 0.5)}}},
      {kShapeCollate, {L(0, 0), L(1, 0), L(0.5, 0.5), L(1, 1), L(0, 1), L(0.5, 0.5)}},
      {kShapeSort, diamond, {{L(0, 0.5), L(1, 0.5)}}},
      {kShapeExtract, north},
      {kShapeMerge, south},
      {kShapeStoredData,
       {L(0.17, 0), L(1, 0), Arc(1, 0.5, 0.17, 0.5, 270, -180), L(0.17, 1),
        Arc(0.17, 0.5, 0.17, 0.5, 90, 180)}},
      {kShapeDelay, {L(0, 0), L(0.5, 0), Arc(0.5, 0.5, 0.5, 0.5, 270, 180), L(0, 1)}},
      // a reel: the circle and its tape running off along the foot to the right
      {kShapeSequentialAccessStorage, {Arc(0.5, 0.5, 0.5, 0.5, 90, 315), L(1, 0.854), L(1, 1)}},
      {kShapeMagneticDisk,
       {Arc(0.5, 0.1, 0.5, 0.1, 180, 180), L(1, 0.9), Arc(0.5, 0.9, 0.5, 0.1, 0, 180)},
       {{Arc(0.5, 0.1, 0.5, 0.1, 0, 180)}}},
      {kShapeDirectAccessStorage,
       {L(0.1, 0), L(0.9, 0), Arc(0.9, 0.5, 0.1, 0.5, 270, 180), L(0.1, 1), Arc(0.1, 0.5, 0.1, 0.5, 90, 180)},
       {{Arc(0.9, 0.5, 0.1, 0.5, 270, -180)}}},
      {kShapeDisplay, {L(0, 0.5), L(0.17, 0), L(0.83, 0), Arc(0.83, 0.5, 0.17, 0.5, 270, 180), L(0.17, 1)}},
      {kShapeTransport,
       {L(0, 0.25), L(0.6, 0.25), L(0.6, 0), L(1, 0.5), L(0.6, 1), L(0.6, 0.75), L(0, 0.75)}},
      {kShapeProcessIso9000, {L(0, 0), L(0.8, 0), L(1, 0.5), L(0.8, 1), L(0, 1), L(0.2, 0.5)}},
  };
}

bool Near(Point a, Point b) { return std::abs(a.X - b.X) < 1e-9 && std::abs(a.Y - b.Y) < 1e-9; }

// Appends `p` unless it repeats the last point.
void Add(std::vector<Point>& out, Point p) {
  if (out.empty() || !Near(out.back(), p)) out.push_back(p);
}

void TraceArc(std::vector<Point>& out, const Step& s) {
  int steps = std::max(2, static_cast<int>(std::ceil(std::abs(s.d) / 360 * kEllipseSteps)));
  for (int i = 0; i <= steps; ++i) {
    double a = (s.c + s.d * i / steps) * std::numbers::pi / 180;
    Add(out, {s.x + s.a * std::cos(a), s.y + s.b * std::sin(a)});
  }
}

void TraceCurve(std::vector<Point>& out, const Step& s) {
  Point p0 = out.empty() ? Point{s.x, s.y} : out.back();
  for (int i = 1; i <= kCurveSteps; ++i) {
    double t = double(i) / kCurveSteps, u = 1 - t;
    double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    Add(out, {w0 * p0.X + w1 * s.a + w2 * s.c + w3 * s.x, w0 * p0.Y + w1 * s.b + w2 * s.d + w3 * s.y});
  }
}

// The figure's points in the unit square.
std::vector<Point> Trace(const Figure& figure) {
  std::vector<Point> out;
  for (const Step& s : figure) {
    switch (s.kind) {
      case Step::kLine:
        Add(out, {s.x, s.y});
        break;
      case Step::kArc:
        TraceArc(out, s);
        break;
      case Step::kCurve:
        TraceCurve(out, s);
        break;
    }
  }
  return out;
}

// A shape of the table with its figures traced into points of the unit square, once.
struct TracedForm {
  int32_t code;
  std::vector<Point> outline;
  std::vector<std::vector<Point>> marks;
  double rounding;
};

const TracedForm& FormOf(int32_t shape) {
  static const std::vector<TracedForm> traced = [] {
    std::vector<TracedForm> out;
    for (const Form& form : Forms()) {
      TracedForm t{form.code, Trace(form.outline), {}, form.rounding};
      if (t.outline.size() > 1 && Near(t.outline.front(), t.outline.back())) t.outline.pop_back();
      for (const Figure& mark : form.marks) t.marks.push_back(Trace(mark));
      out.push_back(std::move(t));
    }
    return out;
  }();
  auto found =
      std::find_if(traced.begin(), traced.end(), [&](const TracedForm& f) { return f.code == shape; });
  return found != traced.end() ? *found : FormOf(kShapeRectangle);
}

// A quarter turn clockwise about the centre of the unit square.
Point TurnQuarter(Point p) { return {1 - p.Y, p.X}; }

// Unit-square points turned by `orientation` and stretched over `r`.
std::vector<Point> Place(const std::vector<Point>& unit, int32_t orientation, const Rect& r) {
  int turns = orientation >= kOrientationRight && orientation <= kOrientationLeft ? orientation : 0;
  std::vector<Point> out;
  out.reserve(unit.size());
  for (Point p : unit) {
    for (int i = 0; i < turns; ++i) p = TurnQuarter(p);
    out.push_back({r.left + p.X * r.width, r.top + p.Y * r.height});
  }
  return out;
}

// A box whose corners are quarter circles of `share` of its shorter side.
std::vector<Point> RoundedBox(const Rect& r, double share) {
  double radius = std::min(r.width, r.height) * share;
  struct Corner {
    double cx, cy, startAngle;
  };
  const Corner corners[] = {{r.right() - radius, r.top + radius, -90},
                            {r.right() - radius, r.bottom() - radius, 0},
                            {r.left + radius, r.bottom() - radius, 90},
                            {r.left + radius, r.top + radius, 180}};
  // larger corners take more steps, so that the ends of a termination stay round
  int steps = std::max(kCornerSteps, static_cast<int>(std::lround(share * 24)));
  std::vector<Point> out;
  for (const Corner& c : corners) {
    for (int i = 0; i <= steps; ++i) {
      double a = (c.startAngle + 90.0 * i / steps) * std::numbers::pi / 180;
      out.push_back({c.cx + radius * std::cos(a), c.cy + radius * std::sin(a)});
    }
  }
  return out;
}

}  // namespace

std::vector<Point> ShapeOutline(int32_t shape, int32_t orientation, const Rect& r) {
  const TracedForm& form = FormOf(shape);
  if (form.rounding > 0) return RoundedBox(r, form.rounding);
  return Place(form.outline, orientation, r);
}

std::vector<std::vector<Point>> ShapeMarks(int32_t shape, int32_t orientation, const Rect& r) {
  std::vector<std::vector<Point>> out;
  for (const std::vector<Point>& mark : FormOf(shape).marks) out.push_back(Place(mark, orientation, r));
  return out;
}

}  // namespace diagram
