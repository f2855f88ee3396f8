/*
 * Gives a window that has left its docking panel a top-level window of its own and works out where
 * that opens. PlaceBeside measures the pane's frame and asks BesideWindow for a rectangle, so the
 * test for free room and the result both count the frame in. FloatingPanel puts the held window
 * under its bar and passes a wish to dock or close on to the callbacks onDock and onClose; it
 * neither hides nor deletes itself.
 */
#include "floating_panel.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace VireoStudio {

namespace {

QToolButton* BarButton(const char* name, QStyle::StandardPixmap picture, QWidget& parent) {
  auto* button = new QToolButton(&parent);
  button->setObjectName(name);
  button->setIcon(parent.style()->standardIcon(picture));
  button->setAutoRaise(true);
  return button;
}

}  // namespace

QRect BesideWindow(const QRect& screen, const QRect& window, const QSize& size) {
  const int width = std::min(size.width(), screen.width());
  const int height = std::min(size.height(), screen.height());
  int left = screen.right() - width + 1;
  // QRect::right() is the last column inside the rectangle, so the pane would end at
  // window.right() + width. With screen columns 0 to 1919, a window ending at 1499 and a width of
  // 400 that is 1899: it fits, and left becomes 1500.
  if (window.right() + width <= screen.right())
    left = window.right() + 1;
  else if (window.left() - width >= screen.left())
    left = window.left() - width;
  const int top =
      std::clamp(window.top(), screen.top(), std::max(screen.top(), screen.bottom() - height + 1));
  return {left, top, width, height};
}

void PlaceBeside(QWidget& pane, const QWidget& anchor, const QSize& size) {
  const QWidget& window = *anchor.window();
  const QScreen* screen = window.screen();
  const QRect area = screen ? screen->availableGeometry() : window.frameGeometry();
  // The pane's frame, as far as the window system has given it one, goes beside the window too.
  const QRect inner = pane.geometry();
  const QRect outer = pane.frameGeometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  pane.setGeometry(BesideWindow(area, window.frameGeometry(), size.grownBy(frame)).marginsRemoved(frame));
}

FloatingPanel::FloatingPanel(QWidget& pForm, QWidget* parent) : QWidget(parent, Qt::Tool), form_(pForm) {
  setObjectName("FloatingPanel");
  caption_ = new QLabel(this);
  caption_->setObjectName("Caption");
  // The caption is the window's title, which may hold an element's name as typed.
  caption_->setTextFormat(Qt::PlainText);
  QToolButton* dock = BarButton("cmdDock", QStyle::SP_TitleBarNormalButton, *this);
  QToolButton* close = BarButton("cmdClose", QStyle::SP_TitleBarCloseButton, *this);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 0, 0, 0);
  bar->addWidget(caption_, 1);
  bar->addWidget(dock);
  bar->addWidget(close);
  auto* content = new QVBoxLayout(this);
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(0);
  content->addLayout(bar);
  // The layout makes this panel the form's parent, and a change of parent hides a widget, hence
  // the show() below. Deleting the panel deletes the form too unless it was given another parent
  // before.
  content->addWidget(&form_, 1);
  form_.show();
  form_.installEventFilter(this);
  ShowCaption();
  connect(dock, &QToolButton::clicked, this, [this] {
    if (onDock) onDock();
  });
  connect(close, &QToolButton::clicked, this, [this] {
    if (onClose) onClose();
  });
}

void FloatingPanel::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (onClose) onClose();
}

bool FloatingPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::WindowTitleChange) ShowCaption();
  return QWidget::eventFilter(watched, event);
}

void FloatingPanel::ShowCaption() {
  caption_->setText(form_.windowTitle());
  setWindowTitle(form_.windowTitle());
}

}  // namespace VireoStudio
