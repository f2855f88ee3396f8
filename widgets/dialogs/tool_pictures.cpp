/*
 * Supplies toolbar icons, from the icon theme where possible and otherwise painted on a small
 * transparent pixmap. ToolPicture looks the id up in a fixed table whose entries pair a theme name
 * with a drawing function. The drawing functions all end in Drawn, which prepares the painter and
 * wraps the result. Painted icons keep the colours of the palette passed in, so a palette change
 * needs a fresh call.
 */
#include "tool_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

#include "qt/diagram/colour_map.h"

namespace VireoWidgets {

namespace {

constexpr int kSide = 16;

// Runs `pDraw` on a painter that already has antialiasing and a pen in the button text colour. The
// painter is ended before the icon takes the pixmap, so that the painting is complete and the
// pixmap released.
QIcon Drawn(const QPalette& pPalette, const std::function<void(QPainter&)>& pDraw) {
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(pPalette.color(QPalette::ButtonText), 1.2));
  pDraw(painter);
  painter.end();
  return QIcon(picture);
}

// A letter in the middle of the picture, drawn with the font changed by `pStyle`.
QIcon Letter(const QPalette& pPalette, const char* pLetter, const std::function<void(QFont&)>& pStyle) {
  return Drawn(pPalette, [&](QPainter& painter) {
    QFont font("Serif");
    font.setPixelSize(14);
    // The style must be applied before setFont, because the painter keeps its own copy of the
    // font.
    pStyle(font);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, pLetter);
  });
}

// Four lines of text set as the alignment puts them.
QIcon Lines(const QPalette& pPalette, Qt::Alignment pAlignment) {
  return Drawn(pPalette, [&](QPainter& painter) {
    const int lengths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
      const int length = lengths[i];
      // Right-aligned lines end at x 15, so lengths 14 and 9 start at 1 and 6. Centred ones start
      // at 1 and 3, as 7 / 2 is cut to 3. Left-aligned ones start at 1.
      const int left = pAlignment & Qt::AlignRight     ? 15 - length
                       : pAlignment & Qt::AlignHCenter ? (16 - length) / 2
                                                       : 1;
      painter.drawLine(QPointF(left, 2.5 + i * 3.5), QPointF(left + length, 2.5 + i * 3.5));
    }
  });
}

void Scissors(QPainter& painter) {
  painter.drawEllipse(QRectF(1.5, 10.5, 4, 4));
  painter.drawEllipse(QRectF(10.5, 10.5, 4, 4));
  painter.drawLine(QPointF(5, 11), QPointF(12, 1));
  painter.drawLine(QPointF(11, 11), QPointF(4, 1));
}

void Sheets(QPainter& painter) {
  painter.drawRect(QRectF(1.5, 1.5, 8, 10));
  // The white fill hides the part of the back sheet that lies under the front one, so it has to
  // come between the two outlines.
  painter.fillRect(QRectF(6, 5, 9, 10.5), Qt::white);
  painter.drawRect(QRectF(6.5, 4.5, 8, 10));
}

void Clipboard(QPainter& painter) {
  painter.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1.5, 1.5);
  // Filled with the pen's colour, so the clip follows the palette like the outline.
  painter.fillRect(QRectF(5.5, 1, 5, 3), painter.pen().color());
  painter.drawLine(QPointF(5, 8), QPointF(11, 8));
  painter.drawLine(QPointF(5, 11), QPointF(11, 11));
}

void Lens(QPainter& painter) {
  painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  // The thicker pen is a copy of the current one, which keeps its colour, and is set after the
  // circle so that the circle stays thin.
  QPen handle = painter.pen();
  handle.setWidthF(2.2);
  painter.setPen(handle);
  painter.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
}

// A tool's picture: the theme's name for it and the drawing used when the theme has none.
struct Picture {
  std::string_view id;
  const char* theme;
  std::function<QIcon(const QPalette&)> draw;
};

const std::vector<Picture>& Pictures() {
  // Built on the first call and kept. The id views point at string literals, so they stay valid.
  static const std::vector<Picture> pictures = {
      {"ID_Bold", "format-text-bold",
       [](const QPalette& p) { return Letter(p, "B", [](QFont& f) { f.setBold(true); }); }},
      {"ID_Italic", "format-text-italic",
       [](const QPalette& p) { return Letter(p, "I", [](QFont& f) { f.setItalic(true); }); }},
      {"ID_Underline", "format-text-underline",
       [](const QPalette& p) { return Letter(p, "U", [](QFont& f) { f.setUnderline(true); }); }},
      {"ID_Left", "format-justify-left", [](const QPalette& p) { return Lines(p, Qt::AlignLeft); }},
      {"ID_Center", "format-justify-center", [](const QPalette& p) { return Lines(p, Qt::AlignHCenter); }},
      {"ID_Right", "format-justify-right", [](const QPalette& p) { return Lines(p, Qt::AlignRight); }},
      {"ID_Cut", "edit-cut", [](const QPalette& p) { return Drawn(p, Scissors); }},
      {"ID_Copy", "edit-copy", [](const QPalette& p) { return Drawn(p, Sheets); }},
      {"ID_Paste", "edit-paste", [](const QPalette& p) { return Drawn(p, Clipboard); }},
      {"ID_Find", "edit-find", [](const QPalette& p) { return Drawn(p, Lens); }},
  };
  return pictures;
}

}  // namespace

QIcon ToolPicture(std::string_view pId, const QPalette& pPalette) {
  for (const Picture& picture : Pictures()) {
    if (picture.id != pId) continue;
    // fromTheme gives a null icon when the theme lacks the name, and the drawing then steps in. An
    // id outside the table ends the loop and yields an empty icon.
    const QIcon themed = QIcon::fromTheme(picture.theme);
    return themed.isNull() ? picture.draw(pPalette) : themed;
  }
  return {};
}

QIcon FontColourPicture(int32_t pColour, const QPalette& pPalette) {
  return Drawn(pPalette, [&](QPainter& painter) {
    QFont font("Serif");
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    // The letter's box covers y -1 to 10 and the bar y 12 to 15, so the box ends above the bar.
    painter.drawText(QRect(0, -1, kSide, 12), Qt::AlignCenter, "A");
    painter.fillRect(QRect(1, 12, 14, 4), diagram_view::ToQColor(pColour, pPalette));
  });
}

}  // namespace VireoWidgets
