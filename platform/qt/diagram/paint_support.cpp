/*
 * Turns an item's stored drawing attributes into Qt pens, point lists into polygons, and paints
 * the square handles. ItemPen maps the style code through a table and leaves line ends and corners
 * at Qt's defaults, which PaintTools::itemPen then replaces.
 */
#include "paint_support.h"

#include <algorithm>

#include "colour_map.h"
#include "diagram/diagram_codes.h"
#include "view_transform.h"

namespace diagram_view {

namespace {

struct DrawStylePen {
  int32_t code;
  Qt::PenStyle style;
};
// Two codes share Qt::SolidLine, so a pen's style can't be turned back into its code.
constexpr DrawStylePen kDrawStylePens[] = {
    {diagram::kDrawSolid, Qt::SolidLine},
    {diagram::kDrawDash, Qt::DashLine},
    {diagram::kDrawDot, Qt::DotLine},
    {diagram::kDrawDashDot, Qt::DashDotLine},
    {diagram::kDrawDashDotDot, Qt::DashDotDotLine},
    {diagram::kDrawNone, Qt::NoPen},
    {diagram::kDrawInsideSolid, Qt::SolidLine},
};

Qt::PenStyle PenStyleOf(int32_t drawStyle) {
  for (const DrawStylePen& entry : kDrawStylePens) {
    if (entry.code == drawStyle) return entry.style;
  }
  return Qt::SolidLine;
}

}  // namespace

QPen ItemPen(const diagram::FlowItem& item, const QPalette& palette) {
  QPen pen(ToQColor(item.DrawColor(), palette));
  pen.setStyle(PenStyleOf(item.DrawStyle()));
  // A negative width counts as 0, since Qt refuses negative pen widths: -3 gives 0, 2 stays 2.
  pen.setWidthF(std::max(0, item.DrawWidth()));
  return pen;
}

QPen SelectionPen(const QPalette& palette) {
  // Naming the Active group keeps the colour when the window loses focus.
  QPen pen(palette.color(QPalette::Active, QPalette::Highlight), 0, Qt::DashLine);
  pen.setCosmetic(true);
  return pen;
}

QPolygonF ToPolygon(std::span<const diagram::Point> points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (diagram::Point p : points) polygon << ToQPointF(p);
  return polygon;
}

void PaintHandle(QPainter& painter, const diagram::Rect& square, bool filled) {
  // Border and fill swap colours, so the outline always contrasts with the inside.
  QPen border(filled ? kHandleBorder : kHandleFill, 0);
  border.setCosmetic(true);
  painter.setPen(border);
  painter.setBrush(filled ? kHandleFill : kHandleBorder);
  painter.drawRect(ToQRectF(square));
}

}  // namespace diagram_view
