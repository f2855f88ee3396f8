/*
 * Checks that the document window counts its repainting locks and its waits, so that nested
 * callers can each take and give back their own. Locks show in the diagram view's
 * updatesEnabled(), waits in the override cursor, which Qt keeps as one stack for the whole
 * application. Each test gets a new window, and the cursor stack is emptied after it.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "../../studio_home.h"
#include "frmDocument.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"

namespace {

// The document window's repainting lock and wait pointer, on the real window offscreen.
class DocumentWindowBusy : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    studio_test::App();
    StudioHome::SetUp();
    window = std::make_unique<frmDocument>();
    window->show();
  }
  void TearDown() override {
    // The window goes first, so that it can give back its own waits; whatever is left on the
    // cursor stack is then removed, or it would reach the next test.
    window.reset();
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    StudioHome::TearDown();
  }

  QWidget* view() const { return window->findChild<diagram_view::FlowDiagramView*>("AddFlow"); }
  // overrideCursor() is null when nothing is set, so it is tested before its shape is read.
  static bool Waiting() {
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
  }

  std::unique_ptr<frmDocument> window;
};

TEST_F(DocumentWindowBusy, NestedLocksHoldTheDiagramUntilTheLastOneIsGivenBack) {
  ASSERT_NE(view(), nullptr);
  EXPECT_TRUE(view()->updatesEnabled());
  window->LockWindow(true);
  window->LockWindow(true);
  EXPECT_FALSE(view()->updatesEnabled());
  window->LockWindow(false);
  EXPECT_FALSE(view()->updatesEnabled());
  window->LockWindow(false);
  EXPECT_TRUE(view()->updatesEnabled());
  // a release without a lock changes nothing, and the next lock still holds
  window->LockWindow(false);
  EXPECT_TRUE(view()->updatesEnabled());
  window->LockWindow(true);
  EXPECT_FALSE(view()->updatesEnabled());
  window->LockWindow(false);
  EXPECT_TRUE(view()->updatesEnabled());
}

TEST_F(DocumentWindowBusy, TheWaitPointerShowsUntilEveryWaitIsOver) {
  window->SetWaitCursor(true);
  window->SetWaitCursor(true);
  EXPECT_TRUE(Waiting());
  window->SetWaitCursor(false);
  EXPECT_TRUE(Waiting());
  window->SetWaitCursor(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // an end without a start leaves another owner's pointer alone
  QGuiApplication::setOverrideCursor(Qt::CrossCursor);
  // The window has no wait of its own open here, so it must not pop the cross cursor pushed by
  // someone else.
  window->SetWaitCursor(false);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
  QGuiApplication::restoreOverrideCursor();
}

// Two waits are open, so the window has to take back both; one restore would leave a wait cursor
// on the stack.
TEST_F(DocumentWindowBusy, AWindowThatGoesWhileWaitingGivesThePointerBack) {
  window->SetWaitCursor(true);
  window->SetWaitCursor(true);
  window.reset();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
