#include "Window.h"

#include <QWidget>
#include <string>

#include "com/com_error.h"

namespace {

constexpr int32_t kInvalidTopPosition = int32_t(0x80040000u + 11);

bool IsTopPosition(int32_t position) {
  return position == BringToFront || position == SendToBack || position == AlwaysOnTopTrue ||
         position == AlwaysOnTopFalse;
}

// Changing the stays-on-top hint takes a shown window down; it is shown again at once.
void SetStaysOnTop(QWidget& window, bool onTop) {
  if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  const bool shown = window.isVisible();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (shown) window.show();
}

}  // namespace

int32_t Window::HandleOf(QWidget& pWindow) { return int32_t(uint32_t(pWindow.winId())); }

bool Window::SetTopPosition(int32_t hwnd, int32_t TopPosition) const {
  if (!IsTopPosition(TopPosition)) {
    throw com::ComError(kInvalidTopPosition,
                        "Win32 API function failed to set TopWindow state on window '" +
                            std::to_string(hwnd) + "' due to invalid TopPosition argument.",
                        "SetTopPosition");
  }
  QWidget* window = QWidget::find(WId(uint32_t(hwnd)));
  if (!window || !window->isWindow()) return false;
  switch (TopPosition) {
    case BringToFront:
      window->raise();
      break;
    case SendToBack:
      window->lower();
      break;
    case AlwaysOnTopTrue:
      SetStaysOnTop(*window, true);
      break;
    case AlwaysOnTopFalse:
      SetStaysOnTop(*window, false);
      break;
  }
  return true;
}
