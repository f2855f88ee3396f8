/*
 * Paints a caption strip from the state its window has at that moment and keeps no copy of title
 * or icon. An event filter on the window turns title and icon changes into repaints, while a
 * FormDrag installed on the strip handles the mouse.
 */
#include "caption_bar.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include "form_drag.h"
#include "form_frame.h"

namespace VireoStudio {

namespace {

constexpr int kIconSize = 16;

}  // namespace

CaptionBar::CaptionBar(QWidget& window, General::Edge edge) : QWidget(&window), window_(window), edge_(edge) {
  // Owned by the bar through its QObject parent, so no pointer is kept.
  new FormDrag(*this, window);
  setObjectName("picCaption");
  setFixedHeight(kHeight);
  window.installEventFilter(this);
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  QLinearGradient gradient(rect().topLeft(), rect().topRight());
  gradient.setColorAt(0, colours.color(QPalette::Active, QPalette::Highlight));
  gradient.setColorAt(1, colours.color(QPalette::Active, QPalette::Highlight).lighter(160));
  painter.fillRect(rect(), gradient);
  // Without an icon the text starts at 4; with one it starts at 4 + 16 + 2 = 22, clear of the
  // icon's pixels 3 to 18.
  int textLeft = 4;
  if (const QIcon icon = window_.windowIcon(); !icon.isNull()) {
    icon.paint(&painter, QRect(3, (height() - kIconSize) / 2, kIconSize, kIconSize));
    textLeft += kIconSize + 2;
  }
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(colours.color(QPalette::Active, QPalette::HighlightedText));
  painter.drawText(rect().adjusted(textLeft, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   window_.windowTitle());
  // Drawn last, since the gradient fills the whole area and would cover the edge.
  General::PaintForm(painter, rect(), colours, edge_);
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ &&
      (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowIconChange))
    update();
  return QWidget::eventFilter(watched, event);
}

}  // namespace VireoStudio
