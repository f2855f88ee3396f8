#pragma once

#include <QPainter>
#include <QPolygonF>

#include "diagram/flow_link.h"
#include "paint_support.h"

// The painter routines of a link: its line along the path the hit tests use, the arrow head at
// its destination and its text at the middle of the path; apart from these the marks of its
// selection. They draw in diagram units and read the link only.
namespace diagram_view {

void PaintLink(QPainter& painter, const diagram::FlowLink& link, const PaintContext& context);
// The same along `path`, the link's path as link.path() gives it.
void PaintLink(QPainter& painter, const diagram::FlowLink& link, const QPolygonF& path,
               const PaintContext& context);
// The rectangle, in diagram units, that holds everything PaintLink draws, but for the
// antialiasing of its edges (a device pixel or so, which the caller adds). The line runs along
// the link's curve, its arrow head and its label sit on it.
diagram::Rect LinkExtent(const diagram::FlowLink& link);
// A selected link's line traced over (`trace`) and the squares of its points (`handles`): the
// bend points, which drag, filled; the two ends, which follow the nodes, hollow.
void PaintLinkMarks(QPainter& painter, const diagram::FlowLink& link, bool trace, bool handles,
                    const PaintContext& context);

// The arrow head of a line that ends at the last point of `path`, for a pen of `width`; empty
// when the path has no length.
QPolygonF ArrowHead(const QPolygonF& path, double width);
// The point half way along the path.
QPointF PathMiddle(const QPolygonF& path);

}  // namespace diagram_view
