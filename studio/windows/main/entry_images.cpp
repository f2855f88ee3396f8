#include "entry_images.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <utility>
#include <vector>

#include "diagram/shape_outlines.h"
#include "format_tools.h"
#include "pictograms.h"
#include "qt/diagram/node_painter.h"

namespace VireoStudio {

namespace {

const QColor kInk(40, 40, 40);

// Where a place of a node's rectangle lies (0-8: left, right or centre by thirds of the value,
// then top, middle or bottom), as the left and top of a mark of that size inside a 13-pixel box.
QPointF PlaceOf(int32_t value, double markWidth, double markHeight) {
  constexpr std::array<double, 3> kColumn = {0, 2, 1};  // left, right, centre
  const double room = 11;
  return {2.5 + kColumn[size_t(value / 3)] * (room - markWidth) / 2,
          2.5 + (value % 3) * (room - markHeight) / 2};
}

// Each entry of the drop-down drawn by `draw` with the entry's value.
template <class Draw>
void AddEntries(std::map<std::string, QIcon>& icons, const char* button, Draw draw) {
  for (const FormatEntry& entry : PictureDropDownOf(button).entries)
    icons[entry.id] = Drawn([&draw, value = entry.value](QPainter& p) { draw(p, value); });
}

void Box(QPainter& p) {
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

}  // namespace

void AddDropDownEntryImages(std::map<std::string, QIcon>& icons) {
  // A line of text at its place in the shape.
  AddEntries(icons, "ID_ShapeAligment", [](QPainter& p, int32_t value) {
    Box(p);
    const QPointF at = PlaceOf(value, 6, 3);
    p.fillRect(QRectF(at.x(), at.y(), 6, 1.5), kInk);
    p.fillRect(QRectF(at.x(), at.y() + 2.5, 6, 1.5), kInk);
  });
  // A picture at its place, or beside a line of text.
  AddEntries(icons, "ID_PicturePosition", [](QPainter& p, int32_t value) {
    Box(p);
    const QColor picture(60, 110, 190);
    if (value > 8) {
      p.fillRect(QRectF(3, 6, 4, 4), picture);
      p.fillRect(QRectF(8, 7.5, 5, 1.5), kInk);
      return;
    }
    const QPointF at = PlaceOf(value, 4, 4);
    p.fillRect(QRectF(at.x(), at.y(), 4, 4), picture);
  });
  // An arrow turned by quarter turns, clockwise.
  AddEntries(icons, "ID_ShapeRotate", [](QPainter& p, int32_t value) {
    p.translate(8, 8);
    p.rotate(90.0 * value);
    p.setBrush(QColor(255, 236, 179));
    const QPointF arrow[] = {{0, -6.5}, {5, 0}, {2, 0}, {2, 6}, {-2, 6}, {-2, 0}, {-5, 0}};
    p.drawPolygon(arrow, 7);
  });
  AddEntries(icons, "ID_DrawWidth",
             [](QPainter& p, int32_t value) { p.fillRect(QRectF(1.5, 8 - value / 2.0, 13, value), kInk); });
  AddEntries(icons, "ID_ShapeBorderStyle", [](QPainter& p, int32_t value) {
    constexpr std::array<Qt::PenStyle, 6> kStyles = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                                     Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    p.setPen(QPen(kInk, 1.5, kStyles[size_t(value)]));
    p.drawRect(QRectF(2.5, 3.5, 11, 9));
    if (value == 5) {
      p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DotLine));
      p.drawRect(QRectF(2.5, 3.5, 11, 9));
    }
  });
  // Straight segments (0) or a curve (1).
  AddEntries(icons, "ID_LineStyle", [](QPainter& p, int32_t value) {
    QPainterPath line(QPointF(1.5, 13));
    if (value == 1) {
      line.cubicTo(QPointF(4, 1), QPointF(12, 15), QPointF(14.5, 3));
    } else {
      line.lineTo(QPointF(6, 4));
      line.lineTo(QPointF(10, 12));
      line.lineTo(QPointF(14.5, 3));
    }
    p.drawPath(line);
  });
  AddEntries(icons, "ID_GridStyle", [](QPainter& p, int32_t value) {
    if (value == 0) {
      p.setPen(QPen(kInk, 1.5));
      for (double x : {3.5, 8.0, 12.5})
        for (double y : {3.5, 8.0, 12.5}) p.drawPoint(QPointF(x, y));
      return;
    }
    p.setPen(QPen(QColor(90, 90, 90), 1, value == 1 ? Qt::SolidLine : Qt::DotLine));
    for (double v : {3.5, 8.0, 12.5}) {
      p.drawLine(QPointF(v, 1.5), QPointF(v, 14.5));
      p.drawLine(QPointF(1.5, v), QPointF(14.5, v));
    }
  });
  // The shape itself, outlined as the diagram draws it, with the lines some symbols have inside
  // and the sculpted edge of some rectangles; the flowchart symbols (from 50) in a colour of
  // their own, since several of them have the outline of a basic form.
  AddEntries(icons, "ID_Shape", [](QPainter& p, int32_t value) {
    const diagram::Rect box{1.5, 2.5, 13, 11};
    QPolygonF outline;
    for (const diagram::Point& point : diagram::ShapeOutline(value, 0, box)) outline << QPointF(point.X, point.Y);
    p.setBrush(value < 50 ? QColor(255, 236, 179) : QColor(200, 222, 248));
    p.drawPolygon(outline);
    for (const std::vector<diagram::Point>& mark : diagram::ShapeMarks(value, 0, box)) {
      QPolygonF line;
      for (const diagram::Point& point : mark) line << QPointF(point.X, point.Y);
      p.drawPolyline(line);
    }
    diagram_view::PaintSculptedEdge(p, value, QRectF(box.left, box.top, box.width, box.height), 1,
                                    QGuiApplication::palette());
  });
  // Two shapes lined up along the edge drawn: top, bottom, left or right.
  AddEntries(icons, "ID_ShapeAlignments", [](QPainter& p, int32_t value) {
    const bool across = value < 2;  // the edge runs across the picture
    const double edge = value % 2 == 0 ? 1.5 : 14.5;
    p.setPen(QPen(kInk, 1));
    if (across)
      p.drawLine(QPointF(1, edge), QPointF(15, edge));
    else
      p.drawLine(QPointF(edge, 1), QPointF(edge, 15));
    p.setBrush(QColor(255, 236, 179));
    const double lengths[] = {11, 7};
    for (int i = 0; i < 2; ++i) {
      const double along = 3 + i * 6;
      const double length = lengths[i];
      const double from = value % 2 == 0 ? 2.5 : 13.5 - length;
      p.drawRect(across ? QRectF(along, from, 4, length) : QRectF(from, along, length, 4));
    }
  });
  // Two shapes made equally high, equally wide, or both.
  AddEntries(icons, "ID_ShapeSizing", [](QPainter& p, int32_t value) {
    const double height = value == 1 ? 5 : 11;
    const double width = value == 0 ? 4 : 6;
    p.setBrush(QColor(255, 236, 179));
    p.drawRect(QRectF(1.5, 2.5, 6, 11));
    p.drawRect(QRectF(8.5, 2.5 + (11 - height) / 2, width, height));
  });
  // Two shapes, the blue one in front (brought to the front) or behind (sent to the back).
  AddEntries(icons, "ID_ZOrder", [](QPainter& p, int32_t value) {
    const QRectF back(1.5, 1.5, 9, 9);
    const QRectF front(5.5, 5.5, 9, 9);
    const QColor grey(200, 200, 200);
    const QColor blue(120, 170, 230);
    p.setBrush(value == 0 ? grey : blue);
    p.drawRect(value == 0 ? back : front);
    p.setBrush(value == 0 ? blue : grey);
    p.drawRect(value == 0 ? front : back);
  });
  // Boxes placed by the layout: a tree below its root, ranks of a hierarchy, or a ring.
  AddEntries(icons, "ID_DiagramLayout", [](QPainter& p, int32_t value) {
    p.setBrush(QColor(255, 236, 179));
    const auto box = [&p](double x, double y) { p.drawRect(QRectF(x - 2, y - 2, 4, 4)); };
    std::vector<QPointF> boxes;
    std::vector<std::pair<int, int>> links;
    if (value == 0) {
      boxes = {{8, 2.5}, {3.5, 8}, {12.5, 8}, {3.5, 13.5}};
      links = {{0, 1}, {0, 2}, {1, 3}};
    } else if (value == 1) {
      boxes = {{3.5, 2.5}, {12.5, 2.5}, {8, 8}, {3.5, 13.5}, {12.5, 13.5}};
      links = {{0, 2}, {1, 2}, {2, 3}, {2, 4}};
    } else {
      boxes = {{8, 2.5}, {13.5, 8}, {8, 13.5}, {2.5, 8}};
      links = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    }
    for (const auto& [from, to] : links) p.drawLine(boxes[size_t(from)], boxes[size_t(to)]);
    for (const QPointF& at : boxes) box(at.x(), at.y());
  });
  // The shape's box and its picture or text: the one that follows the other is dashed.
  AddEntries(icons, "ID_ShapeAutoSize", [](QPainter& p, int32_t value) {
    const QPen solid(kInk, 1);
    const QPen following(kInk, 1, Qt::DashLine);
    p.setPen(value == 2 || value == 3 ? following : solid);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(value == 1 ? following : solid);
    if (value == 3) {
      p.fillRect(QRectF(4, 7, 8, 1.5), kInk);
    } else {
      p.setBrush(QColor(60, 110, 190));
      p.drawRect(QRectF(4.5, 4.5, 7, 7));
    }
  });
}

}  // namespace VireoStudio
