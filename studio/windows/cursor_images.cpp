/*
 * Draws the link pointer in code and serves it as a PNG picture. The constructor stores the icon
 * under its KeyOf name; Picture finds it by the same key, encodes it on the first request and
 * keeps the result in pictures_ for later calls.
 */
#include "cursor_images.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPixmap>
#include <vector>

namespace VireoStudio {

namespace {

constexpr int kCursorSize = 32;
constexpr double kMiddle = kCursorSize / 2.0;

// A cross whose middle is the hot spot, and beside it two small shapes joined by an arrow.
QIcon LinkCursor() {
  QPixmap pixmap(kCursorSize, kCursorSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The wide white pass comes first and the thin black one on top, which leaves a white edge that
  // keeps the cross visible on dark ground. Its arms run from 9 to 23 around the middle at 16.
  for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3.0}, std::pair{QColor(Qt::black), 1.0}}) {
    p.setPen(QPen(colour, width));
    p.drawLine(QPointF(kMiddle, kMiddle - 7), QPointF(kMiddle, kMiddle + 7));
    p.drawLine(QPointF(kMiddle - 7, kMiddle), QPointF(kMiddle + 7, kMiddle));
  }
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(255, 255, 220));
  p.drawRect(QRectF(18.5, 19.5, 5, 5));
  p.drawRect(QRectF(26.5, 25.5, 5, 5));
  p.drawLine(QPointF(23.5, 22), QPointF(26.5, 28));
  return QIcon(pixmap);
}

diagram::Picture AsPng(const QIcon& pIcon) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  pIcon.pixmap(kCursorSize, kCursorSize).save(&buffer, "PNG");
  return diagram::Picture::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace

CursorImages::CursorImages() { icons_[KeyOf(DiagramPointer::Link)] = LinkCursor(); }

const char* CursorImages::KeyOf(DiagramPointer pKind) {
  switch (pKind) {
    case DiagramPointer::Link:
      return "LINK";
  }
  return "";
}

diagram::Picture CursorImages::Picture(DiagramPointer pKind) const {
  const std::string key = KeyOf(pKind);
  auto at = pictures_.find(key);
  if (at == pictures_.end()) at = pictures_.emplace(key, AsPng(Icon(key))).first;
  return at->second;
}

}  // namespace VireoStudio
