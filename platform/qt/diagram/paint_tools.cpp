/*
 * Keeps the last pen or brush of each kind and rebuilds it only when a request differs, so a
 * returned reference changes with the next differing call.
 */
#include "paint_tools.h"

#include "paint_support.h"

namespace diagram_view {

const QPen& PaintTools::itemPen(const diagram::FlowItem& item, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
  const ItemPenKey key{item.DrawColor(), item.DrawStyle(), item.DrawWidth(), cap, join};
  if (itemPenKey_ != key) {
    itemPen_ = ItemPen(item, palette_);
    itemPen_.setCapStyle(cap);
    itemPen_.setJoinStyle(join);
    itemPenKey_ = key;
  }
  return itemPen_;
}

const QPen& PaintTools::thinPen(const QColor& colour) {
  // NoPen marks that nothing was made yet: the first call therefore builds a pen even for a colour
  // equal to the initial one.
  if (thinPen_.style() == Qt::NoPen || thinPen_.color() != colour) {
    thinPen_ = QPen(colour, 0);
    thinPen_.setCosmetic(true);
  }
  return thinPen_;
}

const QBrush& PaintTools::brush(const QColor& colour) {
  if (brush_.style() != Qt::SolidPattern || brush_.color() != colour) brush_ = QBrush(colour);
  return brush_;
}

}  // namespace diagram_view
