/*
 * Watches a handle widget's mouse events without consuming them and moves the window, preferring a
 * system move and falling back to manual positioning.
 */
#include "form_drag.h"

#include <QMouseEvent>
#include <QWidget>

#include "form_frame.h"

namespace VireoStudio {

FormDrag::FormDrag(QWidget& handle, QWidget& window) : QObject(&handle), window_(window) {
  handle.installEventFilter(this);
}

bool FormDrag::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      pressed_ = true;
      systemMove_ = false;
      // Cursor offset within the window: pressed at (510, 308) with the window at (500, 300) gives
      // (10, 8), so a move to (530, 318) puts the window at (520, 310).
      grab_ = mouse->globalPosition().toPoint() - window_.pos();
      break;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The left button alone drags; with another button held too nothing moves.
      if (!pressed_ || mouse->buttons() != Qt::LeftButton) break;
      // Once the system has taken the drag, manual moves stop until the next press.
      if (!systemMove_) systemMove_ = General::MoveForm(window_);
      if (!systemMove_) window_.move(mouse->globalPosition().toPoint() - grab_);
      break;
    }
    case QEvent::MouseButtonRelease:
      pressed_ = false;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace VireoStudio
