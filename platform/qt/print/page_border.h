#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <cstdint>

// The page border around the printed diagram, by style number:
//   0 none, 1 single thin line, 2 thick line, 3 double line, 4 dashed, 5 dotted, 6 dash-dot,
//   7 thin line with rounded corners, 8 thin line with a shadow to the right and below.
// Any other number draws no border. Sizes are in points.
namespace print {

inline constexpr int32_t kLastBorderStyle = 8;

void DrawPageBorder(QPainter& painter, const QRectF& frame, int32_t style, const QColor& colour);

}  // namespace print
