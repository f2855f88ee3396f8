/*
 * Works out where a node's picture and text go, and converts fonts and placement codes to their Qt
 * forms. LayoutNode starts with the text filling the node inside its margins, then places the
 * picture by the node's settings; only a picture set beside the text moves the text. The same text
 * flags serve for measuring and for the layout handed back, so that both wrap alike.
 */
#include "node_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "diagram/diagram_codes.h"
#include "view_transform.h"

namespace diagram_view {

namespace {

constexpr double kUnitsPerPoint = 96.0 / 72.0;

struct Placement {
  int32_t code;
  Qt::Alignment alignment;
};
constexpr Placement kPlacements[] = {
    {diagram::kPlaceLeftTop, Qt::AlignLeft | Qt::AlignTop},
    {diagram::kPlaceLeftMiddle, Qt::AlignLeft | Qt::AlignVCenter},
    {diagram::kPlaceLeftBottom, Qt::AlignLeft | Qt::AlignBottom},
    {diagram::kPlaceRightTop, Qt::AlignRight | Qt::AlignTop},
    {diagram::kPlaceRightMiddle, Qt::AlignRight | Qt::AlignVCenter},
    {diagram::kPlaceRightBottom, Qt::AlignRight | Qt::AlignBottom},
    {diagram::kPlaceCenterTop, Qt::AlignHCenter | Qt::AlignTop},
    {diagram::kPlaceCenterMiddle, Qt::AlignHCenter | Qt::AlignVCenter},
    {diagram::kPlaceCenterBottom, Qt::AlignHCenter | Qt::AlignBottom},
};

// A box of `size` put inside `area` as `alignment` says.
QRectF PlaceBox(const QRectF& area, QSizeF size, Qt::Alignment alignment) {
  // Left and top are the starting values, so those flags need no test. A box 20 wide in an area
  // from 0 to 100 starts at 40 when centred and at 80 when right-aligned; one larger than the area
  // sticks out of it.
  double x = area.left(), y = area.top();
  if (alignment & Qt::AlignHCenter) x = area.center().x() - size.width() / 2;
  if (alignment & Qt::AlignRight) x = area.right() - size.width();
  if (alignment & Qt::AlignVCenter) y = area.center().y() - size.height() / 2;
  if (alignment & Qt::AlignBottom) y = area.bottom() - size.height();
  return {QPointF(x, y), size};
}

// The picture beside the text: the two side by side, placed together as the text's alignment
// says, the picture first.
void PlaceBesideText(NodeLayout& layout, const QRectF& inner, QSizeF picture, const QString& text,
                     const QFont& font) {
  // The flags also carry the word wrap, which the mask takes off.
  Qt::Alignment alignment =
      Qt::Alignment(layout.textFlags) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
  // With 100 units inside, a picture 30 wide and the gap of 4, the text gets 66. In a narrow node
  // the room stops at 0 rather than turning negative.
  double textRoom = std::max(0.0, inner.width() - picture.width() - kPictureGap);
  QSizeF textSize;
  if (!text.isEmpty()) {
    textSize = MeasureText(text, font, layout.textFlags, QRectF(0, 0, textRoom, inner.height()));
    // A single word wider than the room cannot wrap and would measure wider, pushing the group out
    // of place.
    textSize.setWidth(std::min(textSize.width(), textRoom));
  }
  double gap = text.isEmpty() ? 0 : kPictureGap;
  QSizeF group(picture.width() + gap + textSize.width(), std::max(picture.height(), textSize.height()));
  QRectF box = PlaceBox(inner, group, alignment);
  // The picture gets the group's left column at full height and is centred in it, so it lines up
  // with the middle of a taller text.
  layout.pictureRect = PlaceBox(QRectF(box.topLeft(), QSizeF(picture.width(), box.height())), picture,
                                Qt::AlignLeft | Qt::AlignVCenter);
  layout.textRect = QRectF(box.left() + picture.width() + gap, box.top(), textSize.width(), box.height());
}

}  // namespace

QFont ToQFont(const diagram::ItemFont& font) {
  QFont out(QString::fromStdString(font.Name()));
  // A drawn size of 9 gives 12 pixels. Qt takes only whole pixel sizes above 0, so tiny sizes are
  // raised to 1.
  out.setPixelSize(std::max(1, static_cast<int>(std::lround(font.DrawnSize() * kUnitsPerPoint))));
  out.setBold(font.Bold());
  out.setItalic(font.Italic());
  out.setUnderline(font.Underline());
  return out;
}

int NodeTextFlags(int32_t placement) { return int(PlacementAlignment(placement)) | Qt::TextWordWrap; }

QSizeF MeasureText(const QString& text, const QFont& font, int flags, const QRectF& room) {
  return QFontMetricsF(font).boundingRect(room, flags, text).size();
}

Qt::Alignment PlacementAlignment(int32_t placement) {
  for (const Placement& p : kPlacements) {
    if (p.code == placement) return p.alignment;
  }
  return Qt::AlignCenter;
}

NodeLayout LayoutNode(const diagram::FlowNode& node, QSizeF pictureSize, const QFont& font) {
  QRectF bounds = ToQRectF(node.bounds());
  QRectF inner = bounds.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
  NodeLayout layout;
  layout.textFlags = NodeTextFlags(node.Alignment());
  layout.textRect = inner;
  if (pictureSize.isEmpty()) return layout;
  // This is tested before PicturePosition, which therefore has no effect on such a node.
  if (node.AutoSize() == diagram::kAutoSizePictureToNode) {
    layout.pictureRect = bounds;
    return layout;
  }
  switch (node.PicturePosition()) {
    case diagram::kPictureStretch:
      layout.pictureRect = bounds;
      break;
    case diagram::kPictureRelativeToText:
      PlaceBesideText(layout, inner, pictureSize, QString::fromStdString(node.Text()), font);
      break;
    default:
      // Placed against the full bounds, not the inner rectangle, so the picture may touch the
      // node's edge; the text keeps its own place and may lie over it.
      layout.pictureRect = PlaceBox(bounds, pictureSize, PlacementAlignment(node.PicturePosition()));
  }
  return layout;
}

}  // namespace diagram_view
