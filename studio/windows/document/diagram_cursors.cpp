#include "diagram_cursors.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <vector>

namespace VireoStudio {

namespace {

// The side of a cursor image in pixels; its point is the middle.
constexpr int kCursorSize = 32;
constexpr double kMiddle = kCursorSize / 2.0;

// Strokes `path` dark over a light rim, so that the pointer shows on any background.
void Outlined(QPainter& p, const QPainterPath& path) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(20, 20, 20), 1, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(path);
}

// A cross through the middle, with a gap at the point itself.
QPainterPath Cross() {
  QPainterPath cross;
  for (const double sign : {-1.0, 1.0}) {
    cross.moveTo(kMiddle + sign * 2.5, kMiddle + 0.5);
    cross.lineTo(kMiddle + sign * 9.5, kMiddle + 0.5);
    cross.moveTo(kMiddle + 0.5, kMiddle + sign * 2.5);
    cross.lineTo(kMiddle + 0.5, kMiddle + sign * 9.5);
  }
  return cross;
}

diagram::Picture Drawn(const std::function<void(QPainter&)>& draw) {
  QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Outlined(painter, Cross());
    draw(painter);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return diagram::Picture::FromBytes(std::vector<uint8_t>(png.begin(), png.end()));
}

diagram::Picture EntityCursor() {
  return Drawn([](QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(255, 236, 179));
    p.drawRoundedRect(QRectF(19.5, 21.5, 11, 8), 2, 2);
  });
}

diagram::Picture LinkCursor() {
  return Drawn([](QPainter& p) {
    QPainterPath link;
    link.moveTo(19.5, 28.5);
    link.lineTo(29.5, 18.5);
    link.moveTo(24.5, 18.5);
    link.lineTo(29.5, 18.5);
    link.lineTo(29.5, 23.5);
    Outlined(p, link);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(200, 230, 201));
    p.drawEllipse(QRectF(17, 26, 5, 5));
  });
}

// A small menu list beside the cross: the shape clicked goes into a profile's menu.
diagram::Picture CatchCursor() {
  return Drawn([](QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(227, 242, 253));
    p.drawRect(QRectF(19.5, 19.5, 11, 11));
    for (const double y : {22.5, 25.5, 28.5}) p.drawLine(QPointF(21.5, y), QPointF(28.5, y));
  });
}

}  // namespace

DiagramCursors::DiagramCursors() {
  pictures_["ENTITY"] = EntityCursor();
  pictures_["LINK"] = LinkCursor();
  pictures_["CATCH"] = CatchCursor();
}

diagram::Picture DiagramCursors::Picture(const std::string& pKey) const {
  auto found = pictures_.find(pKey);
  return found == pictures_.end() ? diagram::Picture() : found->second;
}

}  // namespace VireoStudio
