/*
 * Paints a gear with vector calls, renders it at kPictureSize and hands the PNG bytes to the
 * diagram's picture type.
 */
#include "process_image.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <numbers>
#include <vector>

#include "pictograms.h"

namespace VireoStudio {

diagram::Picture ProcessImage() {
  const QIcon icon = Drawn([](QPainter& p) {
    p.setBrush(QColor(120, 130, 150));
    QPolygonF gear;
    // Sixteen points 22.5 degrees apart alternate between radius 7.5 and 5.5 around (8, 8), giving
    // eight teeth: i = 0 lands on (15.5, 8).
    for (int i = 0; i < 16; ++i) {
      const double angle = i * std::numbers::pi / 8;
      const double radius = i % 2 == 0 ? 7.5 : 5.5;
      gear << QPointF(8 + radius * std::cos(angle), 8 + radius * std::sin(angle));
    }
    p.drawPolygon(gear);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
  });
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  icon.pixmap(kPictureSize, kPictureSize).save(&buffer, "PNG");
  return diagram::Picture::FromBytes(std::vector<uint8_t>(png.begin(), png.end()));
}

}  // namespace VireoStudio
