/*
 * Drives a visible ThumbNetBws with mouse clicks, keys and direct calls, and checks its paging,
 * selection, zoom, copying, preview and error reporting. The tests write pattern files to a folder
 * first and then have the browser read it through LoadNets, RefreshNets or ChangePath. Positions
 * given to Net() count from 1 within the page shown, and 0 as a selection or page number means
 * none. What leaves the browser is observed through the recorded events, the shared clipboard, and
 * the ui and logger objects that come with the base fixture.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "ThumbNet.h"
#include "ThumbNetBws.h"
#include "com/com_error.h"
#include "diagram/flow_diagram.h"
#include "pattern_folder.h"
#include "qt_app.h"
#include "status_panel.h"

namespace {

using studio_test::PatternFolder;

// A browser over a folder of patterns made in the test, copying to a clipboard of its own; it
// records its click, double-click and preview events.
class ThumbnailBrowser : public studio_test::StudioHome {
 protected:
  // The Qt application must exist before a widget is made, so App() comes first. The message texts
  // are set before anything is loaded because tests compare against them. Key and focus checks
  // depend on the window being active, so the assertion ends the test early if it never becomes
  // so.
  void SetUp() override {
    studio_test::App();
    StudioHome::SetUp();
    browser = std::make_unique<ThumbNetBws>(nullptr, clipboard);
    browser->msgPathNotFound = "Not found";
    browser->msgStatusLoadingPatterns = "Loading";
    browser->msgSelectPatternPath = "Pattern folder";
    browser->resize(330, 400);
    browser->show();
    browser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser.get()));
    // The handlers capture the fixture and write to its members, so the browser must not raise
    // events once those are gone.
    browser->NetClickEvent.Subscribe([this](int32_t zoom) { clicks.push_back(zoom); });
    browser->NetDoubleClickEvent.Subscribe([this] { ++doubleClicks; });
    browser->NetPreviewEvent.Subscribe([this](const std::string& path) { previews.push_back(path); });
  }
  void TearDown() override {
    // Members are destroyed in reverse order, which would take the recording vectors before the
    // browser. Resetting it here ends the handlers first, and does so before the base fixture is
    // torn down.
    browser.reset();
    StudioHome::TearDown();
  }

  // Can be called repeatedly in one test; the browser then starts again on page 1 of the new set.
  void Load(int pCount) {
    patterns.Make(pCount);
    browser->LoadNets(patterns.path());
  }

  // The file names the page shows, top to bottom.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= browser->NetsShown(); ++i) names.push_back(browser->Net(i)->Caption());
    return names;
  }

  // Sends a real mouse event, so selection, focus and the click event come about as they do for a
  // user. The index is a position on the current page, not in the folder.
  void Click(int32_t pIndex) { QTest::mouseClick(browser->Net(pIndex), Qt::LeftButton); }

  std::string Caption() const { return browser->Status().Caption().toStdString(); }

  PatternFolder patterns;
  // Shared with the browser so that a test can seed it beforehand, read it afterwards, or paste
  // from it into another diagram.
  std::shared_ptr<diagram::MemoryClipboard> clipboard = std::make_shared<diagram::MemoryClipboard>();
  std::unique_ptr<ThumbNetBws> browser;
  std::vector<int32_t> clicks;
  int doubleClicks = 0;
  std::vector<std::string> previews;
};

TEST_F(ThumbnailBrowser, PagesHoldTwentyPatternsAndTheLastOneTheRest) {
  struct Case {
    int files;
    int32_t pages;
    int32_t lastPage;
  };
  // The counts sit on both sides of a page boundary: 40 files fill exactly 2 pages with no empty
  // third, while 45 give 20 + 20 + 5, so 3 pages with 5 on the last.
  for (const Case c : {Case{1, 1, 1}, Case{20, 1, 20}, Case{21, 2, 1}, Case{40, 2, 20}, Case{45, 3, 5}}) {
    SCOPED_TRACE(c.files);
    Load(c.files);
    EXPECT_EQ(browser->PagesCount(), c.pages);
    EXPECT_EQ(browser->PageSelected(), 1);
    EXPECT_EQ(browser->NetsShown(), std::min(c.files, 20));
    browser->GoLastPage();
    EXPECT_EQ(browser->PageSelected(), c.pages);
    EXPECT_EQ(browser->NetsShown(), c.lastPage);
    EXPECT_EQ(Caption(), patterns.path());
  }
}

TEST_F(ThumbnailBrowser, PagingStopsAtBothEndsAndEveryPageStartsUnselected) {
  Load(45);
  EXPECT_EQ(Shown().front(), "pattern01");
  browser->GoPreviousPage();
  browser->GoFirstPage();
  EXPECT_EQ(browser->PageSelected(), 1);
  // Selects something on page 1, so that the 0 read after turning the page shows the selection was
  // dropped rather than never made.
  Click(3);
  browser->GoNextPage();
  EXPECT_EQ(browser->PageSelected(), 2);
  EXPECT_EQ(Shown().front(), "pattern21");
  EXPECT_EQ(browser->SelectedNet(), 0);
  EXPECT_EQ(browser->GetZoomValue(), 0);
  browser->GoLastPage();
  browser->GoNextPage();
  browser->GoLastPage();
  EXPECT_EQ(browser->PageSelected(), 3);
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"pattern41", "pattern42", "pattern43", "pattern44", "pattern45"}));
  browser->GoPreviousPage();
  EXPECT_EQ(browser->PageSelected(), 2);
  browser->GoFirstPage();
  EXPECT_EQ(browser->PageSelected(), 1);
}

TEST_F(ThumbnailBrowser, PatternFilesAreTakenByTheirExtensionInAnyCaseAndListedByName) {
  // Added in reverse order and mixed case: a plain byte comparison would list "B" before "a", so
  // the expected a, B, c needs an order that ignores case.
  for (const char* name : {"c.Wft", "B.WFT", "a.wft"}) patterns.Add(name);
  // Near misses: a longer extension, a different one, and a name shorter than the extension
  // itself.
  for (const char* name : {"d.wftx", "e.xml", "ft"}) patterns.Add(name);
  browser->LoadNets(patterns.path());
  EXPECT_EQ(browser->PagesCount(), 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "B", "c"}));
}

TEST_F(ThumbnailBrowser, AnEmptyFolderShowsNoPageAndAMissingOneKeepsThePageShown) {
  patterns.Make(0);
  browser->LoadNets(patterns.path());
  EXPECT_EQ(browser->PagesCount(), 0);
  EXPECT_EQ(browser->PageSelected(), 0);
  EXPECT_EQ(browser->NetsShown(), 0);
  // With no pages, moving forward or to the end must leave the page number at 0.
  browser->GoNextPage();
  browser->GoLastPage();
  EXPECT_EQ(browser->PageSelected(), 0);

  Load(3);
  Click(2);
  const std::string missing = patterns.path() + "/missing";
  browser->LoadNets(missing);
  EXPECT_EQ(Caption(), "Not found");
  // The missing path becomes the actual path even though the thumbnails and selection still belong
  // to the folder loaded before.
  EXPECT_EQ(browser->ActualPath(), missing);
  EXPECT_EQ(browser->PagesCount(), 1);
  EXPECT_EQ(browser->NetsShown(), 3);
  EXPECT_EQ(browser->SelectedNet(), 2);
}

TEST_F(ThumbnailBrowser, AClickedThumbnailIsTheSelectedOneAndTheArrowKeysMoveTheSelection) {
  Load(3);
  Click(2);
  EXPECT_EQ(browser->SelectedNet(), 2);
  EXPECT_TRUE(browser->Net(2)->Selected());
  // The event carries the thumbnail's zoom, 50 at the start, not its index.
  EXPECT_EQ(clicks, std::vector<int32_t>{50});
  QTest::keyClick(browser->Net(2), Qt::Key_Down);
  EXPECT_EQ(browser->SelectedNet(), 3);
  EXPECT_FALSE(browser->Net(2)->Selected());
  // Down on the last thumbnail neither wraps round nor turns the page.
  QTest::keyClick(browser->Net(3), Qt::Key_Down);
  EXPECT_EQ(browser->SelectedNet(), 3);
  EXPECT_EQ(browser->PageSelected(), 1);
  browser->GoPreviousNet();
  // Pending events are run before the selection is read after GoPreviousNet or GoNextNet. The
  // selection goes from 3 to 2 to 1, stays at 1 on Up, then returns to 2.
  QCoreApplication::processEvents();
  EXPECT_EQ(browser->SelectedNet(), 2);
  browser->GoPreviousNet();
  QCoreApplication::processEvents();
  QTest::keyClick(browser->Net(1), Qt::Key_Up);
  EXPECT_EQ(browser->SelectedNet(), 1);
  browser->GoNextNet();
  QCoreApplication::processEvents();
  EXPECT_EQ(browser->SelectedNet(), 2);
}

TEST_F(ThumbnailBrowser, ASelectedThumbnailFurtherDownIsScrolledIntoView) {
  Load(20);
  const QScrollBar& bar = *browser->findChild<QScrollArea*>("ssScroll")->verticalScrollBar();
  Click(1);
  // Nineteen key presses lead from 1 to 20, each sent to the thumbnail selected at that moment.
  for (int i = 1; i < 20; ++i) QTest::keyClick(browser->Net(i), Qt::Key_Down);
  EXPECT_EQ(browser->SelectedNet(), 20);
  EXPECT_GT(bar.value(), 0);
  const QWidget& viewport = *browser->findChild<QScrollArea*>("ssScroll")->viewport();
  // The thumbnail's lower edge must lie no deeper than the scroll offset plus the visible height,
  // so it isn't cut off at the bottom.
  EXPECT_LE(browser->Net(20)->geometry().bottom(), bar.value() + viewport.height());
  // A page built again starts at the top.
  browser->RefreshNets();
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(ThumbnailBrowser, ZoomReachesTheSelectedThumbnailOrTheWholePage) {
  Load(25);
  // Without a selection and without the second argument there is nothing to zoom, so the
  // thumbnails stay at 50.
  browser->SetZoomValue(80);
  EXPECT_EQ(browser->Net(1)->GetZoom(), 50);
  Click(2);
  browser->SetZoomValue(80);
  EXPECT_EQ(browser->GetZoomValue(), 80);
  EXPECT_EQ(browser->Net(1)->GetZoom(), 50);
  browser->SetZoomValue(150, true);
  for (int32_t i = 1; i <= browser->NetsShown(); ++i) EXPECT_EQ(browser->Net(i)->GetZoom(), 150);
  // Zoom belongs to the thumbnails shown; a newly built page starts at 50 again, even after the
  // whole page was set to 150.
  browser->GoNextPage();
  EXPECT_EQ(browser->Net(1)->GetZoom(), 50);
}

TEST_F(ThumbnailBrowser, PreviewNamesTheSelectedFileAndDoubleClickFollowsTheSelection) {
  Load(45);
  browser->ShowPreview();
  EXPECT_TRUE(previews.empty());
  browser->GoLastPage();
  // Position 5 on page 3 is file (3 - 1) * 20 + 5 = 45, so the preview must add the page offset to
  // the position.
  Click(5);
  browser->ShowPreview();
  EXPECT_EQ(previews, std::vector<std::string>{patterns.file(45)});

  QTest::mouseDClick(browser->Net(3), Qt::LeftButton);
  EXPECT_EQ(browser->SelectedNet(), 3);
  EXPECT_EQ(doubleClicks, 1);
}

TEST_F(ThumbnailBrowser, CopyPutsTheSelectedPatternsShapesOnTheClipboardAndNothingWithoutASelection) {
  Load(2);
  clipboard->setContent("earlier");
  browser->CopyToClipboard();
  EXPECT_EQ(clipboard->content(), "earlier");
  Click(2);
  browser->CopyToClipboard();
  // Pasting into a separate diagram on the same clipboard shows that the copied content is usable,
  // not merely present.
  diagram::FlowDiagram pasted(clipboard);
  ASSERT_TRUE(pasted.paste());
  EXPECT_EQ(pasted.nodes().Count(), patterns.Shapes());
  // The thumbnail's own diagram holds one node more than is copied.
  EXPECT_EQ(pasted.nodes().Count() + 1, browser->Net(2)->Diagram().nodes().Count());
}

TEST_F(ThumbnailBrowser, AFileThatIsNoPatternShowsEmptyAndCopiesNothing) {
  patterns.Make(1);
  // The elements are left unclosed, so the file is listed by its extension but yields no nodes.
  patterns.Add("broken.wft", "<Net><Entities>");
  browser->LoadNets(patterns.path());
  ASSERT_EQ(Shown(), (std::vector<std::string>{"broken", "pattern01"}));
  EXPECT_EQ(browser->Net(1)->Diagram().nodes().Count(), 0);
  clipboard->setContent("earlier");
  Click(1);
  browser->CopyToClipboard();
  // Unlike a copy without a selection, which keeps the earlier content, copying an empty diagram
  // leaves the clipboard without any.
  EXPECT_FALSE(clipboard->content().has_value());
}

TEST_F(ThumbnailBrowser, ChangePathLoadsTheChosenFolderAndACancelChangesNothing) {
  Load(3);
  PatternFolder other;
  other.Make(21);
  // Answers for two folder dialogs in turn: the empty one is a cancel, the second picks the folder
  // of 21 files, hence 2 pages.
  ui.folders = {std::nullopt, other.path()};
  browser->ChangePath();
  EXPECT_EQ(browser->ActualPath(), patterns.path());
  EXPECT_EQ(browser->PagesCount(), 1);
  browser->ChangePath();
  ASSERT_EQ(ui.folderChoices.size(), 2u);
  EXPECT_EQ(ui.folderChoices[1].prompt, "Pattern folder");
  EXPECT_EQ(browser->ActualPath(), other.path());
  EXPECT_EQ(browser->PagesCount(), 2);
}

TEST_F(ThumbnailBrowser, RefreshTakesTheFolderAgain) {
  Load(3);
  patterns.Add("z.wft");
  browser->RefreshNets();
  EXPECT_EQ(browser->NetsShown(), 4);
}

}  // namespace

TEST_F(ThumbnailBrowser, TabLeavesForTheHostsNextControl) {
  // The host owns both controls as their parent and deletes them when the test ends.
  QWidget host;
  auto* inHost = new ThumbNetBws(&host, clipboard);
  auto* next = new QLineEdit(&host);
  next->setObjectName("next");
  inHost->resize(330, 300);
  next->move(0, 310);
  host.show();
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  patterns.Make(2);
  inHost->LoadNets(patterns.path());
  QTest::mouseClick(inHost->Net(1), Qt::LeftButton);
  ASSERT_TRUE(inHost->Net(1)->hasFocus());
  // A second thumbnail is there to take the focus, yet Tab must skip it and leave the browser with
  // its selection unchanged.
  QTest::keyClick(inHost->Net(1), Qt::Key_Tab);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_EQ(inHost->SelectedNet(), 1);
}

TEST_F(ThumbnailBrowser, AnErrorOfTheHostsHandlerIsReportedAndGoesNoFurther) {
  Load(2);
  // Thrown from inside a mouse event; Qt does not support exceptions passing through its event
  // delivery, so the browser has to catch it. The selection still stands afterwards, and the
  // error's number 5 reaches the log.
  browser->NetClickEvent.Subscribe([](int32_t) { throw com::ComError(5, "Invalid procedure call"); });
  Click(2);
  EXPECT_EQ(browser->SelectedNet(), 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  ASSERT_FALSE(logger.calls.empty());
  EXPECT_EQ(logger.calls.back().number, 5);
  EXPECT_NE(logger.calls.back().source.find(" NetBws.Net_GotFocus() "), std::string::npos);
}
