#include "splash_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The product picture: the product's name over a small process drawn in the house colours.
class SplashPicture : public QWidget {
 public:
  explicit SplashPicture(QWidget* parent) : QWidget(parent) { setObjectName("panelSplash"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, width(), height());
    background.setColorAt(0, QColor(22, 62, 96));
    background.setColorAt(1, QColor(40, 120, 140));
    p.fillRect(rect(), background);

    // Three steps of a process joined by arrows.
    const int top = height() - 110;
    p.setPen(QPen(QColor(230, 240, 245), 2));
    for (int i = 0; i < 3; ++i) {
      const QRectF step(40 + i * 140, top, 100, 50);
      p.setBrush(QColor(255, 255, 255, i == 1 ? 90 : 40));
      p.drawRoundedRect(step, 10, 10);
      if (i < 2) {
        const QPointF from(step.right() + 4, step.center().y());
        const QPointF to(step.right() + 36, step.center().y());
        p.drawLine(from, to);
        QPainterPath head;
        head.moveTo(to);
        head.lineTo(to + QPointF(-8, -5));
        head.lineTo(to + QPointF(-8, 5));
        head.closeSubpath();
        p.fillPath(head, QColor(230, 240, 245));
      }
    }
    QFont name = font();
    name.setPointSize(34);
    name.setBold(true);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 30, width(), 80), Qt::AlignHCenter | Qt::AlignVCenter, "Flowquill");
  }
};

}  // namespace

QWidget* NewSplashPicture(QWidget* parent) { return new SplashPicture(parent); }
