#include "node_painter.h"

#include <QImage>
#include <algorithm>

#include "colour_map.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "diagram/hit_test.h"
#include "diagram/shape_outlines.h"
#include "node_layout.h"
#include "paint_tools.h"
#include "picture_cache.h"
#include "view_transform.h"

namespace diagram_view {

namespace {

// The outline shrunk towards the node's centre so that a pen of `width` lies inside the node.
QPolygonF InsetOutline(const QPolygonF& outline, const QRectF& bounds, double width) {
  if (bounds.width() <= width || bounds.height() <= width) return outline;
  QPointF centre = bounds.center();
  double sx = (bounds.width() - width) / bounds.width(), sy = (bounds.height() - width) / bounds.height();
  QPolygonF inset;
  for (const QPointF& p : outline)
    inset << centre + QPointF((p.x() - centre.x()) * sx, (p.y() - centre.y()) * sy);
  return inset;
}

QImage PictureOf(const diagram::FlowNode& node, PictureCache* pictures) {
  if (node.Picture().isEmpty()) return {};
  return pictures ? pictures->image(node.Picture()) : DecodePicture(node.Picture());
}

QRectF Unite(const QRectF& a, const QRectF& b) { return b.isEmpty() ? a : a.united(b); }

// The two tones of one band of a sculpted edge: its top and left sides, its bottom and right.
struct EdgeBand {
  QPalette::ColorRole topLeft, bottomRight;
};
constexpr EdgeBand kRaisedOuter{QPalette::Midlight, QPalette::Shadow};
constexpr EdgeBand kRaisedInner{QPalette::Light, QPalette::Dark};
constexpr EdgeBand kSunkenOuter{QPalette::Dark, QPalette::Light};
constexpr EdgeBand kSunkenInner{QPalette::Shadow, QPalette::Midlight};

// The rectangles with a sculpted edge: an outer and an inner band, each one unit wide.
struct SculptedEdge {
  int32_t shape;
  EdgeBand outer, inner;
};
constexpr SculptedEdge kSculptedEdges[] = {
    {diagram::kShapeRectEdgeBump, kRaisedOuter, kSunkenInner},
    {diagram::kShapeRectEdgeEtched, kSunkenOuter, kRaisedInner},
    {diagram::kShapeRectEdgeRaised, kRaisedOuter, kRaisedInner},
    {diagram::kShapeRectEdgeSunken, kSunkenOuter, kSunkenInner},
};

// One band drawn as the rectangle `r`'s four sides.
void PaintBand(QPainter& painter, const QRectF& r, const EdgeBand& band, const QPalette& palette) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette.color(band.topLeft), 1, Qt::SolidLine, Qt::FlatCap));
  painter.drawPolyline(QPolygonF({r.bottomLeft(), r.topLeft(), r.topRight()}));
  painter.setPen(QPen(palette.color(band.bottomRight), 1, Qt::SolidLine, Qt::FlatCap));
  painter.drawPolyline(QPolygonF({r.topRight(), r.bottomRight(), r.bottomLeft()}));
}

}  // namespace

void PaintSculptedEdge(QPainter& painter, int32_t shape, const QRectF& bounds, double penWidth,
                       const QPalette& palette) {
  for (const SculptedEdge& edge : kSculptedEdges) {
    if (edge.shape != shape) continue;
    double outer = penWidth / 2 + 0.5;
    if (bounds.width() <= 2 * (outer + 1) || bounds.height() <= 2 * (outer + 1)) return;
    PaintBand(painter, bounds.adjusted(outer, outer, -outer, -outer), edge.outer, palette);
    PaintBand(painter, bounds.adjusted(outer + 1, outer + 1, -outer - 1, -outer - 1), edge.inner, palette);
  }
}

namespace {

// The outline and the lines inside it as they are drawn: shrunk so that the pen lies inside the
// node for an inside border.
void PlaceOutline(NodeLook& look, const diagram::FlowNode& node) {
  QRectF bounds = ToQRectF(node.bounds());
  bool inside = node.DrawStyle() == diagram::kDrawInsideSolid;
  double width = std::max(0, node.DrawWidth());
  auto placed = [&](const std::vector<diagram::Point>& points) {
    QPolygonF polygon = ToPolygon(points);
    return inside ? InsetOutline(polygon, bounds, width) : polygon;
  };
  look.outline = placed(node.outline());
  for (const auto& mark : diagram::ShapeMarks(node.Shape(), node.ShapeOrientation(), node.bounds()))
    look.marks.push_back(placed(mark));
}

void PaintOutline(QPainter& painter, const diagram::FlowNode& node, const NodeLook& look,
                  const PaintContext& context) {
  const QPen& pen = context.tools.itemPen(node, Qt::SquareCap, Qt::MiterJoin);
  painter.setPen(pen);
  if (node.Transparent())
    painter.setBrush(QBrush(Qt::NoBrush));
  else
    painter.setBrush(context.tools.brush(ToQColor(node.FillColor(), context.palette)));
  painter.drawPolygon(look.outline);
  for (const QPolygonF& mark : look.marks) painter.drawPolyline(mark);
  PaintSculptedEdge(painter, node.Shape(), ToQRectF(node.bounds()), pen.style() == Qt::NoPen ? 0 : pen.widthF(),
                    context.palette);
}

// Glyphs take nothing from the pen but its colour (underlines set their own width and caps), so
// a solid pen of that colour draws a text as the colour's own pen does.
bool DrawsTextIn(const QPen& pen, const QColor& colour) {
  return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.color() == colour;
}

}  // namespace

NodeLook LookOf(const diagram::FlowNode& node, PictureCache* pictures) {
  QImage picture = PictureOf(node, pictures);
  QFont font = ToQFont(node.Font());
  QString text = QString::fromStdString(node.Text());
  NodeLayout layout = LayoutNode(node, picture.isNull() ? QSizeF() : QSizeF(picture.size()), font);
  TextBlock lines(text, layout.textRect, layout.textFlags);
  NodeLook look{std::move(picture), std::move(font), std::move(text), layout, {}, {}, std::move(lines)};
  PlaceOutline(look, node);
  return look;
}

void PaintNode(QPainter& painter, const diagram::FlowNode& node, const PaintContext& context) {
  PaintNode(painter, node, LookOf(node, context.pictures), context);
}

void PaintNode(QPainter& painter, const diagram::FlowNode& node, const NodeLook& look,
               const PaintContext& context) {
  PaintOutline(painter, node, look, context);
  if (!look.picture.isNull()) painter.drawImage(look.layout.pictureRect, look.picture);
  if (look.text.isEmpty()) return;
  // The outline's pen, as a rule of the text's colour, stays: a change of pen costs more than
  // the text at small zooms.
  QColor fore = ToQColor(node.ForeColor(), context.palette);
  if (!DrawsTextIn(painter.pen(), fore)) painter.setPen(fore);
  look.lines.draw(painter, look.font);
}

diagram::Rect NodeExtent(const diagram::FlowNode& node, const NodeLook& look) {
  // A mitred corner reaches at most twice the pen's width beyond the outline (Qt's miter
  // limit); one unit more covers the thinnest pen and the sculpted edges.
  double reach = 2.0 * std::max(0, node.DrawWidth()) + 1;
  QRectF outline = ToQRectF(node.bounds()).normalized().adjusted(-reach, -reach, reach, reach);
  QRectF all = Unite(outline, look.layout.pictureRect.normalized());
  if (!look.text.isEmpty()) all = Unite(all, look.layout.textRect.normalized());
  return {all.left(), all.top(), all.width(), all.height()};
}

void PaintNodeMarks(QPainter& painter, const diagram::FlowNode& node, bool frame, bool handles,
                    const PaintContext& context) {
  if (frame) {
    painter.setPen(SelectionPen(context.palette));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(ToQRectF(node.bounds()));
  }
  if (!handles || !node.Sizeable()) return;
  for (diagram::Point spot : diagram::SizingSpots(node))
    PaintHandle(painter, diagram::HandleRect(node.diagram(), spot), true);
}

}  // namespace diagram_view
