/*
 * Checks that QtContentMeasure agrees with Qt's own font metrics and image sizes, and that nodes
 * fitted to their content take those sizes. The fixture holds one diagram with one node and a
 * measure. Tests either call the measure directly or put it in a ContentMeasureScope before
 * switching the node's auto-size on, then read back the node's bounds.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>

#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "qt/diagram/node_layout.h"
#include "qt/diagram/qt_content_measure.h"

namespace {

using diagram_view::QtContentMeasure;

diagram::Picture PngOf(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // The bytes are copied into a vector, so the picture does not depend on the local array the
  // buffer writes to.
  return diagram::Picture::FromBytes(std::vector<uint8_t>(data.begin(), data.end()));
}

class QtMeasure : public testing::Test {
 protected:
  QtMeasure() {
    node.Font().setName("DejaVu Sans");
    node.Font().setSize(10);
    node.Font().setBold(true);
  }
  diagram::FlowDiagram d;
  // A reference into d, so d has to be declared first; both exist before the constructor body sets
  // the font.
  diagram::FlowNode& node = d.nodes().Add(40, 30, 100, 50);
  QtContentMeasure measure;
};

TEST_F(QtMeasure, ATextIsAsWideAsItsLongestLineAndAsHighAsItsLines) {
  const std::string text = "Review\nthe whole request";
  diagram::Size size = measure.textSize(text, node.Font());
  QFontMetricsF metrics(diagram_view::ToQFont(node.Font()));
  EXPECT_NEAR(size.width, metrics.horizontalAdvance("the whole request"), 1);
  EXPECT_NEAR(size.height, 2 * metrics.height(), 1);
  EXPECT_GT(size.width, metrics.horizontalAdvance("Review") + 1);
  EXPECT_EQ(measure.textSize("", node.Font()), diagram::Size{});
}

// The fitted node's text, laid out as the painter lays it out, keeps its own lines: nothing wraps
// and nothing is cut off.
TEST_F(QtMeasure, ANodeFittedToItsTextShowsItWithoutWrapping) {
  diagram::ContentMeasureScope scope(&measure);
  for (const std::string text : {"Approve", "Check the order\nand the invoice", "a b c d e f g h i j k"}) {
    SCOPED_TRACE(text);
    node.setText(text);
    node.setAutoSize(diagram::kAutoSizeNodeToText);
    EXPECT_EQ(node.Left(), 40);
    EXPECT_EQ(node.Top(), 30);
    QFont font = diagram_view::ToQFont(node.Font());
    diagram_view::NodeLayout layout = diagram_view::LayoutNode(node, QSizeF(), font);
    QRectF used =
        QFontMetricsF(font).boundingRect(layout.textRect, layout.textFlags, QString::fromStdString(text));
    diagram::Size unwrapped = measure.textSize(text, node.Font());
    // A wrapped line would make the laid-out text taller than the unwrapped measure, so equal
    // heights show that only the text's own line feeds break it.
    EXPECT_DOUBLE_EQ(used.height(), unwrapped.height);
    EXPECT_TRUE(layout.textRect.contains(used)) << used.width() << " in " << layout.textRect.width();
    // The next pass then sets its text with fitting off and switches it on afresh.
    node.setAutoSize(diagram::kAutoSizeNone);
  }
}

TEST_F(QtMeasure, APictureMeasuresItsImageAndUnreadableBytesHaveNoSize) {
  EXPECT_EQ(measure.pictureSize(PngOf(30, 45)), (diagram::Size{30, 45}));
  EXPECT_EQ(measure.pictureSize(diagram::Picture::FromBytes({'P', 'N', 'G', '1'})), std::nullopt);
  EXPECT_EQ(measure.pictureSize(diagram::Picture()), std::nullopt);

  diagram::ContentMeasureScope scope(&measure);
  node.setPicture(PngOf(64, 20));
  node.setAutoSize(diagram::kAutoSizeNodeToPicture);
  // The corner stays at (40, 30) while the size goes from 100 by 50 to the image's 64 by 20, one
  // unit per pixel.
  EXPECT_EQ(node.bounds(), (diagram::Rect{40, 30, 64, 20}));
}

}  // namespace
