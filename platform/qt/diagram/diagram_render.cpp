#include "diagram_render.h"

#include <QPaintEngine>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "colour_map.h"
#include "diagram/content_bounds.h"
#include "diagram/diagram_codes.h"
#include "diagram/hit_test.h"
#include "link_painter.h"
#include "node_painter.h"
#include "paint_index.h"
#include "paint_tools.h"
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

// Device pixels beyond an item's extent that its antialiased edges and cosmetic pens may touch.
constexpr double kEdgePixels = 3;

bool Meets(const diagram::Rect& a, const diagram::Rect& b) {
  return a.left <= b.right() && b.left <= a.right() && a.top <= b.bottom() && b.top <= a.bottom();
}

// What a render paints the items of: every one, or those that reach the clip.
struct Culling {
  PaintIndex* index = nullptr;
  diagram::Rect area;  // the clip, grown by the edge pixels, in diagram units
  double handleReach = 0;

  template <class Item>
  bool shows(const Item& item) const {
    if (!index) return true;
    diagram::Rect e = index->extentOf(item);
    return Meets(
        {e.left - handleReach, e.top - handleReach, e.width + 2 * handleReach, e.height + 2 * handleReach},
        area);
  }
};

void PaintMarks(QPainter& painter, const diagram::FlowDiagram& diagram, const RenderOptions& options,
                const PaintContext& context, const Culling& culling) {
  if (!options.selectionMarks && !options.handles) return;
  for (const diagram::FlowLink* link : diagram.SelLinks()) {
    if (culling.shows(*link))
      PaintLinkMarks(painter, *link, options.selectionMarks, options.handles, context);
  }
  for (const diagram::FlowNode* node : diagram.SelNodes()) {
    if (culling.shows(*node))
      PaintNodeMarks(painter, *node, options.selectionMarks, options.handles, context);
  }
}

void PaintItems(QPainter& painter, const diagram::FlowDiagram& diagram, const PaintContext& context,
                const Culling& culling) {
  if (!culling.index) {
    for (const diagram::FlowNode& node : diagram.nodes()) PaintNode(painter, node, context);
    for (const diagram::FlowLink& link : diagram.links()) PaintLink(painter, link, context);
    return;
  }
  PaintIndex::Shown shown = culling.index->shown(culling.area);
  for (size_t i = 0; i < shown.nodes.size(); ++i)
    PaintNode(painter, *shown.nodes[i], *shown.looks[i], context);
  for (size_t i = 0; i < shown.links.size(); ++i)
    PaintLink(painter, *shown.links[i], *shown.paths[i], context);
}

Culling CullingOf(const QPainter& painter, const diagram::FlowDiagram& diagram, const RenderRequest& request,
                  QPointF devicePerUnit) {
  if (!request.index) return {};
  QRectF clip = painter.clipBoundingRect();
  double dx = kEdgePixels / devicePerUnit.x(), dy = kEdgePixels / devicePerUnit.y();
  clip.adjust(-dx, -dy, dx, dy);
  diagram::Rect handle = diagram::HandleRect(diagram, {0, 0});
  return {request.index,
          {clip.left(), clip.top(), clip.width(), clip.height()},
          std::max(handle.width, handle.height) / 2};
}

// Renders straight onto the painter.
void RenderDirect(QPainter& painter, const diagram::FlowDiagram& diagram, const RenderRequest& request) {
  const diagram::Rect& region = request.region;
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
  PaintTools tools(request.palette);
  PaintContext context{request.palette, request.pictures, tools};
  Culling culling = CullingOf(painter, diagram, request, devicePerUnit);
  if (request.options.grid && diagram.ShowGrid())
    PaintGrid(painter, diagram, region, devicePerUnit, request.palette);
  painter.setRenderHint(QPainter::Antialiasing, true);
  PaintItems(painter, diagram, context, culling);
  painter.setRenderHint(QPainter::Antialiasing, false);
  PaintMarks(painter, diagram, request.options, context, culling);
  painter.restore();
}

// Below this many device pixels per diagram unit a render is kept as a picture.
constexpr double kFrameScale = 0.5;

bool Whole(double v) { return v == std::floor(v); }

// Whether the render goes to a raster device, on whole pixels and at a small scale, where its
// picture painted again is the render itself.
bool KeepsFrame(const QPainter& painter, const RenderRequest& request) {
  const QPaintEngine* engine = painter.paintEngine();
  const QPaintDevice* device = painter.device();
  const QTransform& t = painter.transform();
  const QRectF& target = request.target;
  return request.index && engine && engine->type() == QPaintEngine::Raster && device &&
         device->devicePixelRatio() == 1 && t.type() <= QTransform::TxTranslate && Whole(t.dx()) &&
         Whole(t.dy()) && Whole(target.left()) && Whole(target.top()) && Whole(target.width()) &&
         Whole(target.height()) && target.width() / request.region.width < kFrameScale &&
         target.height() / request.region.height < kFrameScale;
}

FrameCache::Key FrameKey(const QPainter& painter, const RenderRequest& request) {
  const RenderOptions& o = request.options;
  return {request.region,
          request.target,
          painter.transform(),
          request.palette.cacheKey(),
          (o.selectionMarks ? 1 : 0) | (o.handles ? 2 : 0) | (o.grid ? 4 : 0),
          painter.device()->logicalDpiX(),
          painter.device()->logicalDpiY()};
}

// The render made on a picture of the target's size and kind, which is then painted.
QImage RenderFrame(const QPainter& painter, const diagram::FlowDiagram& diagram,
                   const RenderRequest& request) {
  const QPaintDevice* device = painter.device();
  const QImage::Format format = device->devType() == QInternal::Image
                                    ? static_cast<const QImage*>(device)->format()
                                    : QImage::Format_ARGB32_Premultiplied;
  QImage frame = request.index->frames().canvas(request.target.size().toSize(), format);
  // A back colour that lets through what lies under it shows a clear picture, not the last one.
  if (ToQColor(diagram.BackColor(), request.palette).alpha() != 255) frame.fill(Qt::transparent);
  frame.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
  frame.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
  QPainter onFrame(&frame);
  RenderRequest own = request;
  own.target = QRectF(QPointF(0, 0), request.target.size());
  RenderDirect(onFrame, diagram, own);
  return frame;
}

}  // namespace

void RenderDiagram(QPainter& painter, const diagram::FlowDiagram& diagram, const RenderRequest& request) {
  const diagram::Rect& region = request.region;
  if (region.width <= 0 || region.height <= 0 || request.target.isEmpty()) return;
  if (!KeepsFrame(painter, request)) return RenderDirect(painter, diagram, request);
  FrameCache& frames = request.index->frames();
  const FrameCache::Key key = FrameKey(painter, request);
  if (!frames.find(key)) frames.keep(key, RenderFrame(painter, diagram, request));
  painter.save();
  painter.setClipRect(request.target, Qt::IntersectClip);
  painter.drawImage(request.target.topLeft(), *frames.find(key));
  painter.restore();
}

diagram::Rect DiagramBounds(const diagram::FlowDiagram& diagram) { return diagram::ContentBounds(diagram); }

}  // namespace diagram_view
