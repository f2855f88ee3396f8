#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "frmPrintPreview.h"
#include "open_document.h"
#include "pdf_pages.h"
#include "qt/print/flow_print_control.h"
#include "qt/print/printer_source.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The last line of a page's text that holds more than blanks, without its trailing blanks.
std::string LastLine(const std::string& page) {
  const size_t end = page.find_last_not_of(" \n");
  if (end == std::string::npos) return {};
  const size_t feed = page.rfind('\n', end);
  const size_t start = feed == std::string::npos ? 0 : feed + 1;
  return page.substr(start, end + 1 - start);
}

class PrintPreviewWindow : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  }
  void TearDown() override {
    window.reset();
    print::SetPrinterSource(previous);
    DocumentEditorHome::TearDown();
  }

  // Prints go to a PDF file, or there is no printer at all.
  void UsePrinters(int count) {
    previous = print::SetPrinterSource(
        {[count] { return count; }, [this] { return testkit::PdfPrinter(QString::fromStdString(pdf)); }});
  }

  // The preview over the document's current net, up and past its first activation.
  void Open() {
    window = std::make_unique<frmPrintPreview>();
    window->FlowHandle = document->GetAddFlowHandle();
    window->DocumentCaption = document->Caption();
    window->BusinessProcessName = document->GetBusinessProcess()->GetDefaultDescription();
    window->NetName = document->GetActualNetName();
    window->show();
    QTest::qWait(20);
  }

  // Spreads the net over more than one page: one shape moved far to the right and down.
  void WidenNet() {
    diagram::FlowDiagram& flow = *document->GetAddFlowHandle();
    diagram::FlowNode& node = flow.nodes().Item(1);
    node.setLeft(node.Left() + 1500);
    node.setTop(node.Top() + 800);
  }

  template <class Control>
  Control& Find(const char* name) {
    auto* control = window->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  std::string Label(const char* name) { return Find<QLabel>(name).text().toStdString(); }
  std::string Pages() { return Label("lblPages"); }
  std::string Zoom() { return Label("lblZoomValue"); }
  int32_t Total() { return window->PrnFlow().TotalPages(); }
  std::string PagesOf(int32_t page, int32_t total) {
    return std::to_string(page) + " - " + std::to_string(total);
  }

  // A key released in the page view, which has the focus.
  void Release(Qt::Key key, Qt::KeyboardModifiers modifiers, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyRelease(window->PrnFlow().View(), key, modifiers);
  }
  void Keypad(Qt::Key key, int times) { Release(key, Qt::KeypadModifier, times); }

  // Sets the four page margins to `twips` in the page setup dialog, then OK or Cancel.
  void AnswerPageSetup(bool ok, int twips) {
    studio_test::AnswerNext<QDialog>([ok, twips](QDialog& setup) {
      ASSERT_EQ(setup.objectName(), "frmPageSettings");
      for (const char* name : {"pvMarginLeft", "pvMarginTop", "pvMarginRight", "pvMarginBottom"})
        setup.findChild<QSpinBox*>(name)->setValue(twips);
      setup.findChild<QPushButton*>(ok ? "cmdOk" : "cmdCancel")->click();
    });
  }

  const std::string pdf = home.file("preview.pdf");
  print::PrinterSource previous;
  std::unique_ptr<frmPrintPreview> window;
};

// Without a printer the pages are laid out on A4 and shown; Print asks for the PDF file, the
// net's name proposed, and writes every page into it.
TEST_F(PrintPreviewWindow, WithNoPrinterItShowsThePagesAndPrintsIntoThePdfTheUserNames) {
  ASSERT_FALSE(testkit::PdfToText().isEmpty())
      << "pdftotext (poppler-utils) is not installed: run scripts/setup.sh";
  WidenNet();
  UsePrinters(0);
  Open();
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(window->isVisible());
  QWidget* view = window->PrnFlow().View();
  EXPECT_TRUE(view->isVisible());
  const int32_t total = Total();
  ASSERT_GT(total, 1);
  EXPECT_EQ(Pages(), PagesOf(1, total));
  EXPECT_EQ(window->PrnFlow().PaperSize(), QPageSize(QPageSize::A4).size(QPageSize::Point));
  // The page stands out white against the colour around it.
  const QImage shown = view->grab().toImage();
  int white = 0;
  for (int y = 0; y < shown.height(); y += 4)
    for (int x = 0; x < shown.width(); x += 4) white += shown.pixelColor(x, y) == Qt::white;
  EXPECT_GT(white, 100);
  studio_test::ShotIfAsked("i62a-preview-without-printer");

  const std::string chosen = home.file("Claims net.pdf");
  ui.files = {std::nullopt, chosen};
  Find<QPushButton>("cmdPrint").click();
  EXPECT_FALSE(std::filesystem::exists(chosen)) << "cancelled";
  Find<QPushButton>("cmdPrint").click();
  ASSERT_EQ(ui.saveChoices.size(), 2u);
  EXPECT_EQ(ui.saveChoices[1].fileName, document->GetActualNetName() + ".pdf");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->PrnFlow().PreviewOnScreen);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  const std::vector<std::string> pages = testkit::PdfPages(QString::fromStdString(chosen));
  ASSERT_EQ(pages.size(), size_t(total));
  const std::string process = document->GetBusinessProcess()->GetDefaultDescription();
  for (size_t page = 0; page < pages.size(); ++page) {
    EXPECT_NE(pages[page].find(process), std::string::npos) << page + 1 << ": " << pages[page];
    EXPECT_NE(pages[page].find(document->GetActualNetName()), std::string::npos) << pages[page];
    EXPECT_TRUE(testkit::EndsWith(LastLine(pages[page]), " " + std::to_string(page + 1))) << pages[page];
  }
}

TEST_F(PrintPreviewWindow, OpensOnTheFirstPageAtFullSizeWithItsTexts) {
  UsePrinters(1);
  Open();
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isMaximized());
  EXPECT_EQ(window->windowTitle().toStdString(), " Print Preview");
  EXPECT_EQ(Find<QPushButton>("cmdNextPage").toolTip().toStdString(), "Next Page");
  EXPECT_EQ(Find<QPushButton>("cmdPageSetup").toolTip().toStdString(), "Page Setup");
  EXPECT_GE(Total(), 1);
  EXPECT_EQ(Pages(), PagesOf(1, Total()));
  EXPECT_EQ(Zoom(), "100%");
  EXPECT_EQ(window->PrnFlow().ZoomFactor(), 100);
  EXPECT_EQ(window->PrnFlow().DiagramWindow(), document->GetAddFlowHandle());
  // What it prints is titled with the net, not the document's file.
  EXPECT_EQ(window->PrnFlow().DocumentTitle, document->GetActualNetName());
  // The page view fills the window under the caption strip and the toolbar.
  QWidget* view = window->PrnFlow().View();
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->geometry().bottom(), window->height() - 1);
  EXPECT_EQ(view->width(), window->width());
  EXPECT_EQ(view->y(), Find<QWidget>("panelToolBar").geometry().bottom() + 1);
}

TEST_F(PrintPreviewWindow, TheKeypadZoomsBetweenTenAndFourHundredPercent) {
  UsePrinters(1);
  Open();
  Keypad(Qt::Key_Plus, 30);
  EXPECT_EQ(Zoom(), "400%");
  Keypad(Qt::Key_Plus, 1);
  EXPECT_EQ(Zoom(), "400%");
  EXPECT_EQ(window->PrnFlow().ZoomFactor(), 400);
  Keypad(Qt::Key_Minus, 30);
  EXPECT_EQ(Zoom(), "100%");
  Keypad(Qt::Key_Minus, 9);
  EXPECT_EQ(Zoom(), "10%");
  Keypad(Qt::Key_Minus, 1);
  EXPECT_EQ(Zoom(), "10%");
  EXPECT_EQ(window->PrnFlow().ZoomFactor(), 10);
  // The plus of the main keys and a held key's repeats do not zoom.
  Release(Qt::Key_Plus, Qt::NoModifier);
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Plus, Qt::KeypadModifier, "+", true);
  QApplication::sendEvent(window->PrnFlow().View(), &repeat);
  EXPECT_EQ(Zoom(), "10%");
  Find<QPushButton>("cmdZoomIn").click();
  EXPECT_EQ(Zoom(), "20%");
}

// What the screen shows of the page view once the window has been painted: the buttons and keys
// only change the view's settings, so a view left unpainted would keep the page seen before.
TEST_F(PrintPreviewWindow, TheScreenShowsEachPageAndZoomTheButtonsChoose) {
  WidenNet();
  UsePrinters(1);
  Open();
  ASSERT_GT(Total(), 1);
  auto* area = qobject_cast<QScrollArea*>(window->PrnFlow().View());
  ASSERT_NE(area, nullptr);
  const QRect viewport(area->viewport()->mapTo(window.get(), QPoint(0, 0)), area->viewport()->size());
  // The screen once it has settled: two grabs a moment apart show the same, however long a busy
  // machine takes to paint.
  auto onScreen = [&] {
    const auto grab = [&] { return window->screen()->grabWindow(window->winId()).toImage().copy(viewport); };
    QImage shown = grab();
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired();) {
      QTest::qWait(20);
      QImage again = grab();
      if (again == shown) break;
      shown = std::move(again);
    }
    return shown;
  };
  const QImage first = onScreen();
  Find<QPushButton>("cmdNextPage").click();
  const QImage second = onScreen();
  EXPECT_NE(second, first) << "the second page is shown";
  Find<QPushButton>("cmdFirstPage").click();
  EXPECT_EQ(onScreen(), first);

  const QSize full = area->widget()->size();
  Find<QPushButton>("cmdZoomOut").click();
  EXPECT_NEAR(area->widget()->width(), full.width() * 0.9, 1);
  EXPECT_NEAR(area->widget()->height(), full.height() * 0.9, 1);
  EXPECT_NE(onScreen(), first);
  Find<QPushButton>("cmdZoomIn").click();
  EXPECT_EQ(area->widget()->size(), full);
  EXPECT_EQ(onScreen(), first);
}

TEST_F(PrintPreviewWindow, AltArrowsPageWithinThePages) {
  WidenNet();
  UsePrinters(1);
  Open();
  const int32_t total = Total();
  ASSERT_GT(total, 2);
  Release(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Pages(), PagesOf(1, total));
  Release(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Pages(), PagesOf(2, total));
  EXPECT_EQ(window->PrnFlow().ShownPage(), 2);
  Release(Qt::Key_Right, Qt::NoModifier);
  Release(Qt::Key_Right, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_EQ(Pages(), PagesOf(2, total));
  Release(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Pages(), PagesOf(total, total));
  Release(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Pages(), PagesOf(total, total));
  EXPECT_EQ(window->PrnFlow().ShownPage(), total);
  Release(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Pages(), PagesOf(total - 1, total));
  Release(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(Pages(), PagesOf(1, total));
  Find<QPushButton>("cmdLastPage").click();
  EXPECT_EQ(Pages(), PagesOf(total, total));
}

TEST_F(PrintPreviewWindow, CtrlPPrintsEveryPageAndCtrlAltPDoesNothing) {
  WidenNet();
  UsePrinters(1);
  Open();
  Release(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  QTest::qWait(20);
  EXPECT_EQ(QApplication::activeModalWidget(), window.get());
  EXPECT_FALSE(std::filesystem::exists(pdf));

  Release(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_TRUE(window->PrnFlow().PreviewOnScreen);
  EXPECT_TRUE(window->isVisible());
  ASSERT_FALSE(testkit::PdfToText().isEmpty())
      << "pdftotext (poppler-utils) is not installed: run scripts/setup.sh";
  const std::vector<std::string> pages = testkit::PdfPages(QString::fromStdString(pdf));
  ASSERT_EQ(pages.size(), size_t(Total()));
  // The shipped settings print the process and the net in the header and the page in the footer.
  const std::string process = document->GetBusinessProcess()->GetDefaultDescription();
  for (size_t page = 0; page < pages.size(); ++page) {
    EXPECT_NE(pages[page].find(process), std::string::npos) << page + 1 << ": " << pages[page];
    EXPECT_NE(pages[page].find(document->GetActualNetName()), std::string::npos) << pages[page];
    EXPECT_TRUE(testkit::EndsWith(LastLine(pages[page]), " " + std::to_string(page + 1))) << pages[page];
  }
}

TEST_F(PrintPreviewWindow, APageSetupOkRestartsAtPageOneOfTheNewCountAndKeepsTheZoom) {
  WidenNet();
  UsePrinters(1);
  Open();
  const int32_t before = Total();
  Keypad(Qt::Key_Plus, 2);
  Release(Qt::Key_Down, Qt::AltModifier);
  AnswerPageSetup(true, 1440);
  Release(Qt::Key_P, Qt::AltModifier);
  EXPECT_GT(Total(), before);
  EXPECT_EQ(Pages(), PagesOf(1, Total()));
  EXPECT_EQ(window->PrnFlow().TopMargin, 1440);
  EXPECT_EQ(window->PrnFlow().ShownPage(), 1);
  EXPECT_EQ(Zoom(), "120%");
  EXPECT_EQ(window->PrnFlow().ZoomFactor(), 120);
}

TEST_F(PrintPreviewWindow, APageSetupCancelAppliesNothingAgain) {
  WidenNet();
  UsePrinters(1);
  Open();
  const int32_t before = Total();
  Release(Qt::Key_Down, Qt::AltModifier);
  // The stored settings change behind the dialog; a cancelled dialog must not bring them in.
  studio_test::AnswerNext<QDialog>([](QDialog& setup) {
    const xml::Node settings = cCustomize().GetPageSettings();
    settings.selectSingleNode("Margins/Top").setText("1440");
    settings.selectSingleNode("Margins/Left").setText("1440");
    cCustomize().SetPageSettings(settings);
    setup.findChild<QPushButton*>("cmdCancel")->click();
  });
  Find<QPushButton>("cmdPageSetup").click();
  EXPECT_EQ(Total(), before);
  EXPECT_EQ(Pages(), PagesOf(before, before));
  EXPECT_EQ(window->PrnFlow().TopMargin, 720);
}

TEST_F(PrintPreviewWindow, EscapeClosesWithoutTouchingTheDocument) {
  UsePrinters(1);
  const std::string before = document->GetDocumentAsXML();
  Open();
  Release(Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(document->GetDocumentAsXML(), before);
  EXPECT_FALSE(document->DocumentChanged());
}

// The program's command opens the preview modally over the active document's net.
TEST_F(PrintPreviewWindow, ThePrintPreviewCommandShowsTheActiveDocumentsNet) {
  UsePrinters(1);
  frmPrintPreview* shown = nullptr;
  std::string pages;
  studio_test::AnswerNext<QDialog>([&](QDialog& modal) {
    shown = dynamic_cast<frmPrintPreview*>(&modal);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->FlowHandle, document->GetAddFlowHandle());
    EXPECT_EQ(shown->DocumentCaption, document->Caption());
    EXPECT_EQ(shown->BusinessProcessName, document->GetBusinessProcess()->GetDefaultDescription());
    EXPECT_EQ(shown->NetName, document->GetActualNetName());
    QTest::qWait(20);
    pages = shown->findChild<QLabel*>("lblPages")->text().toStdString();
    QTest::keyRelease(shown, Qt::Key_Escape);
  });
  VireoStudio::General::oApplication->oToolMain().Click("ID_PrintPreview");
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(pages.rfind("1 - ", 0), 0u) << pages;
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
