#include "page_border.h"

#include <QPen>

namespace print {
namespace {

constexpr double kThin = 0.75;
constexpr double kThick = 2.25;
constexpr double kDoubleGap = 2.0;
constexpr double kShadow = 3.0;

QPen BorderPen(const QColor& colour, double width, Qt::PenStyle style) {
  QPen pen(colour, width, style);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

void DrawShadowed(QPainter& painter, const QRectF& frame, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRect(QRectF(frame.right(), frame.top() + kShadow, kShadow, frame.height()));
  painter.drawRect(QRectF(frame.left() + kShadow, frame.bottom(), frame.width() - kShadow, kShadow));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(BorderPen(colour, kThin, Qt::SolidLine));
  painter.drawRect(frame);
}

}  // namespace

void DrawPageBorder(QPainter& painter, const QRectF& frame, int32_t style, const QColor& colour) {
  if (style < 1 || style > kLastBorderStyle || frame.isEmpty()) return;
  constexpr int32_t kDouble = 7;
  constexpr int32_t kShadowed = 8;
  // The pen of each style; the double and shadowed frames draw with the thin one.
  static constexpr struct {
    double width;
    Qt::PenStyle line;
  } kPens[] = {{kThin, Qt::SolidLine},   {kThin, Qt::DashLine},       {kThin, Qt::DotLine},
               {kThin, Qt::DashDotLine}, {kThin, Qt::DashDotDotLine}, {kThick, Qt::SolidLine},
               {kThin, Qt::SolidLine},   {kThin, Qt::SolidLine}};
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(BorderPen(colour, kPens[style - 1].width, kPens[style - 1].line));
  if (style == kDouble) painter.drawRect(frame.adjusted(kDoubleGap, kDoubleGap, -kDoubleGap, -kDoubleGap));
  if (style == kShadowed)
    DrawShadowed(painter, frame, colour);
  else
    painter.drawRect(frame);
  painter.restore();
}

}  // namespace print
