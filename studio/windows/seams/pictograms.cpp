#include "pictograms.h"

#include <QPainter>
#include <QPixmap>

namespace VireoStudio {

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kPictureSize, kPictureSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 40, 40), 1));
  draw(painter);
  return QIcon(pixmap);
}

void Person(QPainter& p) {
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(QRectF(3, 1.5, 6, 6));
  p.setBrush(QColor(90, 130, 200));
  p.drawRoundedRect(QRectF(0.5, 8.5, 11, 6), 3, 3);
}

QIcon Letter(const QString& letter, QColor tile, QFont::Weight weight, bool italic, bool underline) {
  return Drawn([=](QPainter& p) {
    if (tile.isValid()) {
      p.setBrush(tile);
      p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    }
    QFont font;
    font.setPixelSize(12);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(tile.isValid() ? Qt::white : QColor(20, 20, 20));
    p.drawText(QRectF(0, 0, kPictureSize, kPictureSize), Qt::AlignCenter, letter);
  });
}

void ImageList::AddStandard(const QStyle& style,
                            std::initializer_list<std::pair<const char*, QStyle::StandardPixmap>> pictures) {
  for (const auto& [key, picture] : pictures) icons_[key] = style.standardIcon(picture);
}

QIcon ImageList::Icon(const std::string& key) const {
  const auto at = icons_.find(key);
  return at == icons_.end() ? QIcon() : at->second;
}

}  // namespace VireoStudio
