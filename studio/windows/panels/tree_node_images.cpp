#include "tree_node_images.h"

#include <QPainter>

namespace VireoStudio {

namespace {

// An activity shape as the diagram draws its kind: a rounded box, a circle for the first
// activity, a box with a double edge for an external process.
QIcon Shape(const QColor& fill, bool round, bool doubled) {
  return Drawn([=](QPainter& p) {
    p.setBrush(fill);
    if (round) {
      p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
      return;
    }
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3);
    if (doubled) p.drawRect(QRectF(3.5, 5.5, 9, 5));
  });
}

QIcon Function(bool isDefault) {
  return Letter("f", isDefault ? QColor(190, 120, 20) : QColor(120, 80, 160), QFont::Bold, true);
}

}  // namespace

TreeNodeImages::TreeNodeImages() {
  icons_["MenuItem"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(250, 220, 120));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(1.5, 2.5, 6, 2));
  });
  icons_["AppNet"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(200, 225, 250));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setBrush(QColor(60, 110, 190));
    p.drawRect(QRectF(1.5, 2.5, 13, 3));
  });
  icons_["Activity"] = Shape(QColor(255, 236, 179), false, false);
  icons_["Initial_Activity"] = Shape(QColor(200, 230, 201), true, false);
  icons_["External_Process"] = Shape(QColor(225, 210, 240), false, true);
  icons_["Function"] = Function(false);
  icons_["FunctionDefault"] = Function(true);
}

}  // namespace VireoStudio
