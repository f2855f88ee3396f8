/*
 * Checks how a flow diagram is cut into pages, laid out and printed, from bare layout arithmetic
 * up to text read back from a finished PDF. Layout and page text functions are tested on plain
 * values, then the control is driven through TotalPages, PaintPage and Render. The fixture swaps
 * in a printer source that writes to a temporary file and puts the earlier one back afterwards.
 * With PreviewOnScreen off, Render goes to that printer; the zoom test looks at the widget in the
 * scroll area instead.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "diagram/flow_diagram.h"
#include "flow_print_control.h"
#include "page_layout.h"
#include "page_text.h"
#include "pdf_pages.h"
#include "printer_source.h"
#include "view_support.h"

namespace {

using print::FlowPrintControl;

// Prints go to one A4 portrait PDF file in a temporary folder, as if one printer were installed.
class PrintTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    pdf_ = dir_.filePath("print.pdf");
    // The second lambda reads pdf_ through this when a printer is asked for, so the source must
    // not outlive the fixture; TearDown ends its use by restoring previous_.
    previous_ = print::SetPrinterSource({[] { return 1; }, [this] { return testkit::PdfPrinter(pdf_); }});
  }
  void TearDown() override { print::SetPrinterSource(std::move(previous_)); }

  // A diagram whose farthest node ends at (right, bottom).
  void Extend(double right, double bottom) {
    // The node is placed back from its far corner: Extend(699, 500) puts a 100 by 50 node at (599,
    // 450).
    view_support::AddNode(diagram_, "far", {right - 100, bottom - 50, 100, 50});
  }

  QTemporaryDir dir_;
  QString pdf_;
  print::PrinterSource previous_;
  diagram::FlowDiagram diagram_;
};

// A4 is 595 by 842 points; a diagram unit prints as 0.75 point. Half-inch margins leave a body
// of 523 by 770 points, 697.3 by 1026.7 units; one-inch margins 451 by 698 points.
TEST_F(PrintTest, TotalPagesCutsTheDiagramAtItsPrintedSize) {
  // Margins are in twentieths of a point, so 720 is 36 points. At that margin 3100 / 697.3 gives
  // 4.4, hence 5 columns, and 3050 / 1026.7 gives 2.97, hence 3 rows. A margin of 9000 is 450
  // points a side, 900 for a pair, more than either paper dimension.
  struct Case {
    double right, bottom;
    int32_t margin;
    int32_t pages;
  } cases[] = {
      {300, 200, 720, 1},      // a small net
      {697, 1026, 720, 1},     // just fits
      {699, 1026, 720, 2},     // one unit too wide: a second column
      {3100, 3050, 720, 15},   // 5 columns, 3 rows
      {3100, 3050, 1440, 24},  // bigger margins: 6 columns, 4 rows
      {3100, 3050, 9000, 1},   // margins wider than the paper: one page without the net
  };
  for (const Case& c : cases) {
    diagram::FlowDiagram diagram;
    view_support::AddNode(diagram, "far", {c.right - 100, c.bottom - 50, 100, 50});
    FlowPrintControl control;
    control.SetDiagramWindow(&diagram);
    control.TopMargin = control.BottomMargin = control.LeftMargin = control.RightMargin = c.margin;
    EXPECT_EQ(control.TotalPages(), c.pages) << c.right << "x" << c.bottom << " margin " << c.margin;
  }
  FlowPrintControl unbound;
  EXPECT_EQ(unbound.TotalPages(), 1);
}

TEST(PageLayoutTest, PagesRunAcrossThenDownWithTheMarginBands) {
  print::PageMargins margins{1440, 720, 720, 720, 360, 240};
  // In points the top margin is 1440 / 20 = 72, the others 36, and the header and footer distances
  // 18 and 12. The body is 600 - 36 - 36 = 528 wide and 800 - 72 - 36 = 692 high; the bands fill
  // the space between those distances and the body, 72 - 18 = 54 and 36 - 12 = 24.
  const print::PageLayout layout = print::LayOutPages({0, 0, 1500, 1500}, 600, 800, margins);
  EXPECT_EQ(layout.body, (diagram::Rect{36, 72, 528, 692}));
  EXPECT_EQ(layout.header, (diagram::Rect{36, 18, 528, 54}));
  EXPECT_EQ(layout.footer, (diagram::Rect{36, 764, 528, 24}));
  // 1500 units print as 1125 points: 1125 / 528 needs 3 columns, 1125 / 692 needs 2 rows.
  ASSERT_EQ(layout.columns, 3);
  ASSERT_EQ(layout.rows, 2);
  // Page numbers start at 1 and regions are in diagram units, 528 / 0.75 = 704 wide. With three
  // columns, page 4 opens the second row.
  EXPECT_EQ(print::PageRegion(layout, 2), (diagram::Rect{704, 0, 704, 692 / 0.75}));
  EXPECT_EQ(print::PageRegion(layout, 4), (diagram::Rect{0, 692 / 0.75, 704, 692 / 0.75}));
}

TEST(PageTextTest, PageNumberAndEscape) {
  struct Case {
    const char* text;
    int32_t page;
    const char* printed;
  } cases[] = {
      {"a<PAGE>b", 2, "a2b"},
      {"<<PAGE>", 2, "<PAGE>"},
      {"<<<PAGE>", 7, "<7"},
      {"<PAGE><PAGE>", 3, "33"},
      {"x<<y", 1, "x<y"},
      {"<page> <PAG", 1, "<page> <PAG"},
      {"", 5, ""},
      {"Page <PAGE> of 12", 12, "Page 12 of 12"},
  };
  // A doubled opening bracket prints as one and is used up first, so three of them before PAGE
  // give one bracket and then the page number.
  for (const Case& c : cases) EXPECT_EQ(print::ExpandPageNumber(c.text, c.page), c.printed) << c.text;
}

TEST(PageTextTest, LayoutSplitsIntoThreeParts) {
  using Parts = std::array<std::string, 3>;
  // Splitting stops after the second bar, so a third one stays in the last part; missing parts
  // come back empty.
  EXPECT_EQ(print::SplitLayout("a|b|c"), (Parts{"a", "b", "c"}));
  EXPECT_EQ(print::SplitLayout("a"), (Parts{"a", "", ""}));
  EXPECT_EQ(print::SplitLayout("||r"), (Parts{"", "", "r"}));
  EXPECT_EQ(print::SplitLayout("a|b|c|d"), (Parts{"a", "b", "c|d"}));
}

TEST_F(PrintTest, EventsComeHeaderFooterBorderOnEveryPage) {
  Extend(699, 500);  // two pages
  FlowPrintControl control;
  control.SetDiagramWindow(&diagram_);
  control.PreviewOnScreen = false;
  std::vector<std::string> events;
  QObject::connect(&control, &FlowPrintControl::BeforeHeader, [&] { events.push_back("header"); });
  QObject::connect(&control, &FlowPrintControl::BeforeFooter, [&] { events.push_back("footer"); });
  QObject::connect(&control, &FlowPrintControl::BeforeBorder, [&] { events.push_back("border"); });
  ASSERT_EQ(control.TotalPages(), 2);
  ASSERT_TRUE(control.Render());
  // Exact equality also shows that TotalPages, called with the handlers connected, raised no
  // events.
  EXPECT_EQ(events, (std::vector<std::string>{"header", "footer", "border", "header", "footer", "border"}));
}

// Page 1 painted at one pixel per point, with the border colour a handler gives.
QImage PaintFirstPage(FlowPrintControl& control) {
  const QSizeF paper = control.PaperSize();
  QImage image(paper.toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  control.PaintPage(painter, 1);
  return image;
}

// The red pixels along the left margin, half an inch in, from 100 to 700 points down.
int RedPixelsOnLeftMargin(const QImage& image) {
  int red = 0;
  for (int y = 100; y < 700; ++y)
    for (int x = 35; x <= 37; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 160 && c.blue() < 160) ++red;
    }
  return red;
}

TEST_F(PrintTest, BorderStylesAreDistinctAndTakeTheEventsColour) {
  FlowPrintControl control;
  QObject::connect(&control, &FlowPrintControl::BeforeBorder, [&] { control.ForeColor = Qt::red; });
  std::vector<QImage> pictures;
  for (int32_t style = 0; style <= 8; ++style) {
    control.PageBorderStyle = style;
    pictures.push_back(PaintFirstPage(control));
  }
  const QImage blank = [&] {
    QImage image = pictures[0];
    // QImage shares its data until written, so the fill detaches this copy and leaves pictures[0]
    // as painted.
    image.fill(Qt::white);
    return image;
  }();
  EXPECT_EQ(pictures[0], blank) << "style 0 draws no border";
  for (size_t a = 1; a < pictures.size(); ++a) {
    EXPECT_GT(RedPixelsOnLeftMargin(pictures[a]), 50) << "style " << a;
    for (size_t b = a + 1; b < pictures.size(); ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " vs " << b;
  }
}

TEST_F(PrintTest, OnScreenPageFollowsTheZoom) {
  FlowPrintControl control;
  QWidget* view = control.View();
  auto* area = qobject_cast<QScrollArea*>(view);
  ASSERT_NE(area, nullptr);
  control.SetZoomFactor(100);
  control.Render();
  const QSize full = area->widget()->size();
  control.SetZoomFactor(50);
  control.Render();
  // One pixel of slack, as halving an odd size in integers drops the half.
  EXPECT_NEAR(area->widget()->width(), full.width() / 2, 1);
  EXPECT_NEAR(area->widget()->height(), full.height() / 2, 1);
}

TEST_F(PrintTest, PdfPagesHoldHeaderAndFooterWithTheirOwnNumber) {
  ASSERT_FALSE(testkit::PdfToText().isEmpty())
      << "pdftotext (poppler-utils) is not installed: run scripts/setup.sh";
  Extend(1500, 2000);  // 3 columns, 2 rows
  view_support::AddNode(diagram_, "near", {20, 20, 120, 60}).setText("Origin shape");
  FlowPrintControl control;
  control.SetDiagramWindow(&diagram_);
  control.PreviewOnScreen = false;
  control.HeaderLayout = "Head <PAGE>|Middle text|<<PAGE>";
  control.FooterLayout = "|Foot <PAGE> of 6|";
  control.PageBorderStyle = 2;
  ASSERT_EQ(control.TotalPages(), 6);
  ASSERT_TRUE(control.Render());
  const std::vector<std::string> pages = testkit::PdfPages(pdf_);
  ASSERT_EQ(pages.size(), 6u);
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    EXPECT_NE(pages[i].find("Head " + number), std::string::npos) << pages[i];
    EXPECT_NE(pages[i].find("Middle text"), std::string::npos) << pages[i];
    // The right part of the header escapes its tag, so the literal text must survive on the page.
    EXPECT_NE(pages[i].find("<PAGE>"), std::string::npos) << pages[i];
    EXPECT_NE(pages[i].find("Foot " + number + " of 6"), std::string::npos) << pages[i];
  }
  // The near node ends at (140, 80), well inside the 697 by 1026 units of the first page.
  EXPECT_NE(pages[0].find("Origin shape"), std::string::npos) << "the net is on page 1";
  EXPECT_EQ(pages[1].find("Origin shape"), std::string::npos) << "and only there";
}

}  // namespace
