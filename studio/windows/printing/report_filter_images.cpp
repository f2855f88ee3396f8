/*
 * Builds the window's whole picture set once, in the constructor. Row and tool icons go into one
 * map under string keys, drawn from the tree's images, pictograms, coloured letters and the
 * style's standard icons. The hand is kept apart, painted here and turned into a diagram picture
 * through PNG bytes.
 */
#include "report_filter_images.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <vector>

#include "tree_node_images.h"

namespace VireoStudio {

namespace {

constexpr int kHandSize = 32;

// A hand pointing down onto the shape below it.
QPixmap HandPixmap() {
  QPixmap pixmap(kHandSize, kHandSize);
  // A new pixmap's content is undefined, so it is cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(8, 2, 16, 14), 4, 4);
  hand.addRoundedRect(QRectF(13, 14, 6, 16), 3, 3);
  p.setPen(QPen(QColor(90, 60, 30), 1.5));
  p.setBrush(QColor(255, 220, 180));
  // The palm ends at y 2 + 14 = 16 and the finger starts at y 14; merging the overlap leaves one
  // outline with no line across the joint.
  p.drawPath(hand.simplified());
  return pixmap;
}

diagram::Picture PictureOf(const QPixmap& pixmap) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file suffix to tell it by; PNG keeps the
  // transparent background.
  pixmap.save(&buffer, "PNG");
  return diagram::Picture::FromBytes(std::vector<uint8_t>(png.begin(), png.end()));
}

}  // namespace

ReportFilterImages::ReportFilterImages(const QStyle& style) {
  const TreeNodeImages shapes;
  for (const char* kind : {"Activity", "Initial_Activity", "External_Process"})
    icons_[kind] = shapes.Icon(kind);
  // The key differs from the tree's: looked up as "AppNet", stored as "Net".
  icons_["Net"] = shapes.Icon("AppNet");
  icons_["Profile"] = Drawn(Person);
  icons_["Subprocess"] = Letter("S", QColor(70, 140, 120));
  icons_["State"] = Letter("E", QColor(200, 120, 40));
  AddStandard(style, {{"ID_Close", QStyle::SP_DialogCloseButton},
                      {"ID_Ok", QStyle::SP_DialogApplyButton},
                      {"ID_Cancel", QStyle::SP_DialogCancelButton},
                      {"ID_New", QStyle::SP_FileIcon},
                      {"ID_Edit", QStyle::SP_FileDialogDetailedView},
                      {"ID_Delete", QStyle::SP_TrashIcon}});
  icons_["ID_ZoomIn"] = Letter("+", QColor(60, 110, 190));
  icons_["ID_ZoomOut"] = Letter("-", QColor(60, 110, 190));
  hand_ = PictureOf(HandPixmap());
}

}  // namespace VireoStudio
