/*
 * Checks Misc's dialogs, program exit, sounds, pauses and coordinate conversion.
 * RecordingUiServices takes the place of the user: tests queue answers in it, and Misc's prompts
 * and messages are read back from it. Ending the program is tested once with endProgram replaced,
 * so the test can go on, and once in a death test where the process really exits.
 */
#include "Misc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

class MiscTest : public testing::Test {
 protected:
  // Declared before misc, which is constructed from it.
  ui::RecordingUiServices ui;
  Misc misc{ui};
};

TEST_F(MiscTest, AFolderIsChosenUnderThePromptOrNothingWhenCancelled) {
  // Answers are used up in order: the first call gets the path, the second gets nullopt, a
  // cancelled dialog, which BrowseForFolder turns into an empty string.
  ui.folders = {std::string("/srv/patterns"), std::nullopt};
  EXPECT_EQ(misc.BrowseForFolder(77, "Pattern files"), "/srv/patterns");
  EXPECT_EQ(misc.BrowseForFolder(0), "");
  ASSERT_EQ(ui.folderChoices.size(), 2u);
  EXPECT_EQ(ui.folderChoices[0].prompt, "Pattern files");
  EXPECT_EQ(ui.folderChoices[0].ownerWindow, 77);
  EXPECT_EQ(ui.folderChoices[1].prompt, "");
}

TEST_F(MiscTest, AFatalExitShowsTheMessageThenEndsWithStatusOne) {
  std::vector<int> ended;
  misc.endProgram = [&](int status) { ended.push_back(status); };
  misc.AppFatalExit("The settings are damaged.");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The settings are damaged.");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::Ok);
  EXPECT_EQ(ended, std::vector<int>{1});
}

TEST(MiscFatalExit, TheProgramEndsWithStatusOne) {
  // A plain fork carries over only the calling thread, which is risky if others are running. This
  // style starts the test program afresh for the child process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ui::RecordingUiServices ui;
  Misc misc{ui};
  EXPECT_EXIT(misc.AppFatalExit("bye"), testing::ExitedWithCode(1), "");
}

TEST_F(MiscTest, TheIllegalOperationExitIsNotCarriedOut) {
  const com::ComError e = testkit::Catch([&] { misc.AppFatalExitIllegalOperation(); });
  EXPECT_EQ(e.number(), com::kMethodNotSupported);
  EXPECT_EQ(e.description(), "not supported");
  EXPECT_EQ(e.source(), "AppFatalExitIllegalOperation");
}

TEST_F(MiscTest, BeepsSleepsAndBreaksReturn) {
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(misc.Beep(440, 50), 1);
  EXPECT_GE(clock.elapsed(), 50);
  EXPECT_EQ(misc.Beep(36, 10), 0);
  EXPECT_EQ(misc.Beep(32768, 10), 0);
  EXPECT_EQ(misc.Beep(440, -1), 1);
  clock.restart();
  misc.AppSleep(30);
  EXPECT_GE(clock.elapsed(), 30);
  // A negative pause has to return. Read as an unsigned count of milliseconds, -1 would last about
  // 49 days.
  misc.AppSleep(-1);
  misc.MessageBeep();
  misc.MessageBeep(ExclamationBeep);
  misc.AppBreak();
}

TEST_F(MiscTest, PointsConvertBetweenAWindowAndTheScreenAndBack) {
  QWidget top;
  top.setGeometry(100, 50, 200, 150);
  QWidget child(&top);
  child.setGeometry(10, 20, 50, 40);
  top.show();
  // Asking for winId() gives the child a native window of its own, so the handle stands for the
  // child and not for `top`.
  const int32_t handle = int32_t(uint32_t(child.winId()));
  int32_t x = 3, y = 4;
  ASSERT_TRUE(misc.CoordsClientToScreen(handle, x, y));
  // The child sits at (10, 20) inside `top`, so its point (3, 4) is (13, 24) there. Mapping from
  // `top` checks the child's offset independently.
  const QPoint screen = top.mapToGlobal(QPoint(13, 24));
  EXPECT_EQ(x, screen.x());
  EXPECT_EQ(y, screen.y());
  ASSERT_TRUE(misc.CoordsScreenToClient(handle, x, y));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);

  int32_t a = 7, b = 8;
  EXPECT_FALSE(misc.CoordsClientToScreen(handle + 100000, a, b));
  EXPECT_FALSE(misc.CoordsScreenToClient(0, a, b));
  // A failed conversion must leave the caller's coordinates untouched.
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
}

}  // namespace
