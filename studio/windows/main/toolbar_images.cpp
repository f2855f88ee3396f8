#include "toolbar_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "entry_images.h"
#include "pictograms.h"
#include "qt/diagram/colour_map.h"
#include "tool_layout.h"

namespace VireoStudio {

namespace {

QIcon Swatch(int32_t color) {
  return Drawn([color](QPainter& p) {
    p.setBrush(diagram_view::ToQColor(color, QPalette()));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
  });
}

QIcon Padlock(bool closed) {
  return Drawn([closed](QPainter& p) {
    p.setBrush(QColor(214, 176, 62));
    p.drawRect(QRectF(3.5, 7.5, 9, 7));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(5.5, 7.5);
    shackle.lineTo(5.5, 5);
    shackle.arcTo(QRectF(5.5, 1.5, 5, 6), 180, -180);
    shackle.lineTo(10.5, closed ? 7.5 : 5);
    p.drawPath(shackle);
  });
}

// The shapes of the drawing palette, each in its own colour.
QIcon PaletteShape(const std::function<void(QPainter&)>& outline, QColor fill) {
  return Drawn([outline, fill](QPainter& p) {
    p.setBrush(fill);
    outline(p);
  });
}

QIcon Magnifier(bool plus) {
  return Drawn([plus](QPainter& p) {
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (plus) p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
  });
}

QIcon Page(const std::function<void(QPainter&)>& extra = {}) {
  return Drawn([extra](QPainter& p) {
    p.setBrush(Qt::white);
    const QPointF page[] = {{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}};
    p.drawPolygon(page, 5);
    if (extra) extra(p);
  });
}

// Lines of the page's text.
void TextLines(QPainter& p) {
  for (double y : {6.5, 9.0, 11.5}) p.drawLine(QPointF(5.5, y), QPointF(11.5, y));
}

// A colour tool: its sign over a bar in a colour.
QIcon ColourTool(const std::function<void(QPainter&)>& sign, QColor bar) {
  return Drawn([sign, bar](QPainter& p) {
    sign(p);
    p.fillRect(QRectF(1, 12.5, 14, 3), bar);
  });
}

void Grid(QPainter& p, Qt::PenStyle style) {
  p.setPen(QPen(QColor(90, 90, 90), 1, style));
  for (double v : {3.5, 8.0, 12.5}) {
    p.drawLine(QPointF(v, 1.5), QPointF(v, 14.5));
    p.drawLine(QPointF(1.5, v), QPointF(14.5, v));
  }
}

// Pictures drawn for the tools that the style has none for.
std::map<std::string, QIcon> Pictograms() {
  const QColor blue(60, 110, 190);
  std::map<std::string, QIcon> icons;
  icons["ID_Bold"] = Letter("B", {}, QFont::Black);
  icons["ID_Italic"] = Letter("I", {}, QFont::Normal, true);
  icons["ID_Underline"] = Letter("U", {}, QFont::Normal, false, true);
  icons["ID_MSWord"] = Letter("W", QColor(43, 87, 154));
  icons["ID_MSExcel"] = Letter("X", QColor(33, 115, 70));
  icons["ID_MSOutlook"] = Letter("O", QColor(0, 114, 198));
  icons["ID_MSAccess"] = Letter("A", QColor(164, 55, 58));
  icons["ID_MSPowerPoint"] = Letter("P", QColor(208, 68, 35));
  icons["ID_MSFrontPage"] = Letter("F", QColor(40, 140, 180));
  icons["ID_WordDocumentation"] = Page([](QPainter& p) {
    QFont font;
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(3.5, 4, 10, 10), Qt::AlignCenter, "W");
  });
  icons["ID_ZoomIn"] = Magnifier(true);
  icons["ID_ZoomOut"] = Magnifier(false);
  icons["ID_DocumentationWindow"] = Page(TextLines);
  icons["ID_PrintPreview"] = Page([](QPainter& p) {
    TextLines(p);
    p.setBrush(QColor(220, 235, 250, 200));
    p.drawEllipse(QRectF(6.5, 7.5, 6, 6));
  });
  icons["ID_TasksWindow"] = Drawn([](QPainter& p) {
    for (double y : {2.5, 7.0, 11.5}) {
      p.drawRect(QRectF(1.5, y, 3, 3));
      p.drawLine(QPointF(6.5, y + 1.5), QPointF(14.5, y + 1.5));
    }
  });
  icons["ID_Print"] = Drawn([](QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(170, 170, 175));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
  });
  icons["ID_SaveAll"] = Drawn([blue](QPainter& p) {
    for (double d : {0.0, 4.0}) {
      p.setBrush(blue);
      p.drawRect(QRectF(1.5 + d, 1.5 + d, 10, 10));
      p.fillRect(QRectF(4 + d, 2 + d, 5, 3), Qt::white);
    }
  });
  icons["ID_Cut"] = Drawn([](QPainter& p) {
    p.drawEllipse(QRectF(1.5, 10.5, 4, 4));
    p.drawEllipse(QRectF(10.5, 10.5, 4, 4));
    p.drawLine(QPointF(4.5, 10.5), QPointF(11, 1.5));
    p.drawLine(QPointF(11.5, 10.5), QPointF(5, 1.5));
  });
  icons["ID_Copy"] = Drawn([](QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 8, 10));
    p.drawRect(QRectF(6.5, 4.5, 8, 10));
  });
  icons["ID_Paste"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(200, 160, 100));
    p.drawRect(QRectF(2.5, 2.5, 10, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 6.5, 7, 8));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(5.5, 1.5, 4, 2));
  });
  icons["ID_ManageProcesses"] = Drawn([blue](QPainter& p) {
    p.setBrush(QColor(220, 235, 250));
    for (double y : {9.5, 5.5, 1.5}) p.drawRect(QRectF(2.5, y, 11, 5));
    p.fillRect(QRectF(4, 3, 4, 2), blue);
  });
  icons["ID_Synchronize"] = Drawn([blue](QPainter& p) {
    p.setPen(QPen(blue, 2));
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 150 * 16);
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 210 * 16, 150 * 16);
    p.drawLine(QPointF(12.5, 4), QPointF(13.5, 7.5));
    p.drawLine(QPointF(3.5, 12), QPointF(2.5, 8.5));
  });
  icons["ID_AsignaraPerfil"] = Drawn([](QPainter& p) {
    p.translate(2, 0);
    Person(p);
  });
  icons["ID_FontColor"] = ColourTool(
      [](QPainter& p) {
        QFont font;
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, kPictureSize, 12), Qt::AlignCenter, "A");
      },
      Qt::red);
  icons["ID_ShapeFillColor"] = ColourTool(
      [](QPainter& p) {
        p.setBrush(QColor(235, 235, 235));
        const QPointF bucket[] = {{3.5, 5.5}, {8, 1.5}, {12.5, 6}, {8, 10.5}};
        p.drawPolygon(bucket, 4);
      },
      Qt::yellow);
  icons["ID_DrawColor"] = ColourTool(
      [](QPainter& p) {
        p.setBrush(QColor(240, 210, 120));
        const QPointF pen[] = {{2.5, 11}, {3.5, 8}, {11, 1}, {13.5, 3.5}, {6, 10.5}};
        p.drawPolygon(pen, 5);
      },
      blue);
  icons["ID_LineDrawColor"] = ColourTool(
      [](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.drawLine(QPointF(2, 10), QPointF(13, 2));
        p.setBrush(QColor(40, 40, 40));
        const QPointF head[] = {{13.5, 1.5}, {9, 2.5}, {12, 6}};
        p.drawPolygon(head, 3);
      },
      Qt::darkRed);
  icons["ID_GridColor"] = ColourTool([](QPainter& p) { Grid(p, Qt::SolidLine); }, QColor(0, 160, 0));
  icons["ID_BackColor"] = ColourTool(
      [](QPainter& p) {
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(1.5, 1.5, 13, 9));
      },
      QColor(0, 160, 200));
  icons["ID_DrawWidth"] = Drawn([](QPainter& p) {
    int y = 3;
    for (int width : {1, 2, 3}) {
      p.fillRect(QRectF(1.5, y, 13, width), QColor(40, 40, 40));
      y += width + 3;
    }
  });
  icons["ID_ShapeBorderStyle"] = Drawn([](QPainter& p) {
    double y = 3.5;
    for (Qt::PenStyle style : {Qt::SolidLine, Qt::DashLine, Qt::DotLine}) {
      p.setPen(QPen(QColor(40, 40, 40), 1.5, style));
      p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
      y += 4.5;
    }
  });
  icons["ID_Shape"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(200, 230, 201));
    p.drawEllipse(QRectF(1.5, 1.5, 8, 8));
    p.setBrush(QColor(255, 236, 179));
    p.drawRect(QRectF(6.5, 6.5, 8, 8));
  });
  icons["ID_LineStyle"] = Drawn([](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    QPainterPath curve(QPointF(1.5, 13));
    curve.cubicTo(QPointF(4, 1), QPointF(12, 15), QPointF(14.5, 3));
    p.drawPath(curve);
  });
  icons["ID_ShapeAligment"] = Drawn([](QPainter& p) {
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    for (double y : {5.5, 8.0, 10.5}) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
  });
  icons["ID_ShapeRotate"] = Drawn([](QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 270 * 16);
    p.drawLine(QPointF(8, 2.5), QPointF(10.5, 0.5));
    p.drawLine(QPointF(8, 2.5), QPointF(10.5, 5));
  });
  icons["ID_PicturePosition"] = Drawn([](QPainter& p) {
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(QColor(120, 170, 230));
    p.drawRect(QRectF(3.5, 3.5, 5, 5));
  });
  icons["ID_ShapeAutoSize"] = Drawn([](QPainter& p) {
    p.drawRect(QRectF(4.5, 4.5, 7, 7));
    p.drawLine(QPointF(1.5, 1.5), QPointF(4.5, 4.5));
    p.drawLine(QPointF(14.5, 14.5), QPointF(11.5, 11.5));
  });
  icons["ID_ShapeAlignments"] = Drawn([](QPainter& p) {
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, 15));
    p.setBrush(QColor(255, 236, 179));
    p.drawRect(QRectF(2.5, 2.5, 11, 4));
    p.drawRect(QRectF(2.5, 9.5, 7, 4));
  });
  icons["ID_ShapeSizing"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(255, 236, 179));
    p.drawRect(QRectF(1.5, 3.5, 5, 9));
    p.drawRect(QRectF(9.5, 3.5, 5, 9));
  });
  icons["ID_ZOrder"] = Drawn([](QPainter& p) {
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(1.5, 1.5, 9, 9));
    p.setBrush(QColor(120, 170, 230));
    p.drawRect(QRectF(5.5, 5.5, 9, 9));
  });
  // Three boxes, one above the two it leads to.
  icons["ID_DiagramLayout"] = Drawn([](QPainter& p) {
    p.drawLine(QPointF(8, 5.5), QPointF(3.5, 10.5));
    p.drawLine(QPointF(8, 5.5), QPointF(12.5, 10.5));
    p.setBrush(QColor(255, 236, 179));
    p.drawRect(QRectF(5.5, 1.5, 5, 4));
    p.drawRect(QRectF(1.5, 10.5, 5, 4));
    p.drawRect(QRectF(9.5, 10.5, 5, 4));
  });
  icons["ID_Grid"] = Drawn([](QPainter& p) { Grid(p, Qt::SolidLine); });
  icons["ID_GridStyle"] = Drawn([](QPainter& p) { Grid(p, Qt::DotLine); });
  icons["ID_SnapToGrid"] = Drawn([](QPainter& p) {
    Grid(p, Qt::DotLine);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(255, 236, 179));
    p.drawRect(QRectF(3.5, 3.5, 9, 9));
  });
  return icons;
}

// The shapes of the drawing palette.
void AddPaletteShapes(std::map<std::string, QIcon>& icons) {
  const QColor activity(255, 236, 179);
  const QColor state(200, 230, 201);
  const QColor other(225, 225, 240);
  const auto rounded = [](QPainter& p) { p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3); };
  const auto circle = [](QPainter& p) { p.drawEllipse(QRectF(2.5, 2.5, 11, 11)); };
  icons["ID_Activity"] = PaletteShape(rounded, activity);
  icons["ID_InitialActivity"] = PaletteShape(
      [](QPainter& p) {
        p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3);
        p.drawLine(QPointF(4.5, 3.5), QPointF(4.5, 12.5));
      },
      activity);
  icons["ID_FinalActivity"] = PaletteShape(
      [](QPainter& p) {
        p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3);
        p.drawLine(QPointF(11.5, 3.5), QPointF(11.5, 12.5));
      },
      activity);
  icons["ID_RefinedActivity"] = PaletteShape(
      [](QPainter& p) {
        p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3);
        p.drawRect(QRectF(6.5, 9.5, 3, 3));
      },
      activity);
  icons["ID_State"] = PaletteShape(circle, state);
  icons["ID_Subprocess"] = PaletteShape([](QPainter& p) { p.drawRect(QRectF(1.5, 3.5, 13, 9)); }, other);
  icons["ID_ExternalProcess"] = PaletteShape(
      [](QPainter& p) {
        const QPointF points[] = {{1.5, 3.5}, {11.5, 3.5}, {14.5, 8}, {11.5, 12.5}, {1.5, 12.5}};
        p.drawPolygon(points, 5);
      },
      other);
  icons["ID_Note"] = PaletteShape(
      [](QPainter& p) {
        const QPointF points[] = {{2.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {2.5, 14.5}};
        p.drawPolygon(points, 5);
      },
      QColor(255, 255, 190));
  icons["ID_FreeEntity"] = PaletteShape([](QPainter& p) { p.drawEllipse(QRectF(1.5, 4.5, 13, 7)); }, other);
  icons["ID_OrganizationalFrame"] = PaletteShape(
      [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashLine));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
      },
      other);
  icons["ID_Mouse"] = Drawn([](QPainter& p) {
    p.setBrush(Qt::white);
    const QPointF arrow[] = {{4, 1.5}, {4, 13}, {7, 10}, {9.5, 14.5}, {11, 13.5}, {8.5, 9.5}, {12.5, 9.5}};
    p.drawPolygon(arrow, 7);
  });
  // Two shapes and the link drawn between them.
  icons["ID_Link"] = Drawn([](QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, 6, 5));
    p.drawRect(QRectF(9.5, 10.5, 6, 5));
    p.drawLine(QPointF(3.5, 5.5), QPointF(3.5, 13));
    p.drawLine(QPointF(3.5, 13), QPointF(8.5, 13));
    p.setBrush(p.pen().color());
    const QPointF head[] = {{9.5, 13}, {6.5, 11}, {6.5, 15}};
    p.drawPolygon(head, 3);
  });
}

}  // namespace

ToolbarImages::ToolbarImages(const QStyle& style) {
  icons_ = Pictograms();
  AddStandard(style, {
                         {"ID_New", QStyle::SP_FileIcon},
                         {"ID_Open", QStyle::SP_DialogOpenButton},
                         {"ID_Save", QStyle::SP_DialogSaveButton},
                         {"ID_Close", QStyle::SP_DialogCloseButton},
                         {"ID_Delete", QStyle::SP_TrashIcon},
                         {"ID_Undo", QStyle::SP_ArrowBack},
                         {"ID_Redo", QStyle::SP_ArrowForward},
                         {"ID_Find", QStyle::SP_FileDialogContentsView},
                         {"ID_Templates", QStyle::SP_FileDialogListView},
                         {"ID_ProjectWindow", QStyle::SP_FileDialogDetailedView},
                         {"ID_RootNet", QStyle::SP_ArrowUp},
                         {"ID_ParentNet", QStyle::SP_FileDialogToParent},
                         {"ID_ConnectDisconnect", QStyle::SP_DriveNetIcon},
                         {"ID_Connect", QStyle::SP_DriveNetIcon},
                         {"ID_Disconnect", QStyle::SP_BrowserStop},
                         {"ID_About", QStyle::SP_MessageBoxInformation},
                         {"CHECK", QStyle::SP_DialogApplyButton},
                     });

  for (const FixedColour& fixed : FixedColours()) icons_[fixed.id] = Swatch(fixed.colour);
  icons_["Lock"] = Padlock(true);
  icons_["Unlock"] = Padlock(false);

  AddPaletteShapes(icons_);
  AddDropDownEntryImages(icons_);
}

}  // namespace VireoStudio
