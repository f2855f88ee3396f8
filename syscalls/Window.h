#pragma once

#include <cstdint>

class QWidget;

// Places in the stacking order of the window system: to the front of the window's band, to the
// back, into the band of windows that stay above all others, and out of it again.
enum APITopWindowPositionConstants : int32_t {
  BringToFront = 0,
  SendToBack = 1,
  AlwaysOnTopTrue = -1,
  AlwaysOnTopFalse = -2,
};

// Calls on the program's top-level windows, which are named by their window handles: the
// window system's id of the window, as a 32-bit number.
class Window {
 public:
  // The handle of a top-level window (its native window is created when it has none yet).
  static int32_t HandleOf(QWidget& pWindow);

  // Moves the window in the stacking order and keeps its place and size. A position other than
  // the four above raises -2147221493 (source "SetTopPosition") before anything happens; a
  // handle that names no window of the program answers false.
  bool SetTopPosition(int32_t hwnd, int32_t TopPosition = BringToFront) const;
};
