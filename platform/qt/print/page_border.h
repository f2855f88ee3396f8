#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <cstdint>

// The page border around the printed diagram, by the style numbers the page set-up dialog lists
// and the settings file keeps:
//   0 none, 1 solid line, 2 dashed line, 3 dotted line, 4 dash-dot line, 5 dash-dot-dot line,
//   6 thick line, 7 double line, 8 thin line with a shadow to the right and below.
// Any other number draws no border. Sizes are in points.
namespace print {

inline constexpr int32_t kLastBorderStyle = 8;

void DrawPageBorder(QPainter& painter, const QRectF& frame, int32_t style, const QColor& colour);

}  // namespace print
