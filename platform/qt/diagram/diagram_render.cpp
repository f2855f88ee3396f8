#include "diagram_render.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "colour_map.h"
#include "diagram/diagram_codes.h"
#include "link_painter.h"
#include "node_painter.h"
#include "view_transform.h"

namespace diagram_view {

namespace {

// Grid marks closer than this on the device are left out: they would only grey the background.
constexpr double kMinimumGridPixels = 4;

// The first multiple of `spacing` at or after `from`.
double FirstGridLine(double from, double spacing) { return std::ceil(from / spacing) * spacing; }

void PaintGrid(QPainter& painter, const diagram::FlowDiagram& diagram, const diagram::Rect& region,
               QPointF devicePerUnit, const QPalette& palette) {
  double dx = diagram.xGrid(), dy = diagram.yGrid();
  if (dx <= 0 || dy <= 0) return;
  if (dx * devicePerUnit.x() < kMinimumGridPixels || dy * devicePerUnit.y() < kMinimumGridPixels) return;
  bool dotLines = diagram.GridStyle() == diagram::kGridDotLines;
  QPen pen(ToQColor(diagram.GridColor(), palette), 0, dotLines ? Qt::DotLine : Qt::SolidLine);
  pen.setCosmetic(true);
  painter.setPen(pen);
  double x0 = FirstGridLine(region.left, dx), y0 = FirstGridLine(region.top, dy);
  if (dotLines || diagram.GridStyle() == diagram::kGridLines) {
    for (double x = x0; x <= region.right(); x += dx)
      painter.drawLine(QPointF(x, region.top), QPointF(x, region.bottom()));
    for (double y = y0; y <= region.bottom(); y += dy)
      painter.drawLine(QPointF(region.left, y), QPointF(region.right(), y));
    return;
  }
  std::vector<QPointF> dots;
  for (double y = y0; y <= region.bottom(); y += dy) {
    for (double x = x0; x <= region.right(); x += dx) dots.emplace_back(x, y);
  }
  painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
}

void PaintMarks(QPainter& painter, const diagram::FlowDiagram& diagram, const RenderOptions& options,
                const PaintContext& context) {
  if (!options.selectionMarks && !options.handles) return;
  for (const diagram::FlowLink* link : diagram.SelLinks())
    PaintLinkMarks(painter, *link, options.selectionMarks, options.handles, context);
  for (const diagram::FlowNode* node : diagram.SelNodes())
    PaintNodeMarks(painter, *node, options.selectionMarks, options.handles, context);
}

}  // namespace

void RenderDiagram(QPainter& painter, const diagram::FlowDiagram& diagram, const RenderRequest& request) {
  const diagram::Rect& region = request.region;
  if (region.width <= 0 || region.height <= 0 || request.target.isEmpty()) return;
  painter.save();
  painter.setClipRect(request.target, Qt::IntersectClip);
  painter.fillRect(request.target, ToQColor(diagram.BackColor(), request.palette));
  QTransform toTarget;
  toTarget.translate(request.target.left(), request.target.top());
  toTarget.scale(request.target.width() / region.width, request.target.height() / region.height);
  toTarget.translate(-region.left, -region.top);
  painter.setTransform(toTarget, true);
  // Device pixels per diagram unit, with whatever the painter's own transform adds.
  QTransform device = painter.transform();
  QPointF devicePerUnit(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

  // The grid, the marks and the handles are drawn crisp; the items smooth.
  PaintContext context{request.palette, request.pictures};
  if (request.options.grid && diagram.ShowGrid())
    PaintGrid(painter, diagram, region, devicePerUnit, request.palette);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const diagram::FlowNode& node : diagram.nodes()) PaintNode(painter, node, context);
  for (const diagram::FlowLink& link : diagram.links()) PaintLink(painter, link, context);
  painter.setRenderHint(QPainter::Antialiasing, false);
  PaintMarks(painter, diagram, request.options, context);
  painter.restore();
}

diagram::Rect DiagramBounds(const diagram::FlowDiagram& diagram) {
  double left = 0, top = 0, right = 0, bottom = 0;
  auto take = [&](double l, double t, double r, double b) {
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  };
  for (const diagram::FlowNode& node : diagram.nodes()) {
    const diagram::Rect& r = node.bounds();
    take(r.left, r.top, r.right(), r.bottom());
  }
  for (const diagram::FlowLink& link : diagram.links()) {
    for (diagram::Point p : link.ExtraPoints().all()) take(p.X, p.Y, p.X, p.Y);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace diagram_view
