/*
 * Paints a link as a polyline along its path, a filled triangle at the path's last point and a
 * label on a filled box at its middle. LinkExtent works out the room these take without painting,
 * from the same arrow and label constants, so a change to what PaintLink draws needs a matching
 * change there. The selection marks are painted by a separate call and are not part of that
 * extent.
 */
#include "link_painter.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>

#include "colour_map.h"
#include "diagram/flow_diagram.h"
#include "diagram/hit_test.h"
#include "node_layout.h"
#include "paint_tools.h"

namespace diagram_view {

namespace {

constexpr double kArrowLength = 10;
constexpr double kArrowHalfWidth = 4;
constexpr double kLabelPadding = 1;

QSizeF LabelSize(const QString& text, const QFont& font) {
  return QFontMetricsF(font).boundingRect(text).size() + QSizeF(2 * kLabelPadding, 2 * kLabelPadding);
}

void PaintLabel(QPainter& painter, const diagram::FlowLink& link, const QPolygonF& path,
                const PaintContext& context) {
  QString text = QString::fromStdString(link.Text());
  QFont font = ToQFont(link.Font());
  QRectF box = QFontMetricsF(font).boundingRect(text);
  box.moveCenter(PathMiddle(path));
  painter.setPen(Qt::NoPen);
  // The box in the diagram's back colour covers the line behind the text, so it is drawn after the
  // line and before the text.
  painter.setBrush(ToQColor(link.diagram().BackColor(), context.palette));
  painter.drawRect(box.adjusted(-kLabelPadding, -kLabelPadding, kLabelPadding, kLabelPadding));
  painter.setFont(font);
  painter.setPen(ToQColor(link.ForeColor(), context.palette));
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

// For a path from (0, 0) to (100, 0) and a width of 3, `grow` is 2: the head is 14 long and 6 to
// each side, with its tip at (100, 0) and its base corners at x = 86.
QPolygonF ArrowHead(const QPolygonF& path, double width) {
  if (path.size() < 2) return {};
  QPointF tip = path.back();
  // The last points may coincide and give no direction, so the nearest earlier point that differs
  // from the tip is taken.
  auto from = std::find_if(path.rbegin() + 1, path.rend(), [&](const QPointF& p) { return p != tip; });
  if (from == path.rend()) return {};
  QLineF back(tip, *from);
  double grow = std::max(0.0, width - 1);
  QLineF axis = back.unitVector();
  axis.setLength(kArrowLength + 2 * grow);
  QLineF side = axis.normalVector().unitVector();
  side.setLength(kArrowHalfWidth + grow);
  QPointF base = axis.p2(), offset = side.p2() - side.p1();
  return QPolygonF({tip, base + offset, base - offset});
}

QPointF PathMiddle(const QPolygonF& path) {
  if (path.isEmpty()) return {};
  double total = 0;
  for (qsizetype i = 1; i < path.size(); ++i) total += QLineF(path[i - 1], path[i]).length();
  double left = total / 2;
  for (qsizetype i = 1; i < path.size(); ++i) {
    QLineF segment(path[i - 1], path[i]);
    // For (0, 0), (30, 0), (30, 70) the half length is 50: the first segment uses up 30 and the
    // point lies 20 along the second, at (30, 20). The test for a length above zero keeps a path
    // of coinciding points from dividing by zero; it ends at the last point.
    if (segment.length() >= left && segment.length() > 0) return segment.pointAt(left / segment.length());
    left -= segment.length();
  }
  return path.back();
}

void PaintLink(QPainter& painter, const diagram::FlowLink& link, const PaintContext& context) {
  PaintLink(painter, link, ToPolygon(link.path()), context);
}

void PaintLink(QPainter& painter, const diagram::FlowLink& link, const QPolygonF& path,
               const PaintContext& context) {
  if (path.size() < 2) return;
  const QPen& pen = context.tools.itemPen(link, Qt::FlatCap, Qt::RoundJoin);
  painter.setPen(pen);
  // A polyline takes no brush: the one set stays.
  painter.drawPolyline(path);
  // Without a pen neither line nor arrow head shows, but the label is still painted.
  if (pen.style() != Qt::NoPen) {
    const QColor colour = pen.color();
    const double width = pen.widthF();
    painter.setPen(context.tools.thinPen(colour));
    painter.setBrush(context.tools.brush(colour));
    painter.drawPolygon(ArrowHead(path, width));
  }
  if (!link.Text().empty()) PaintLabel(painter, link, path, context);
}

diagram::Rect LinkExtent(const diagram::FlowLink& link) {
  std::vector<diagram::Point> curve = diagram::LinkCurve(link.ExtraPoints().all(), link.LinkStyle());
  if (curve.empty()) return {};
  QRectF around = ToPolygon(curve).boundingRect();
  // The arrow head reaches back along the line and out to its sides from the tip.
  double grow = std::max(0.0, std::max(0, link.DrawWidth()) - 1.0);
  // For a DrawWidth of 3 this is 10 + 4 + 6 + 3 + 1 = 24. The head's length grows by 2 * grow and
  // its half width by grow, hence the factor 3.
  double reach = kArrowLength + kArrowHalfWidth + 3 * grow + std::max(0, link.DrawWidth()) + 1;
  QSizeF label =
      link.Text().empty() ? QSizeF() : LabelSize(QString::fromStdString(link.Text()), ToQFont(link.Font()));
  // The label is centred on the path, so half its size reaches out to either side. Label and head
  // are both measured from the line, so the larger of the two is enough.
  double dx = std::max(reach, label.width() / 2 + 1), dy = std::max(reach, label.height() / 2 + 1);
  around.adjust(-dx, -dy, dx, dy);
  return {around.left(), around.top(), around.width(), around.height()};
}

void PaintLinkMarks(QPainter& painter, const diagram::FlowLink& link, bool trace, bool handles,
                    const PaintContext& context) {
  if (trace) {
    painter.setPen(SelectionPen(context.palette));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(ToPolygon(link.path()));
  }
  if (!handles) return;
  std::span<const diagram::Point> points = link.ExtraPoints().all();
  const diagram::FlowDiagram& diagram = link.diagram();
  std::vector<diagram::Point> path = link.path();
  if (path.empty()) return;
  // The first and last of these points are left out, as the ends are marked from the path below.
  // Written as i + 1 < size, the test also holds for an empty list, where size - 1 would wrap
  // around.
  for (size_t i = 1; i + 1 < points.size(); ++i)
    PaintHandle(painter, diagram::HandleRect(diagram, points[i]), true);
  for (diagram::Point end : {path.front(), path.back()})
    PaintHandle(painter, diagram::HandleRect(diagram, end), false);
}

}  // namespace diagram_view
