/*
 * Drives real Qt widgets through Window, which knows them by integer handles, and checks each
 * effect on the widget itself, through Window's own getters, or both. Handles come from
 * Window::HandleOf, and a handle that belongs to no window must give false, 0 or an empty text.
 * The widgets need a QApplication that exists before a fixture is built.
 */
#include "Window.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "device_context.h"
#include "testkit.h"

namespace {

// Each test gets its own widget, already shown when its handle is taken, so tests can start from a
// visible window.
class Windows : public testing::Test {
 protected:
  void SetUp() override {
    widget.resize(160, 90);
    widget.show();
    handle = Window::HandleOf(widget);
  }
  QWidget widget;
  int32_t handle = 0;
  const Window window{};
};

TEST_F(Windows, CaptionEnableShowAndHideReachTheWidget) {
  EXPECT_EQ(window.GetCaption(handle), "");
  EXPECT_TRUE(window.SetCaption(handle, "Prozeß – Entwurf"));
  EXPECT_EQ(widget.windowTitle(), QString::fromUtf8("Prozeß – Entwurf"));
  EXPECT_EQ(window.GetCaption(handle), "Prozeß – Entwurf");
  EXPECT_EQ(window.GetClass(handle), "QWidget");

  // Without its second argument SetEnabled disables.
  EXPECT_TRUE(window.SetEnabled(handle));
  EXPECT_FALSE(widget.isEnabled());
  EXPECT_FALSE(window.IsEnabled(handle));
  EXPECT_TRUE(window.SetEnabled(handle, true));
  EXPECT_TRUE(widget.isEnabled());
  EXPECT_TRUE(window.IsEnabled(handle));

  EXPECT_TRUE(window.Show(handle, Hide));
  EXPECT_FALSE(widget.isVisible());
  EXPECT_FALSE(window.IsVisible(handle));
  EXPECT_TRUE(window.Show(handle));
  EXPECT_TRUE(widget.isVisible());
  EXPECT_TRUE(window.IsVisible(handle));
  EXPECT_TRUE(window.Show(handle, ShowMaximized));
  EXPECT_TRUE(window.IsMaximized(handle));
  EXPECT_TRUE(window.Show(handle, ShowMinimized));
  EXPECT_TRUE(window.IsMinimized(handle));
  // The window was maximized before it was minimized, yet Restore must clear both states and not
  // go back to maximized.
  EXPECT_TRUE(window.Show(handle, Restore));
  EXPECT_FALSE(window.IsMinimized(handle));
  EXPECT_FALSE(window.IsMaximized(handle));
  // Hiding first makes the next check count: ShowNoActivate itself has to bring the widget back.
  EXPECT_TRUE(window.Show(handle, Hide));
  EXPECT_TRUE(window.Show(handle, ShowNoActivate));
  EXPECT_TRUE(widget.isVisible());
  // A command the window system does not have changes nothing.
  EXPECT_FALSE(window.Show(handle, 8));
  EXPECT_TRUE(widget.isVisible());
  EXPECT_TRUE(window.HighlightCaption(handle));
  EXPECT_TRUE(window.HighlightCaption(handle, false));
}

TEST_F(Windows, AHandleOfNoWindowIsAnsweredWithNothing) {
  const int32_t none = handle + 100000;
  // The values start at 1 so that the sum of 0 shows that GetCoords clears them even when it
  // fails.
  int32_t left = 1, top = 1, right = 1, bottom = 1;
  EXPECT_FALSE(window.GetCoords(none, left, top, right, bottom));
  EXPECT_EQ(left + top + right + bottom, 0);
  EXPECT_FALSE(window.IsWindow(none));
  EXPECT_TRUE(window.IsWindow(handle));
  EXPECT_EQ(window.GetCaption(none), "");
  EXPECT_EQ(window.GetClass(none), "");
  // The braces run all the calls before the loop looks at the first answer. In SetChildOf only the
  // child is unknown, so a valid parent alone is not enough.
  for (const bool answer : {window.Show(none), window.SetCaption(none, "x"), window.BringToTop(none),
                            window.SetFocus(none), window.HighlightCaption(none), window.IsVisible(none),
                            window.IsEnabled(none), window.SetEnabled(none, true), window.Destroy(none),
                            window.Move(none, 0, 0, 10, 10), window.SetChildOf(handle, none)})
    EXPECT_FALSE(answer);
  EXPECT_TRUE(widget.isVisible());
  EXPECT_EQ(window.GetDC(none), 0);
  EXPECT_EQ(window.GetDesktopHandle(), 0);
}

TEST_F(Windows, DeviceContextsBelongToTheirWindowAndGoWithIt) {
  const int32_t hDC = window.GetDC(handle);
  ASSERT_NE(hDC, 0);
  const syscalls::DeviceContext* context = syscalls::FindDeviceContext(hDC);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->device, &widget);
  EXPECT_EQ(window.ReleaseDC(0, hDC), 0);  // not the window it was taken from
  EXPECT_EQ(window.ReleaseDC(handle, hDC), 1);
  // A context can be given back once; the second release finds nothing and answers 0.
  EXPECT_EQ(window.ReleaseDC(handle, hDC), 0);

  // Made with new because it has to be destroyed in the middle of the test, while its context is
  // still held.
  auto* other = new QWidget;
  other->show();
  const int32_t kept = window.GetDC(Window::HandleOf(*other));
  ASSERT_NE(syscalls::FindDeviceContext(kept), nullptr);
  delete other;
  // The context is looked up again by its number, since a pointer kept from before the delete
  // could no longer be used.
  EXPECT_EQ(syscalls::FindDeviceContext(kept), nullptr);
}

TEST_F(Windows, PlacesAndCoordinatesInPixels) {
  EXPECT_TRUE(window.Move(handle, 30, 40, 200, 100));
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  EXPECT_TRUE(window.GetCoords(handle, left, top, right, bottom));
  EXPECT_EQ(widget.frameGeometry(), QRect(30, 40, 200, 100));
  // Move takes a width and a height, GetCoords gives edges: 30 + 200 = 230 and 40 + 100 = 140.
  // These lie one past the last pixel, whereas QRect::right() would be 229.
  EXPECT_EQ(std::vector<int32_t>({left, top, right, bottom}), std::vector<int32_t>({30, 40, 230, 140}));

  window.MoveWindowOnTray(widget);
  // The available area leaves out panels and task bars, so the window ends up beside them and not
  // beneath.
  const QRect free = widget.screen()->availableGeometry();
  EXPECT_EQ(widget.frameGeometry().bottomRight(), free.bottomRight());
  EXPECT_EQ(widget.frameGeometry().size(), QSize(200, 100));
}

TEST_F(Windows, ChildWindowsAndTheirParents) {
  auto* inner = new QWidget(&widget);
  const int32_t innerHandle = Window::HandleOf(*inner);
  // The parent comes first and the child second, here and in SetChildOf.
  EXPECT_TRUE(window.IsChildOf(handle, innerHandle));
  EXPECT_FALSE(window.IsChildOf(innerHandle, handle));
  // A window cannot be put inside its own child.
  EXPECT_FALSE(window.SetChildOf(innerHandle, handle));

  QWidget other;
  other.setWindowTitle("other");
  other.show();
  const int32_t otherHandle = Window::HandleOf(other);
  EXPECT_TRUE(window.SetChildOf(handle, otherHandle));
  EXPECT_EQ(other.parentWidget(), &widget);
  EXPECT_FALSE(other.isWindow());
  // Qt hides a widget when its parent changes, so SetChildOf has to show it again; the same holds
  // on the way back below.
  EXPECT_TRUE(other.isVisible());
  // A parent handle of 0 makes the child a top-level window again.
  EXPECT_TRUE(window.SetChildOf(0, Window::HandleOf(other)));
  EXPECT_TRUE(other.isWindow());
  EXPECT_TRUE(other.isVisible());
}

TEST_F(Windows, TopLevelWindowsAreFoundByClassAndCaption) {
  widget.setWindowTitle("Main");
  QDialog dialog;
  dialog.setWindowTitle("Question");
  dialog.show();
  const int32_t dialogHandle = Window::HandleOf(dialog);
  const std::vector<int32_t> all = window.EnumWindows();
  EXPECT_NE(std::find(all.begin(), all.end(), handle), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), dialogHandle), all.end());
  // An empty class or caption matches any window, so one of the two is enough to search by.
  EXPECT_EQ(window.GetHandle("", "Question"), dialogHandle);
  EXPECT_EQ(window.GetHandle("QDialog", ""), dialogHandle);
  EXPECT_EQ(window.GetHandle("QWidget", "Main"), handle);
  // Both must fit the same window: there is a QDialog and there is a "Main", but they are two
  // windows.
  EXPECT_EQ(window.GetHandle("QDialog", "Main"), 0);

  // Closing is asked for; the window goes when the program next handles its events.
  EXPECT_TRUE(window.Destroy(dialogHandle));
  // The true from Destroy means only that closing was asked for, so the dialog must still be
  // visible until processEvents runs.
  EXPECT_TRUE(dialog.isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
