/*
 * Chooses the cursor for a diagram's pointer code, from its own icon for the custom code and from
 * a table of Qt shapes otherwise.
 */
#include "pointer_cursor.h"

#include <QPixmap>

#include "diagram/diagram_codes.h"
#include "picture_cache.h"

namespace diagram_view {

namespace {

struct PointerShape {
  int32_t code;
  Qt::CursorShape shape;
};
constexpr PointerShape kPointerShapes[] = {
    {diagram::kPointerDefault, Qt::ArrowCursor},
    {diagram::kPointerSizeDiagonalUp, Qt::SizeBDiagCursor},
    {diagram::kPointerSizeVertical, Qt::SizeVerCursor},
    {diagram::kPointerSizeDiagonalDown, Qt::SizeFDiagCursor},
    {diagram::kPointerSizeHorizontal, Qt::SizeHorCursor},
};

}  // namespace

QCursor PointerCursor(const diagram::FlowDiagram& diagram) {
  int32_t code = diagram.mousePointer();
  if (code == diagram::kPointerCustom) {
    QImage icon = DecodePicture(diagram.mouseIcon());
    // The icon is decoded at each call, without PictureCache. With no hot spot given, Qt takes the
    // pixmap's centre, so a 32 by 32 icon points with (16, 16).
    return icon.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(QPixmap::fromImage(icon));
  }
  for (const PointerShape& entry : kPointerShapes) {
    if (entry.code == code) return QCursor(entry.shape);
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace diagram_view
