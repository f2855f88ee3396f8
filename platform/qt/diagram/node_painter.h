#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <vector>

#include "diagram/flow_node.h"
#include "node_layout.h"
#include "paint_support.h"
#include "text_block.h"

// The painter routines of a node: its shape, picture and text, and apart from these the marks
// of its selection. They draw in diagram units and read the node only.
namespace diagram_view {

// What a node shows, made ready to paint: its decoded picture, its font and text, where the two
// go, the text's lines, and its outline and inner lines as they are drawn. It holds while the
// node's geometry and appearance stay as they were.
struct NodeLook {
  QImage picture;
  QFont font;
  QString text;
  NodeLayout layout;
  QPolygonF outline;
  std::vector<QPolygonF> marks;
  TextBlock lines;
};
NodeLook LookOf(const diagram::FlowNode& node, PictureCache* pictures);

void PaintNode(QPainter& painter, const diagram::FlowNode& node, const PaintContext& context);
void PaintNode(QPainter& painter, const diagram::FlowNode& node, const NodeLook& look,
               const PaintContext& context);
// The rectangle, in diagram units, that holds everything PaintNode draws with `look`, but for
// the antialiasing of its edges (a device pixel or so, which the caller adds).
diagram::Rect NodeExtent(const diagram::FlowNode& node, const NodeLook& look);
// The sculpted edge of the shapes that have one (the rectangles with a bumped, etched, raised or
// sunken edge), just inside a pen of `penWidth` around `bounds`; nothing for other shapes.
void PaintSculptedEdge(QPainter& painter, int32_t shape, const QRectF& bounds, double penWidth,
                       const QPalette& palette);
// A selected node's frame (`frame`) and, when it is sizeable, its eight sizing spots (`handles`).
void PaintNodeMarks(QPainter& painter, const diagram::FlowNode& node, bool frame, bool handles,
                    const PaintContext& context);

}  // namespace diagram_view
