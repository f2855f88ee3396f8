#pragma once

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPolygonF>
#include <span>

#include "diagram/flow_item.h"
#include "diagram/geometry.h"

// What the node and link painters share: the pen of an item's DrawStyle, the handles, and the
// context a render hands them.
namespace diagram_view {

class PaintTools;
class PictureCache;

struct PaintContext {
  const QPalette& palette;
  PictureCache* pictures;  // null: pictures are decoded on the spot
  PaintTools& tools;       // the pens and brushes of the render, made for `palette`
};

// The marks of the selection and the handles keep their size on the screen: they are drawn
// with cosmetic pens, and a handle's square is the one the hit tests use.
inline constexpr QColor kHandleFill{0, 0, 0};
inline constexpr QColor kHandleBorder{255, 255, 255};

// The pen of an item's outline or line: DrawColor, DrawWidth in diagram units (0 gives the
// thinnest line the device draws) and the dash pattern of DrawStyle (kDrawNone gives no pen,
// an unknown style a solid one).
QPen ItemPen(const diagram::FlowItem& item, const QPalette& palette);
// The colour that marks selected items.
QPen SelectionPen(const QPalette& palette);

QPolygonF ToPolygon(std::span<const diagram::Point> points);
// A handle's square, filled for a handle that drags and hollow for one that only shows.
void PaintHandle(QPainter& painter, const diagram::Rect& square, bool filled);

}  // namespace diagram_view
