#include <gtest/gtest.h>

#include <QPainter>
#include <QTransform>
#include <string>
#include <vector>

#include "diagram/diagram_codes.h"
#include "qt/diagram/colour_map.h"
#include "qt/diagram/link_painter.h"
#include "qt/diagram/node_painter.h"
#include "qt/diagram/paint_tools.h"
#include "qt/diagram/text_block.h"
#include "view_support.h"

namespace {

using view_support::AddNode;
using view_support::ColourNumber;

const QSize kView(480, 360);

// How the diagram reaches the image: a zoom on each axis and where the view starts.
struct View {
  const char* name;
  double xScale, yScale;
  double xScroll, yScroll;
};
const View kViews[] = {
    {"the whole net, as small as its texts get", 0.09, 0.09, 0, 0},
    {"a quarter", 0.25, 0.25, 0, 0},
    {"zoom 100 %, scrolled by a fraction", 1, 1, 12.5, 7.25},
    {"zoomed in", 2.5, 2.5, 40, 20},
    {"stretched", 1.5, 0.7, 3, 0},
};
const QRect kExposed[] = {QRect(QPoint(0, 0), kView), QRect(37, 0, 90, 360), QRect(0, 51, 480, 23)};

// Nodes with every placement of their text, texts that fit, wrap, break at line feeds, hold tabs
// and carriage returns, overflow their shape or are written right to left, in several fonts and
// colours (some the outline's, drawn solid, dashed, thin, thick, sculpted or not at all), and one
// with a picture beside its text; links between them.
class NodeTextTest : public testing::Test {
 public:
  NodeTextTest() {
    const char* texts[] = {
        "Activity 1234",
        "an overlong name that does not fit in its shape at all",
        "two\nlines",
        "tab\there\rand there",
        "Supercalifragilisticexpialidocious",
        "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d \xd7\x9e\xd7\x94",
        "x",
        "  spaced  out  "};
    const int32_t shapes[] = {diagram::kShapeRectangle, diagram::kShapeRoundRectangle,
                              diagram::kShapeEllipse,   diagram::kShapeDiamond,
                              diagram::kShapeHexagon,   diagram::kShapeRectEdgeRaised};
    const int32_t drawStyles[] = {diagram::kDrawSolid, diagram::kDrawSolid, diagram::kDrawDash,
                                  diagram::kDrawNone, diagram::kDrawInsideSolid};
    for (int i = 0; i < 54; ++i) {
      diagram::FlowNode& n = AddNode(d, "K|" + std::to_string(i),
                                     {8.0 + 160 * (i % 9), 6.0 + 110 * (i / 9), 100 + 7.0 * (i % 3), 50},
                                     ColourNumber(QColor(250, 250 - 3 * i, 230)));
      n.setShape(shapes[i % 6]);
      n.setAlignment(i % 9);
      n.setText(texts[i % 8]);
      n.setForeColor(i % 3 ? n.DrawColor() : ColourNumber(QColor(20 * (i % 7), 0, 90)));
      n.setDrawStyle(drawStyles[i % 5]);
      n.setDrawWidth(i % 4);
      diagram::ItemFont& font = n.Font();
      font.setSize(6 + i % 11);
      font.setBold(i % 4 == 1);
      font.setItalic(i % 5 == 2);
      font.setUnderline(i % 4 == 3);
      if (i % 7 == 4) font.setName("DejaVu Serif");
    }
    diagram::FlowNode& pictured = *d.nodes().begin();
    pictured.setPicture(view_support::PngPicture(Qt::darkCyan, {20, 16}));
    pictured.setPicturePosition(diagram::kPictureRelativeToText);
    std::vector<diagram::FlowNode*> nodes;
    for (diagram::FlowNode& n : d.nodes()) nodes.push_back(&n);
    for (size_t i = 0; i + 1 < nodes.size(); ++i) nodes[i]->OutLinks().Add(*nodes[i + 1]);
    for (const diagram::FlowNode& n : d.nodes()) looks.push_back(diagram_view::LookOf(n, nullptr));
  }

  // The items painted as the render function paints them, each node's text either by the node
  // painter (with the looks kept from the paints before) or by QPainter::drawText.
  QImage render(const View& view, const QRect& exposed, bool byDrawText) {
    QImage image(kView, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(exposed);
    painter.setTransform(
        QTransform::fromScale(view.xScale, view.yScale).translate(-view.xScroll, -view.yScroll));
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPalette palette;
    diagram_view::PaintTools tools(palette);
    diagram_view::PaintContext context{palette, nullptr, tools};
    size_t i = 0;
    for (const diagram::FlowNode& node : d.nodes()) {
      const diagram_view::NodeLook& look = looks[i++];
      if (!byDrawText) {
        diagram_view::PaintNode(painter, node, look, context);
        continue;
      }
      diagram_view::NodeLook bare = diagram_view::LookOf(node, nullptr);
      bare.text.clear();
      diagram_view::PaintNode(painter, node, bare, context);
      painter.setFont(look.font);
      painter.setPen(diagram_view::ToQColor(node.ForeColor(), palette));
      painter.drawText(look.layout.textRect, look.layout.textFlags, look.text);
    }
    for (const diagram::FlowLink& link : d.links()) diagram_view::PaintLink(painter, link, context);
    return image;
  }

  diagram::FlowDiagram d;
  std::vector<diagram_view::NodeLook> looks;
};

// The node painter draws each text as drawText draws it, pixel for pixel, at every zoom and
// through every clip, the first time and with the lines it kept from the views before.
TEST_F(NodeTextTest, PaintsTheTextsAsDrawTextPaintsThem) {
  for (int pass = 0; pass < 2; ++pass) {
    for (const View& view : kViews) {
      for (const QRect& exposed : kExposed) {
        SCOPED_TRACE(testing::Message()
                     << "pass " << pass << ", " << view.name << ", exposed " << exposed.x() << ","
                     << exposed.y() << " " << exposed.width() << "x" << exposed.height());
        QImage kept = render(view, exposed, false);
        ASSERT_EQ(kept, render(view, exposed, true));
      }
    }
  }
}

// One text drawn with one font after another and in either direction, each time as drawText
// draws it with the same font and direction.
TEST(TextBlockTest, LaysOutAgainForAnotherFontOrDirection) {
  QFont small("DejaVu Sans"), large("DejaVu Serif");
  small.setPixelSize(11);
  large.setPixelSize(23);
  large.setBold(true);
  const QRectF rect(10.25, 8.5, 150, 70);
  const int flags = Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap;
  const QString text = "a text that wraps \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d onto lines";
  diagram_view::TextBlock block(text, rect, flags);
  struct Step {
    const QFont& font;
    Qt::LayoutDirection direction;
  };
  const Step steps[] = {{small, Qt::LeftToRight},
                        {large, Qt::LeftToRight},
                        {large, Qt::RightToLeft},
                        {small, Qt::LayoutDirectionAuto},
                        {small, Qt::LeftToRight}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.font.family().toStdString() << ", direction " << step.direction);
    auto paint = [&](bool byDrawText) {
      QImage image(200, 100, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setLayoutDirection(step.direction);
      painter.setPen(Qt::darkBlue);
      if (byDrawText) {
        painter.setFont(step.font);
        painter.drawText(rect, flags, text);
      } else {
        block.draw(painter, step.font);
      }
      return image;
    };
    QImage drawn = paint(false);
    ASSERT_EQ(drawn, paint(true));
  }
}

}  // namespace
