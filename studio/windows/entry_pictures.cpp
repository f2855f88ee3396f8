#include "entry_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "format_tools.h"
#include "pictograms.h"

namespace VireoStudio {

namespace {

const QColor kInk(40, 40, 40);

// The point of a place code in the picture's box: the column by code / 3 (left, right, centre),
// the row by code % 3 (top, middle, bottom).
QPointF Place(int32_t code, double width, double height) {
  const double columns[] = {3, 13 - width, 8 - width / 2};
  const double rows[] = {3, 8 - height / 2, 13 - height};
  return {columns[code / 3 % 3], rows[code % 3]};
}

// Three short lines of text at the place in a box.
QIcon TextPlace(int32_t code) {
  return Drawn([code](QPainter& p) {
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    const QPointF at = Place(code, 6, 5);
    for (double dy : {0.5, 2.5, 4.5}) p.drawLine(at + QPointF(0, dy), at + QPointF(6, dy));
  });
}

// A picture at the place in a box; 9 puts it beside the text.
QIcon PicturePlace(int32_t code) {
  return Drawn([code](QPainter& p) {
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(QColor(120, 170, 230));
    if (code < 9) {
      p.drawRect(QRectF(Place(code, 5, 5), QSizeF(5, 5)));
      return;
    }
    p.drawRect(QRectF(3.5, 5.5, 4, 4));
    p.drawLine(QPointF(9, 6), QPointF(12.5, 6));
    p.drawLine(QPointF(9, 9), QPointF(12.5, 9));
  });
}

QIcon Width(int32_t width) {
  return Drawn([width](QPainter& p) { p.fillRect(QRectF(1.5, 8 - width / 2.0, 13, width), kInk); });
}

Qt::PenStyle PenStyle(int32_t style) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                        Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
  return style >= 0 && style < 6 ? styles[style] : Qt::SolidLine;
}

// A box drawn in the border style; the transparent border shows as a faint dotted one.
QIcon BorderStyle(int32_t style) {
  return Drawn([style](QPainter& p) {
    p.setPen(style == 5 ? QPen(QColor(190, 190, 190), 1, Qt::DotLine) : QPen(kInk, 1, PenStyle(style)));
    p.drawRect(QRectF(2.5, 3.5, 11, 9));
  });
}

// Straight segments (0) or a curve (1).
QIcon LineStyle(int32_t style) {
  return Drawn([style](QPainter& p) {
    QPainterPath line(QPointF(1.5, 13));
    if (style == 1) {
      line.cubicTo(QPointF(4, 1), QPointF(12, 15), QPointF(14.5, 3));
    } else {
      line.lineTo(QPointF(6, 4));
      line.lineTo(QPointF(10, 12));
      line.lineTo(QPointF(14.5, 3));
    }
    p.drawPath(line);
  });
}

// Dots (0), lines (1) or dotted lines (2).
QIcon GridStyle(int32_t style) {
  return Drawn([style](QPainter& p) {
    for (double a : {3.5, 8.0, 12.5})
      for (double b : {3.5, 8.0, 12.5}) {
        if (style == 0) {
          p.drawPoint(QPointF(a, b));
          continue;
        }
        p.setPen(QPen(kInk, 1, style == 1 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(QPointF(a, 1.5), QPointF(a, 14.5));
        p.drawLine(QPointF(1.5, b), QPointF(14.5, b));
      }
  });
}

}  // namespace

void AddEntryPictures(std::map<std::string, QIcon>& icons) {
  const std::map<std::string, std::function<QIcon(int32_t)>> pictures = {
      {"ID_ShapeAligment", TextPlace},      {"ID_PicturePosition", PicturePlace}, {"ID_DrawWidth", Width},
      {"ID_ShapeBorderStyle", BorderStyle}, {"ID_LineStyle", LineStyle},          {"ID_GridStyle", GridStyle},
  };
  for (const PictureDropDown& dropDown : PictureDropDowns()) {
    const auto picture = pictures.find(dropDown.button);
    if (picture == pictures.end()) continue;
    for (const FormatEntry& entry : dropDown.entries) icons[entry.id] = picture->second(entry.value);
  }
}

}  // namespace VireoStudio
