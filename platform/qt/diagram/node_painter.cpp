#include "node_painter.h"

#include <QImage>

#include "colour_map.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "diagram/hit_test.h"
#include "node_layout.h"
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

QImage PictureOf(const diagram::FlowNode& node, const PaintContext& context) {
  if (node.Picture().isEmpty()) return {};
  return context.pictures ? context.pictures->image(node.Picture()) : DecodePicture(node.Picture());
}

void PaintOutline(QPainter& painter, const diagram::FlowNode& node, const PaintContext& context) {
  QPen pen = ItemPen(node, context.palette);
  pen.setJoinStyle(Qt::MiterJoin);
  QPolygonF outline = ToPolygon(node.outline());
  if (node.DrawStyle() == diagram::kDrawInsideSolid)
    outline = InsetOutline(outline, ToQRectF(node.bounds()), pen.widthF());
  painter.setPen(pen);
  painter.setBrush(node.Transparent() ? QBrush(Qt::NoBrush)
                                      : QBrush(ToQColor(node.FillColor(), context.palette)));
  painter.drawPolygon(outline);
}

}  // namespace

void PaintNode(QPainter& painter, const diagram::FlowNode& node, const PaintContext& context) {
  PaintOutline(painter, node, context);
  QImage picture = PictureOf(node, context);
  QFont font = ToQFont(node.Font());
  NodeLayout layout = LayoutNode(node, picture.isNull() ? QSizeF() : QSizeF(picture.size()), font);
  if (!picture.isNull()) painter.drawImage(layout.pictureRect, picture);
  if (node.Text().empty()) return;
  painter.setFont(font);
  painter.setPen(ToQColor(node.ForeColor(), context.palette));
  painter.drawText(layout.textRect, layout.textFlags, QString::fromStdString(node.Text()));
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
