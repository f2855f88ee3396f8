/*
 * Opens the preview window on one generated pattern and works its zoom tools, keypad keys, and
 * close and maximise buttons. A zoom step starts from the number in the zoom box, and its result
 * goes to both the box and the thumbnail, so the tests compare the two.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <string>

#include "ThumbNet.h"
#include "frame_home.h"
#include "frmPreview.h"
#include "pattern_folder.h"

namespace {

// The preview of one pattern of a folder made in the test, shown without a modal run.
class PatternPreview : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    // The pattern file must exist before the preview is built on its path.
    patterns.Make(1);
    preview = std::make_unique<frmPreview>(patterns.file(1));
    preview->show();
  }
  void TearDown() override {
    // The window is destroyed before the base class takes its surroundings down; left to the
    // member's destructor, it would go only afterwards.
    preview.reset();
    FrameHome::TearDown();
  }

  QLineEdit& ZoomBox() const { return *preview->findChild<QLineEdit*>("ID_ZoomLevel"); }
  ThumbNet& Thumb() const { return *preview->findChild<ThumbNet*>("ThumbNet"); }
  void Tool(const char* pId) const { preview->findChild<QAction*>(pId)->trigger(); }

  studio_test::PatternFolder patterns;
  std::unique_ptr<frmPreview> preview;
};

TEST_F(PatternPreview, OpensThePatternAtOneHundredOnTopUnderTheThumbnailsCaption) {
  EXPECT_EQ(ZoomBox().text(), "100");
  EXPECT_EQ(Thumb().GetZoom(), 100);
  EXPECT_EQ(Thumb().Path(), patterns.file(1));
  // Shapes() leaves out the title, which the preview draws too, hence the one more.
  EXPECT_EQ(Thumb().Diagram().nodes().Count(), patterns.Shapes() + 1);
  EXPECT_EQ(preview->windowTitle(), "pattern01");
  EXPECT_TRUE(preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  for (int i = 0; i < 10; ++i) Tool("ID_ZoomIn");
  EXPECT_EQ(ZoomBox().text(), "200");
  EXPECT_EQ(Thumb().GetZoom(), 200);
}

// The limits apply after the step, whichever its direction: 15 - 10 = 5 is raised to 10, 995 + 10
// = 1005 is cut to 999, and 5000 - 10 = 4990 is cut to 999 although the tool zooms out.
TEST_F(PatternPreview, TheZoomToolsStepByTenWithinTenTo999) {
  struct Case {
    const char* shown;
    const char* tool;
    const char* zoom;
  };
  for (const Case c :
       {Case{"15", "ID_ZoomOut", "10"}, Case{"10", "ID_ZoomOut", "10"}, Case{"995", "ID_ZoomIn", "999"},
        Case{"5000", "ID_ZoomOut", "999"}, Case{"200", "ID_ZoomOut", "190"}}) {
    SCOPED_TRACE(std::string(c.shown) + " " + c.tool);
    ZoomBox().setText(c.shown);
    Tool(c.tool);
    EXPECT_EQ(ZoomBox().text(), c.zoom);
    EXPECT_EQ(Thumb().GetZoom(), std::stoi(c.zoom));
  }
}

TEST_F(PatternPreview, TheKeypadsPlusAndMinusZoomAndTheMainKeyboardsDoNot) {
  QTest::keyClick(preview.get(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(ZoomBox().text(), "110");
  // Sent to the zoom box and then to the window, so the key has to work in both places: 110 - 10 -
  // 10 = 90.
  QTest::keyClick(&ZoomBox(), Qt::Key_Minus, Qt::KeypadModifier);
  QTest::keyClick(preview.get(), Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(ZoomBox().text(), "90");
  QTest::keyClick(preview.get(), Qt::Key_Plus);
  EXPECT_EQ(Thumb().GetZoom(), 90);
}

TEST_F(PatternPreview, AZoomBoxWithoutANumberIsReportedAndTheZoomStays) {
  ZoomBox().setText("abc");
  Tool("ID_ZoomIn");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Thumb().GetZoom(), 100);
  // The text is left as typed, and the thumbnail keeps its zoom of 100.
  EXPECT_EQ(ZoomBox().text(), "abc");
  ASSERT_FALSE(logger.calls.empty());
  EXPECT_EQ(logger.calls.back().number, 13);
  EXPECT_NE(logger.calls.back().source.find(" frmPreview.ToolBarNet_ToolClick() "), std::string::npos);
}

TEST_F(PatternPreview, EscapeAndTheCloseButtonCloseTheWindow) {
  QTest::keyClick(preview.get(), Qt::Key_Escape);
  EXPECT_TRUE(preview->isHidden());
  // Closing only hides the window, so the same object can be shown again for the button.
  preview->show();
  preview->findChild<QPushButton*>("cmdClose")->click();
  EXPECT_TRUE(preview->isHidden());
}

TEST_F(PatternPreview, MaximiseTwiceGivesTheFormerSizeBack) {
  const QSize before = preview->size();
  QPushButton& maximise = *preview->findChild<QPushButton*>("cmdMaximized");
  maximise.click();
  EXPECT_TRUE(preview->isMaximized());
  maximise.click();
  EXPECT_FALSE(preview->isMaximized());
  EXPECT_EQ(preview->size(), before);
}

}  // namespace
