/*
 * Keeps a child widget stretched over its host by filtering the host's events, and paints an edge
 * on it from the host's palette.
 */
#include "FormEx.h"

#include <QEvent>
#include <QPainter>

#include "form_frame.h"

FormEx::FormEx(QWidget& host) : QWidget(&host), host_(host) {
  setObjectName("FormEx");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(host.rect());
  host.installEventFilter(this);
  raise();
}

void FormEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  VireoStudio::General::PaintForm(painter, rect(), host_.palette());
}

bool FormEx::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &host_) {
    if (event->type() == QEvent::Resize) setGeometry(host_.rect());
    // A newly added child is stacked above its siblings and would cover the edge.
    if (event->type() == QEvent::ChildAdded) raise();
  }
  return QWidget::eventFilter(watched, event);
}
