#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "diagram/content_measure.h"
#include "diagram/flow_item.h"
#include "diagram/flow_node.h"

// Where a node's text and picture go inside its rectangle, in diagram units. Pure layout: the
// painter draws what it is given and the node is never changed.
namespace diagram_view {

// The space left between a node's edge and its text, and between a picture and the text beside it.
inline constexpr double kTextMargin = diagram::kNodeTextMargin;
inline constexpr double kPictureGap = 4;

struct NodeLayout {
  QRectF textRect;
  int textFlags = 0;   // Qt::AlignmentFlag values and Qt::TextWordWrap
  QRectF pictureRect;  // empty without a picture
};

// An item's font with its size in diagram units (one point is 96/72 units, the size it has at a
// zoom of 100 on a 96-dpi screen), so that text keeps its place against the shapes at any zoom
// and on any device.
QFont ToQFont(const diagram::ItemFont& font);

// The Qt alignment of a placement code (diagram_codes.h); centre-middle for an unknown code.
Qt::Alignment PlacementAlignment(int32_t placement);

// The flags a node's text is laid out with for a placement code: its alignment, wrapping words.
int NodeTextFlags(int32_t placement);

// The size `text` takes laid out in `font` with `flags` (textFlags) inside `room`.
QSizeF MeasureText(const QString& text, const QFont& font, int flags, const QRectF& room);

// `pictureSize` is the picture's size in diagram units, empty when the node shows none. A node
// whose AutoSize fits the picture to it shows the picture over its whole rectangle.
NodeLayout LayoutNode(const diagram::FlowNode& node, QSizeF pictureSize, const QFont& font);

}  // namespace diagram_view
