#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// Places in the stacking order of the window system: to the front of the window's band, to the
// back, into the band of windows that stay above all others, and out of it again.
enum APITopWindowPositionConstants : int32_t {
  BringToFront = 0,
  SendToBack = 1,
  AlwaysOnTopTrue = -1,
  AlwaysOnTopFalse = -2,
};

// How a window is shown (there is no command 8).
enum APIShowWindowCommands : int32_t {
  Hide = 0,
  ShowNormal = 1,
  ShowMinimized = 2,
  ShowMaximized = 3,
  ShowNoActivate = 4,
  ShowActivate = 5,
  Minimize = 6,
  ShowMinNoActivate = 7,
  Restore = 9,
  ShowDefault = 10,
};

// Calls on the program's windows, which are named by their window handles: the window system's
// id of the window, as a 32-bit number. A handle that names no window of the program is
// answered with false, 0 or an empty text, and nothing happens. Coordinates are pixels: of the
// screen for top-level windows, of the parent's client area for child windows.
class Window {
 public:
  // The handle of a window (its native window is created when it has none yet).
  static int32_t HandleOf(QWidget& pWindow);

  // Moves the window so that its lower right corner meets that of the screen area that panels
  // and task bars leave free; its size stays.
  void MoveWindowOnTray(QWidget& frm) const;
  // Shows, hides, minimizes, maximizes or restores the window; false for a handle of no window
  // and for a command not listed above.
  bool Show(int32_t hwnd, int32_t ShowCommand = ShowActivate) const;
  // Moves the window in the stacking order and keeps its place and size. A position other than
  // the four above raises -2147221493 (source "SetTopPosition") before anything happens.
  bool SetTopPosition(int32_t hwnd, int32_t TopPosition = BringToFront) const;
  std::string GetCaption(int32_t hwnd) const;
  // The name of the window's class (at most 255 characters).
  std::string GetClass(int32_t hwnd) const;
  bool SetCaption(int32_t hwnd, const std::string& NewCaption) const;
  // Raises the window to the front and activates it.
  bool BringToTop(int32_t hwnd) const;
  // Gives the window the keyboard focus; true when another window had it before.
  bool SetFocus(int32_t hwnd) const;
  // The window with the keyboard focus, 0 when none has it.
  int32_t GetFocus() const;
  // The active top-level window, 0 when none is.
  int32_t GetActiveHWND() const;
  // Asks the window system to draw the user's attention to the window.
  bool HighlightCaption(int32_t hwnd, bool Highlight = true) const;
  // The top-level windows of the program that the window system knows, in the program's order.
  std::vector<int32_t> EnumWindows() const;
  bool IsVisible(int32_t hwnd) const;
  bool IsMinimized(int32_t hwnd) const;
  bool IsMaximized(int32_t hwnd) const;
  bool IsWindow(int32_t hwnd) const;
  bool IsEnabled(int32_t hwnd) const;
  // Enables or, called without `Enable`, disables the window.
  bool SetEnabled(int32_t hwnd, bool Enable = false) const;
  // True when the child lies inside the parent, at any depth.
  bool IsChildOf(int32_t ParentHWND, int32_t ChildHWND) const;
  // Makes the child a child window of the parent (a top-level window for the parent 0); it
  // keeps being shown or hidden. False when that would put a window inside itself.
  bool SetChildOf(int32_t ParentHWND, int32_t ChildHWND) const;
  // Places the window, its frame included.
  bool Move(int32_t hwnd, int32_t X, int32_t Y, int32_t Width, int32_t Height, bool Repaint = true) const;
  // Asks the window to close, as its user would; it closes after the call has returned.
  bool Destroy(int32_t hwnd) const;
  // The first top-level window with that class name and caption (an empty text matches any).
  int32_t GetHandle(const std::string& ClassName, const std::string& WindowName) const;
  // The desktop is no window of the program: 0.
  int32_t GetDesktopHandle() const;
  // The window's rectangle, its frame included, in screen pixels; all 0 for a handle of no window.
  bool GetCoords(int32_t hwnd, int32_t& Left, int32_t& Top, int32_t& Right, int32_t& Bottom) const;
  // The window under the screen point, 0 when none of the program's is.
  int32_t WindowFromPoint(int32_t X, int32_t Y) const;
  // A device context for drawing on the window (the drawing calls draw on it while the window
  // paints), 0 for a handle of no window; it goes with the window. ReleaseDC answers 1 when it
  // gave up a device context of that window, else 0.
  int32_t GetDC(int32_t hwnd) const;
  int32_t ReleaseDC(int32_t hwnd, int32_t hDC) const;
};
