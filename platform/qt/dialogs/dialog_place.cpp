#include "dialog_place.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace dialogs {

namespace {

// The window the dialog opens over; none for a dialog of its own.
const QWidget* OwnerOf(const QWidget& pDialog) {
  if (const QWidget* parent = pDialog.parentWidget()) return parent->window();
  const QWidget* active = QApplication::activeWindow();
  return active && active != &pDialog ? active : nullptr;
}

}  // namespace

void CentreOverOwner(QWidget& pDialog) {
  // A window that fills the screen places itself.
  if (pDialog.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QWidget* owner = OwnerOf(pDialog);
  const QScreen* screen = owner ? owner->screen() : pDialog.screen();
  QRect place(QPoint(0, 0), pDialog.frameGeometry().size());
  place.moveCenter(owner ? owner->frameGeometry().center()
                         : (screen ? screen->availableGeometry().center() : place.center()));
  if (screen) {
    const QRect room = screen->availableGeometry();
    if (place.right() > room.right()) place.moveRight(room.right());
    if (place.bottom() > room.bottom()) place.moveBottom(room.bottom());
    if (place.left() < room.left()) place.moveLeft(room.left());
    if (place.top() < room.top()) place.moveTop(room.top());
  }
  pDialog.move(place.topLeft());
}

}  // namespace dialogs
