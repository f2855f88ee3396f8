/*
 * Paints a caption with an optional progress fill; the setters only store a value and call
 * update(), so Qt can merge several changes into one repaint.
 */
#include "status_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

StatusPanel::StatusPanel(QWidget* pParent) : QFrame(pParent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAutoFillBackground(true);
}

void StatusPanel::SetCaption(const QString& pCaption) {
  caption_ = pCaption;
  update();
}

void StatusPanel::SetTextColour(const QColor& pColour) {
  textColour_ = pColour;
  update();
}

void StatusPanel::SetFillShown(bool pShown) {
  fillShown_ = pShown;
  update();
}

void StatusPanel::SetPercent(int32_t pPercent) {
  // Keeps the fill within the frame: 130 becomes 100.
  percent_ = std::clamp(pPercent, 0, 100);
  update();
}

void StatusPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inside = contentsRect();
  QString text = caption_;
  if (fillShown_) {
    // Multiplies before dividing, as percent_ / 100 alone would be 0 below 100: 250 pixels at 40
    // give 100.
    painter.fillRect(QRect(inside.topLeft(), QSize(inside.width() * percent_ / 100, inside.height())),
                     palette().highlight());
    text += QString(" %1 %").arg(percent_);
  }
  painter.setPen(textColour_);
  painter.drawText(inside.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}
