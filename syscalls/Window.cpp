#include "Window.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <string>

#include "com/com_error.h"
#include "device_context.h"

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

// The widget that the handle names, or nullptr.
QWidget* Find(int32_t hwnd) { return hwnd == 0 ? nullptr : QWidget::find(WId(uint32_t(hwnd))); }

// The handle of the nearest window that the window system knows, from `widget` outwards.
int32_t NativeHandle(QWidget* widget) {
  while (widget && !widget->internalWinId()) widget = widget->parentWidget();
  return widget ? int32_t(uint32_t(widget->internalWinId())) : 0;
}

// The top-level windows that have a window of the window system.
QWidgetList NativeTopLevels() {
  QWidgetList windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->internalWinId()) windows.push_back(widget);
  return windows;
}

// The window's rectangle, its frame included, in screen pixels.
QRect ScreenRect(const QWidget& widget) {
  if (widget.isWindow()) return widget.frameGeometry();
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

std::string ClassName(const QWidget& widget) {
  return std::string(widget.metaObject()->className()).substr(0, 255);
}

void ShowWithoutActivating(QWidget& widget) {
  const bool before = widget.testAttribute(Qt::WA_ShowWithoutActivating);
  widget.setAttribute(Qt::WA_ShowWithoutActivating, true);
  widget.show();
  widget.setAttribute(Qt::WA_ShowWithoutActivating, before);
}

}  // namespace

int32_t Window::HandleOf(QWidget& pWindow) { return int32_t(uint32_t(pWindow.winId())); }

void Window::MoveWindowOnTray(QWidget& frm) const {
  const QScreen* screen = frm.screen() ? frm.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  const QRect frame = frm.frameGeometry();
  frm.move(free.x() + free.width() - frame.width(), free.y() + free.height() - frame.height());
}

bool Window::Show(int32_t hwnd, int32_t ShowCommand) const {
  QWidget* window = Find(hwnd);
  if (!window) return false;
  switch (ShowCommand) {
    case Hide:
      window->hide();
      return true;
    case ShowNormal:
    case Restore:
      window->showNormal();
      window->activateWindow();
      return true;
    case ShowMinimized:
    case Minimize:
    case ShowMinNoActivate:
      window->showMinimized();
      return true;
    case ShowMaximized:
      window->showMaximized();
      window->activateWindow();
      return true;
    case ShowNoActivate:
      ShowWithoutActivating(*window);
      return true;
    case ShowActivate:
    case ShowDefault:
      window->show();
      window->activateWindow();
      return true;
    default:
      return false;
  }
}

bool Window::SetTopPosition(int32_t hwnd, int32_t TopPosition) const {
  if (!IsTopPosition(TopPosition)) {
    throw com::ComError(kInvalidTopPosition,
                        "Win32 API function failed to set TopWindow state on window '" +
                            std::to_string(hwnd) + "' due to invalid TopPosition argument.",
                        "SetTopPosition");
  }
  QWidget* window = Find(hwnd);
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

std::string Window::GetCaption(int32_t hwnd) const {
  const QWidget* window = Find(hwnd);
  return window ? window->windowTitle().toStdString() : std::string();
}

std::string Window::GetClass(int32_t hwnd) const {
  const QWidget* window = Find(hwnd);
  return window ? ClassName(*window) : std::string();
}

bool Window::SetCaption(int32_t hwnd, const std::string& NewCaption) const {
  QWidget* window = Find(hwnd);
  if (!window) return false;
  window->setWindowTitle(QString::fromStdString(NewCaption));
  return true;
}

bool Window::BringToTop(int32_t hwnd) const {
  QWidget* window = Find(hwnd);
  if (!window) return false;
  window->raise();
  window->activateWindow();
  return true;
}

bool Window::SetFocus(int32_t hwnd) const {
  QWidget* window = Find(hwnd);
  if (!window) return false;
  const QWidget* before = QApplication::focusWidget();
  window->activateWindow();
  window->setFocus(Qt::OtherFocusReason);
  return before != nullptr;
}

int32_t Window::GetFocus() const { return NativeHandle(QApplication::focusWidget()); }

int32_t Window::GetActiveHWND() const { return NativeHandle(QApplication::activeWindow()); }

bool Window::HighlightCaption(int32_t hwnd, bool Highlight) const {
  QWidget* window = Find(hwnd);
  if (!window) return false;
  if (Highlight) QApplication::alert(window->window());
  return true;
}

std::vector<int32_t> Window::EnumWindows() const {
  std::vector<int32_t> handles;
  for (QWidget* window : NativeTopLevels()) handles.push_back(NativeHandle(window));
  return handles;
}

bool Window::IsVisible(int32_t hwnd) const {
  const QWidget* window = Find(hwnd);
  return window && window->isVisible();
}

bool Window::IsMinimized(int32_t hwnd) const {
  const QWidget* window = Find(hwnd);
  return window && window->isMinimized();
}

bool Window::IsMaximized(int32_t hwnd) const {
  const QWidget* window = Find(hwnd);
  return window && window->isMaximized();
}

bool Window::IsWindow(int32_t hwnd) const { return Find(hwnd) != nullptr; }

bool Window::IsEnabled(int32_t hwnd) const {
  const QWidget* window = Find(hwnd);
  return window && window->isEnabled();
}

bool Window::SetEnabled(int32_t hwnd, bool Enable) const {
  QWidget* window = Find(hwnd);
  if (!window) return false;
  window->setEnabled(Enable);
  return true;
}

bool Window::IsChildOf(int32_t ParentHWND, int32_t ChildHWND) const {
  const QWidget* parent = Find(ParentHWND);
  const QWidget* child = Find(ChildHWND);
  return parent && child && parent != child && parent->isAncestorOf(child);
}

bool Window::SetChildOf(int32_t ParentHWND, int32_t ChildHWND) const {
  QWidget* child = Find(ChildHWND);
  QWidget* parent = Find(ParentHWND);
  if (!child || (ParentHWND != 0 && !parent)) return false;
  if (parent && (parent == child || child->isAncestorOf(parent))) return false;
  const bool shown = !child->isHidden();
  if (parent)
    child->setParent(parent);
  else
    child->setParent(nullptr, Qt::Window);
  if (shown) child->show();
  return true;
}

bool Window::Move(int32_t hwnd, int32_t X, int32_t Y, int32_t Width, int32_t Height, bool Repaint) const {
  QWidget* window = Find(hwnd);
  if (!window) return false;
  if (window->isWindow()) {
    const QRect frame = window->frameGeometry();
    window->move(X, Y);
    window->resize(std::max(0, Width - (frame.width() - window->width())),
                   std::max(0, Height - (frame.height() - window->height())));
  } else {
    window->setGeometry(X, Y, std::max(0, Width), std::max(0, Height));
  }
  if (Repaint) window->update();
  return true;
}

bool Window::Destroy(int32_t hwnd) const {
  QWidget* window = Find(hwnd);
  return window && QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

int32_t Window::GetHandle(const std::string& ClassName, const std::string& WindowName) const {
  for (QWidget* window : NativeTopLevels()) {
    if (!ClassName.empty() && ::ClassName(*window) != ClassName) continue;
    if (!WindowName.empty() && window->windowTitle().toStdString() != WindowName) continue;
    return NativeHandle(window);
  }
  return 0;
}

int32_t Window::GetDesktopHandle() const { return 0; }

bool Window::GetCoords(int32_t hwnd, int32_t& Left, int32_t& Top, int32_t& Right, int32_t& Bottom) const {
  const QWidget* window = Find(hwnd);
  const QRect rect = window ? ScreenRect(*window) : QRect();
  Left = window ? rect.left() : 0;
  Top = window ? rect.top() : 0;
  Right = window ? rect.left() + rect.width() : 0;
  Bottom = window ? rect.top() + rect.height() : 0;
  return window != nullptr;
}

int32_t Window::WindowFromPoint(int32_t X, int32_t Y) const {
  return NativeHandle(QApplication::widgetAt(QPoint(X, Y)));
}

int32_t Window::GetDC(int32_t hwnd) const {
  QWidget* window = Find(hwnd);
  if (!window) return 0;
  const int32_t hDC = syscalls::OpenDeviceContext(*window);
  // A window that goes takes its device context along, so the handle never reaches a dead widget.
  QObject::connect(window, &QObject::destroyed, [hDC] { syscalls::ReleaseDeviceContext(hDC); });
  return hDC;
}

int32_t Window::ReleaseDC(int32_t hwnd, int32_t hDC) const {
  const syscalls::DeviceContext* context = syscalls::FindDeviceContext(hDC);
  if (!context || context->device != Find(hwnd)) return 0;
  return syscalls::ReleaseDeviceContext(hDC) ? 1 : 0;
}
