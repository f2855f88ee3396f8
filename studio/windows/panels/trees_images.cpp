/*
 * Paints the trees panel's tool and node pictures in code and files them in the icon map under
 * string keys. Small helpers each paint one base shape, and those for profiles, menu items and
 * activities then lay a corner sign over it, so that one base serves several commands. All
 * pictures are made in the constructor, which needs the style only for the standard pictures it
 * adds at the end.
 */
#include "trees_images.h"

#include <QPainter>
#include <QStyle>

namespace VireoStudio {

namespace {

// A box with a plus or a minus, as a tree shows before its nodes.
QIcon TreeBox(bool plus) {
  return Drawn([plus](QPainter& p) {
    p.setBrush(Qt::white);
    // The square runs from 2.5 to 13.5 both ways, so its centre is at 8, where the two strokes
    // cross.
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.drawLine(QPointF(5, 8), QPointF(11, 8));
    if (plus) p.drawLine(QPointF(8, 5), QPointF(8, 11));
  });
}

// A small sign in the lower right corner: a plus, a pencil stroke or a cross.
enum class Sign { Plus, Edit, Cross, Copy };

// Has to come after the base shape, whose lower right part the sign overlaps. The coloured signs
// leave their pen set on the painter, so anything drawn later would take it over.
void DrawSign(QPainter& p, Sign sign) {
  switch (sign) {
    case Sign::Plus:
      p.setPen(QPen(QColor(0, 140, 0), 2));
      p.drawLine(QPointF(12.5, 9), QPointF(12.5, 15));
      p.drawLine(QPointF(9.5, 12), QPointF(15.5, 12));
      break;
    case Sign::Edit:
      p.setPen(QPen(QColor(200, 120, 0), 2));
      p.drawLine(QPointF(9.5, 15), QPointF(15.5, 9));
      break;
    case Sign::Cross:
      p.setPen(QPen(QColor(200, 0, 0), 2));
      p.drawLine(QPointF(10, 10), QPointF(15, 15));
      p.drawLine(QPointF(15, 10), QPointF(10, 15));
      break;
    case Sign::Copy:
      // The copy sign keeps the pen of the base shape; the white fill hides what lies under the
      // small sheet.
      p.setBrush(Qt::white);
      p.drawRect(QRectF(10.5, 9.5, 5, 6));
      break;
  }
}

QIcon ProfileWith(Sign sign) {
  return Drawn([sign](QPainter& p) {
    Person(p);
    DrawSign(p, sign);
  });
}

// A menu entry: a line of text under a bar.
void MenuEntry(QPainter& p) {
  p.setBrush(QColor(220, 235, 250));
  p.drawRect(QRectF(1.5, 2.5, 10, 8));
  p.drawLine(QPointF(3.5, 6.5), QPointF(9.5, 6.5));
}

QIcon MenuItemWith(Sign sign) {
  return Drawn([sign](QPainter& p) {
    MenuEntry(p);
    DrawSign(p, sign);
  });
}

QIcon Activity(Sign sign) {
  return Drawn([sign](QPainter& p) {
    p.setBrush(QColor(255, 236, 179));
    p.drawRoundedRect(QRectF(1.5, 2.5, 11, 8), 3, 3);
    DrawSign(p, sign);
  });
}

}  // namespace

TreesImages::TreesImages(const QStyle& style) {
  icons_["ID_Expand"] = TreeBox(true);
  icons_["ID_Collapse"] = TreeBox(false);
  icons_["ID_NewAttribute"] = Letter("A", QColor(60, 110, 190));
  // The attribute row below uses the same letter and colour, so the tool and the rows it makes
  // look alike.
  icons_["ATR"] = Letter("A", QColor(60, 110, 190));
  icons_["ID_NewProfile"] = ProfileWith(Sign::Plus);
  icons_["ID_DuplicateProfile"] = ProfileWith(Sign::Copy);
  icons_["ID_EditProfile"] = ProfileWith(Sign::Edit);
  icons_["ID_DeleteProfile"] = ProfileWith(Sign::Cross);
  icons_["PROFILE"] = Drawn(Person);
  icons_["ID_NewRootMenuItem"] = MenuItemWith(Sign::Plus);
  icons_["ID_EditItem"] = MenuItemWith(Sign::Edit);
  icons_["ID_DeleteItem"] = MenuItemWith(Sign::Cross);
  icons_["ID_AssignActivity"] = Activity(Sign::Plus);
  icons_["ID_RemoveActivity"] = Activity(Sign::Cross);
  icons_["ID_Functions"] = Letter("f", QColor(120, 80, 160), QFont::Bold, true);
  icons_["ID_Filters"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(200, 200, 210));
    // A wide rim narrowing to a spout 3 units across with a slanted end. The count passed to
    // drawPolygon must match the points here; Qt joins the last point to the first.
    const QPointF funnel[] = {{1.5, 2.5}, {14.5, 2.5}, {9.5, 8.5}, {9.5, 14.5}, {6.5, 12.5}, {6.5, 8.5}};
    p.drawPolygon(funnel, 6);
  });
  icons_["NET"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(255, 236, 179));
    p.drawRect(QRectF(1.5, 1.5, 6, 5));
    p.drawRect(QRectF(8.5, 9.5, 6, 5));
    // The connector leaves the first box at its bottom edge, 6.5, and meets the second at its left
    // edge, 8.5, at half its height: 9.5 + 5 / 2 = 12.
    p.drawLine(QPointF(4.5, 6.5), QPointF(4.5, 12));
    p.drawLine(QPointF(4.5, 12), QPointF(8.5, 12));
  });
  icons_["Resource"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(200, 230, 201));
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    p.drawLine(QPointF(8, 5), QPointF(8, 11));
  });
  AddStandard(style, {
                         {"ID_DeleteAttribute", QStyle::SP_TrashIcon},
                         {"ID_MoveUp", QStyle::SP_ArrowUp},
                         {"ID_MoveDown", QStyle::SP_ArrowDown},
                         {"ID_GoToActivity", QStyle::SP_ArrowForward},
                         {"ID_SetDefaultFunction", QStyle::SP_DialogApplyButton},
                         {"ID_Profile_Server", QStyle::SP_DriveNetIcon},
                     });
}

}  // namespace VireoStudio
