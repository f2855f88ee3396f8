#pragma once

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QPen>
#include <optional>

#include "diagram/flow_item.h"

// The pens and brushes one render sets on its painter. Each is made once and handed out again
// for the next items that ask for the same, most of a net's items drawing alike: a painter takes
// a brush it already holds without any work and a pen equal to its own with a comparison, while
// a pen or brush made anew costs an allocation at every item, and a brush the paint engine's
// set-up again.
namespace diagram_view {

class PaintTools {
 public:
  explicit PaintTools(const QPalette& palette) : palette_(palette) {}
  PaintTools(const PaintTools&) = delete;
  PaintTools& operator=(const PaintTools&) = delete;

  // The item's pen (ItemPen) with the given ends and corners.
  const QPen& itemPen(const diagram::FlowItem& item, Qt::PenCapStyle cap, Qt::PenJoinStyle join);
  // The cosmetic solid pen of `colour` one device pixel wide.
  const QPen& thinPen(const QColor& colour);
  // The solid brush of `colour`.
  const QBrush& brush(const QColor& colour);

 private:
  struct ItemPenKey {
    int32_t colour, style, width;
    Qt::PenCapStyle cap;
    Qt::PenJoinStyle join;
    bool operator==(const ItemPenKey&) const = default;
  };

  const QPalette& palette_;
  std::optional<ItemPenKey> itemPenKey_;
  QPen itemPen_;
  QPen thinPen_{Qt::NoPen};
  QBrush brush_;
};

}  // namespace diagram_view
