/*
 * Checks drawing through integer device context handles on an image, a pixmap and a widget. The
 * fixture opens a handle on its image, passes it to GDI's methods and reads results both through
 * GetPixel and from the image itself, so matching mistakes in reading and writing cannot cancel
 * out. Pixel and colour calls report failure as -1, LineTo and PrintText as 0. A handle is usable
 * from OpenDeviceContext until ReleaseDeviceContext.
 */
#include "GDI.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "device_context.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000;

// An image of 40 x 30 white pixels with a device context on it.
class GDITest : public testing::Test {
 protected:
  GDITest() { image.fill(Qt::white); }
  ~GDITest() override { syscalls::ReleaseDeviceContext(hdc); }

  bool AnyPixel(const QRect& area, const std::function<bool(QColor)>& test) const {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (test(image.pixelColor(x, y))) return true;
    return false;
  }

  // Declared before hdc, whose initialiser opens a context on it. The fixture's destructor body
  // releases hdc before any member is destroyed, so the image is still alive at that point.
  QImage image{40, 30, QImage::Format_RGB32};
  int32_t hdc = syscalls::OpenDeviceContext(image);
  GDI gdi;
};

TEST_F(GDITest, PixelsAreSetAndReadAsRedInTheLowByte) {
  EXPECT_EQ(gdi.GetPixel(hdc, 3, 4), kWhite);
  EXPECT_EQ(gdi.SetPixel(hdc, 3, 4, kRed), kRed);
  EXPECT_EQ(image.pixelColor(3, 4), QColor(255, 0, 0));
  EXPECT_EQ(gdi.GetPixel(hdc, 3, 4), kRed);
  EXPECT_EQ(gdi.SetPixel(hdc, 39, 29, 0x123456), 0x123456);
  // 0x123456 splits into blue 0x12, green 0x34 and red 0x56. The point (39, 29) is the last pixel
  // of the 40 x 30 image.
  EXPECT_EQ(image.pixelColor(39, 29), QColor(0x56, 0x34, 0x12));
}

TEST_F(GDITest, PointsOutsideBadColoursAndUnknownHandlesGiveMinusOne) {
  // Each point lies one step beyond a different edge; column 40 and row 30 are the first ones
  // outside.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {40, 0}, {0, 30}}) {
    EXPECT_EQ(gdi.GetPixel(hdc, x, y), -1);
    EXPECT_EQ(gdi.SetPixel(hdc, x, y, kRed), -1);
  }
  // Colours run from 0 to 0xFFFFFF, and these two values sit just outside either end. The pixel
  // must still be white afterwards.
  EXPECT_EQ(gdi.SetPixel(hdc, 1, 1, -1), -1);
  EXPECT_EQ(gdi.SetPixel(hdc, 1, 1, 0x1000000), -1);
  EXPECT_EQ(gdi.GetPixel(hdc, 1, 1), kWhite);
  const int32_t gone = syscalls::OpenDeviceContext(image);
  ASSERT_TRUE(syscalls::ReleaseDeviceContext(gone));
  EXPECT_FALSE(syscalls::ReleaseDeviceContext(gone));
  EXPECT_EQ(gdi.GetPixel(gone, 1, 1), -1);
  EXPECT_EQ(gdi.SetPixel(gone, 1, 1, kRed), -1);
  EXPECT_EQ(gdi.LineTo(gone, 5, 5), 0);
  EXPECT_EQ(gdi.PrintText(gone, 0, 0, "x"), 0);
  EXPECT_EQ(gdi.SetTextColor(gone, kRed), -1);
}

TEST_F(GDITest, LinesRunFromTheCurrentPositionWhichFollowsThem) {
  // The position starts at (0, 0), so this line follows row 0 and the next one runs down column 20
  // from where it ended. Had the second line started at the origin again, it would have crossed
  // (10, 5), which is why that pixel must stay white.
  EXPECT_EQ(gdi.LineTo(hdc, 20, 0), 1);
  EXPECT_EQ(gdi.GetPixel(hdc, 10, 0), 0);
  EXPECT_EQ(gdi.LineTo(hdc, 20, 10), 1);
  EXPECT_EQ(gdi.GetPixel(hdc, 20, 5), 0);
  EXPECT_EQ(gdi.GetPixel(hdc, 10, 5), kWhite);
}

TEST_F(GDITest, TextIsDrawnBelowAndRightOfItsPointInTheTextColour) {
  EXPECT_EQ(gdi.SetTextColor(hdc, kBlue), 0);
  // The return value is the colour being replaced, with black (0) as the first one. The refused -5
  // below leaves red in force, which the drawn text then shows.
  EXPECT_EQ(gdi.SetTextColor(hdc, kRed), kBlue);
  EXPECT_EQ(gdi.SetTextColor(hdc, -5), -1);
  EXPECT_EQ(gdi.PrintText(hdc, 10, 12, "WWW"), 1);
  // Glyph edges may be blended with the white background, so the test looks for a clearly red
  // pixel instead of an exact colour.
  const auto reddish = [](QColor c) { return c.red() > 128 && c.green() < 100 && c.blue() < 100; };
  EXPECT_TRUE(AnyPixel(QRect(10, 12, 30, 18), reddish));
  // Rows 0 to 11 and columns 0 to 9 must stay white, which makes (10, 12) the top left corner of
  // the text and not its baseline.
  EXPECT_FALSE(AnyPixel(QRect(0, 0, 40, 12), [](QColor c) { return c != Qt::white; }));
  EXPECT_FALSE(AnyPixel(QRect(0, 0, 10, 30), [](QColor c) { return c != Qt::white; }));
  EXPECT_EQ(gdi.PrintText(hdc, 0, 0, ""), 1);
}

TEST_F(GDITest, APixmapIsDrawnOnAndReadBack) {
  QPixmap pixmap(8, 8);
  pixmap.fill(Qt::white);
  const int32_t dc = syscalls::OpenDeviceContext(pixmap);
  EXPECT_EQ(gdi.SetPixel(dc, 2, 2, kBlue), kBlue);
  EXPECT_EQ(gdi.GetPixel(dc, 2, 2), kBlue);
  EXPECT_EQ(pixmap.toImage().pixelColor(2, 2), QColor(0, 0, 255));
  syscalls::ReleaseDeviceContext(dc);
}

// A widget that draws through a device context on itself while it paints.
class Drawn : public QWidget {
 public:
  // Must be set before the widget paints, because calling an empty std::function throws.
  std::function<void(int32_t)> draw;

 protected:
  void paintEvent(QPaintEvent*) override {
    const int32_t dc = syscalls::OpenDeviceContext(*this);
    draw(dc);
    syscalls::ReleaseDeviceContext(dc);
  }
};

TEST(GDIOnAWidget, AWidgetTakesDrawingOnlyWhileItPaints) {
  Drawn widget;
  widget.resize(30, 20);
  widget.setAutoFillBackground(true);
  widget.setPalette(QPalette(Qt::white));
  GDI gdi;
  int32_t line = -1, text = -1;
  widget.draw = [&](int32_t dc) {
    gdi.SetTextColor(dc, kRed);
    line = gdi.LineTo(dc, 29, 0);
    text = gdi.PrintText(dc, 2, 2, "A");
  };
  // grab() renders the widget and so runs paintEvent, which calls the lambda above. Until then
  // `line` and `text` still hold -1.
  const QImage shown = widget.grab().toImage();
  EXPECT_EQ(line, 1);
  EXPECT_EQ(text, 1);
  EXPECT_EQ(shown.pixelColor(15, 0), QColor(Qt::black));

  const int32_t outside = syscalls::OpenDeviceContext(widget);
  EXPECT_EQ(gdi.LineTo(outside, 10, 10), 0);
  EXPECT_EQ(gdi.SetPixel(outside, 1, 1, kRed), -1);
  EXPECT_EQ(gdi.GetPixel(outside, 1, 1), -1);
  syscalls::ReleaseDeviceContext(outside);
}

}  // namespace
