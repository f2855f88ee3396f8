#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diagram/diagram_codes.h"
#include "qt/diagram/diagram_render.h"
#include "qt/diagram/paint_index.h"
#include "qt/diagram/picture_cache.h"
#include "test_font.h"
#include "testkit.h"
#include "view_support.h"

namespace {

using diagram::Rect;
using view_support::AddNode;
using view_support::ColourNumber;

const QSize kView(400, 300);

// A scene that tests the edges of culling: shapes overlapping one another, thick and mitred
// pens, a picture larger than its shape, text too long for its shape, links that bend out and
// cross the exposed edges, a spline, a wide label, and selected items with their handles.
class CulledRenderTest : public testing::Test {
 public:
  CulledRenderTest() {
    d.setBackColor(ColourNumber(QColor(250, 245, 240)));
    d.setShowGrid(true);
    d.setXGrid(15);
    d.setYGrid(15);
    const int32_t shapes[] = {diagram::kShapeRectangle, diagram::kShapeDiamond, diagram::kShapeEllipse,
                              diagram::kShapeNorthTriangle, diagram::kShapeHexagon};
    for (int i = 0; i < 20; ++i) {
      diagram::FlowNode& n =
          AddNode(d, "K|" + std::to_string(i), {15.0 + 70 * (i % 5), 10.0 + 65 * (i / 5), 90, 55},
                  ColourNumber(QColor(40 * (i % 6), 200 - 8 * i, 120)));
      n.setShape(shapes[i % 5]);
      n.setDrawWidth(i % 4 == 0 ? 7 : 1);
      n.setText(i % 3 == 0 ? "an overlong name that does not fit" : "Task " + std::to_string(i));
      n.Font().setName(testkit::TestFontFamily().toStdString());
      nodes.push_back(&n);
    }
    nodes[6]->setPicture(view_support::PngPicture(Qt::darkCyan, {160, 120}));
    nodes[6]->setPicturePosition(diagram::kPlaceCenterMiddle);
    nodes[7]->setTransparent(true);
    for (int i = 0; i + 1 < 20; i += 2) {
      diagram::FlowLink& l = nodes[i]->OutLinks().Add(*nodes[(i * 7 + 3) % 20]);
      l.setKey("L|" + std::to_string(i));
      l.setDrawWidth(1 + i % 3);
      l.setDrawColor(ColourNumber(QColor(200, 20 * (i % 10), 0)));
      l.Font().setName(testkit::TestFontFamily().toStdString());
      links.push_back(&l);
    }
    links[1]->ExtraPoints().Add(420, 40);
    links[2]->setLinkStyle(diagram::kLinkSpline);
    links[2]->ExtraPoints().Add(-40, 150);
    links[3]->setText("a long label on a link");
    links[3]->Font().setSize(14);
    nodes[3]->setSelected(true);
    links[1]->setSelected(true);
  }

  // The view at its zoom and scroll position through a clip of `exposed` window pixels, with
  // the index or without.
  QImage render(const QRect& exposed, diagram_view::PaintIndex* with) {
    QImage image(kView, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setClipRect(exposed);
    diagram_view::ViewTransform t = diagram_view::ViewTransform::Of(d);
    diagram_view::RenderRequest request{
        t.visibleRegion(kView), QRectF(QPointF(0, 0), QSizeF(kView)), {}, QPalette(), &pictures, with};
    diagram_view::RenderDiagram(painter, d, request);
    return image;
  }

  void expectSame(const QRect& rect) {
    SCOPED_TRACE(testing::Message() << "zoom " << d.xZoom() << "x" << d.yZoom() << " at " << d.xScroll()
                                    << "," << d.yScroll() << ", exposed " << rect.x() << "," << rect.y()
                                    << " " << rect.width() << "x" << rect.height());
    QImage culled = render(rect, &index), full = render(rect, nullptr);
    ASSERT_EQ(culled, full);
  }

  struct View {
    const char* name;
    int32_t xZoom, yZoom;
    double xScroll, yScroll;
  };

  void show(const View& v) {
    d.setXZoom(v.xZoom);
    d.setYZoom(v.yZoom);
    d.setXScroll(v.xScroll);
    d.setYScroll(v.yScroll);
  }

  // The view as it is, then every view below, each exposed whole and through strips whose edges
  // cut items.
  void expectCulledEqualsFull(const std::string& when) {
    SCOPED_TRACE(when);
    std::optional<std::string> wrong = index.disagreement();
    EXPECT_FALSE(wrong) << wrong.value_or("");
    const View views[] = {
        {"zoom 100 %", 100, 100, 0, 0},       {"the whole diagram", 60, 60, -30, -20},
        {"scrolled", 100, 100, 137.5, 81.25}, {"zoomed in", 250, 250, 80, 60},
        {"stretched", 150, 70, -10, 5},
    };
    const QRect exposed[] = {QRect(QPoint(0, 0), kView), QRect(0, 0, 400, 83), QRect(131, 0, 57, 300),
                             QRect(203, 141, 90, 41), QRect(1, 299, 10, 1),
                             // just outside the first column's and the first row's rectangles
                             QRect(9, 0, 5, 300), QRect(0, 3, 400, 6), QRect(12, 7, 2, 2)};
    for (const QRect& rect : exposed) ASSERT_NO_FATAL_FAILURE(expectSame(rect));
    for (const View& v : views) {
      SCOPED_TRACE(v.name);
      show(v);
      for (const QRect& rect : exposed) ASSERT_NO_FATAL_FAILURE(expectSame(rect));
    }
    wrong = index.disagreement();
    EXPECT_FALSE(wrong) << wrong.value_or("");
  }

  diagram::FlowDiagram d;
  diagram_view::PictureCache pictures;
  diagram_view::PaintIndex index{d, &pictures};
  std::vector<diagram::FlowNode*> nodes;
  std::vector<diagram::FlowLink*> links;
};

// The culled render is the full render, pixel for pixel, however the scene was edited since
// the index was first used; after each edit the index agrees with a plain walk.
TEST_F(CulledRenderTest, PaintsWhatTheFullRenderPaintsAfterEveryEdit) {
  expectCulledEqualsFull("as built");
  struct Edit {
    const char* name;
    std::function<void(CulledRenderTest&)> apply;
  };
  const Edit edits[] = {
      {"a node moved across the view",
       [](CulledRenderTest& t) {
         t.nodes[0]->setBounds({250, 180, 90, 55});
       }},
      {"a node resized", [](CulledRenderTest& t) { t.nodes[12]->setWidth(300); }},
      {"a node's text and font changed",
       [](CulledRenderTest& t) {
         t.nodes[5]->setText("now a different and longer text");
         t.nodes[5]->Font().setSize(16);
       }},
      {"the shape of a node with links changed",
       [](CulledRenderTest& t) { t.nodes[0]->setShape(diagram::kShapeNorthTriangle); }},
      {"a node's pen widened", [](CulledRenderTest& t) { t.nodes[8]->setDrawWidth(12); }},
      {"a node brought to the front", [](CulledRenderTest& t) { t.nodes[1]->zOrder(diagram::kZOrderFront); }},
      {"a node sent to the back", [](CulledRenderTest& t) { t.nodes[18]->zOrder(diagram::kZOrderBack); }},
      {"a link re-routed",
       [](CulledRenderTest& t) {
         t.links[4]->ExtraPoints().assign({{0, 0}, {390, 290}, {5, 280}});
       }},
      {"a link sent to the back", [](CulledRenderTest& t) { t.links[6]->zOrder(diagram::kZOrderBack); }},
      {"a link brought to the front", [](CulledRenderTest& t) { t.links[0]->zOrder(diagram::kZOrderFront); }},
      {"a link's label changed",
       [](CulledRenderTest& t) { t.links[5]->setText("another label, wider still"); }},
      {"nodes added",
       [](CulledRenderTest& t) {
         diagram::FlowNode& n = AddNode(t.d, "K|new", {100, 100, 200, 100}, ColourNumber(Qt::yellow));
         t.nodes[2]->OutLinks().Add(n).setText("new");
       }},
      {"a node removed with its links",
       [](CulledRenderTest& t) {
         t.nodes[9]->setSelected(true);
         t.d.deleteSelection();
       }},
      {"everything pasted again",
       [](CulledRenderTest& t) {
         t.d.selectAll();
         t.d.copy();
         t.d.paste();
       }},
      {"the file loaded again", [](CulledRenderTest& t) { t.d.loadBytes(t.d.saveBytes()); }},
  };
  for (const Edit& edit : edits) {
    edit.apply(*this);
    expectCulledEqualsFull(edit.name);
    if (HasFatalFailure()) return;
  }
}

// The scene at several views, at one pixel per unit or more and at the small scales whose render
// is kept as a picture, paints the pictures kept under tests/fixtures/render, pixel for pixel.
TEST_F(CulledRenderTest, PaintsTheKeptPictures) {
  // Each view is named by its picture's file.
  const View views[] = {{"scene_100.png", 100, 100, 0, 0},
                        {"scene_60.png", 60, 60, -30, -20},
                        {"scene_250.png", 250, 250, 80, 60},
                        {"scene_30.png", 30, 30, -40, -30},
                        {"scene_9.png", 9, 9, -150, -100}};
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    show(v);
    const QImage shown = render(QRect(QPoint(0, 0), kView), &index);
    const QImage kept(QString::fromStdString(testkit::Fixture(std::string("render/") + v.name)));
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(shown, kept.convertToFormat(shown.format()));
    // A render after a change, made into the memory of the picture kept before it, holds
    // nothing of that picture.
    const diagram::Rect was = nodes[0]->bounds();
    nodes[0]->setBounds({was.left + 200, was.top + 150, was.width, was.height});
    render(QRect(QPoint(0, 0), kView), &index);
    nodes[0]->setBounds(was);
    EXPECT_EQ(render(QRect(QPoint(0, 0), kView), &index), kept.convertToFormat(shown.format()));
  }
}

// The view window paints an exposed part as the full render of the same view paints it.
TEST_F(CulledRenderTest, TheWindowPaintsAnExposedPartAsTheFullRender) {
  diagram_view::FlowDiagramView view(d);
  view.setFrameShape(QFrame::NoFrame);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.resize(kView);
  view.show();
  d.setXScroll(20.5);
  d.setYScroll(10);
  const QRect part(120, 70, 150, 90);
  QImage shown(kView, QImage::Format_RGB32);
  shown.fill(Qt::magenta);
  view.viewport()->render(&shown, part.topLeft(), QRegion(part));
  QImage full = render(QRect(QPoint(0, 0), kView), nullptr);
  EXPECT_EQ(shown.copy(part), full.copy(part));
}

}  // namespace
