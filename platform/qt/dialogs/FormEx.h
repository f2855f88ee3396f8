#pragma once

#include <QWidget>

// The form extension of a borderless window: a transparent layer over the whole client area of
// its host that draws the raised inner edge each time the host has been painted, above the
// host's own painting and its controls. It follows the host's size, stays above controls added
// later and lets every mouse event through.
class FormEx : public QWidget {
 public:
  explicit FormEx(QWidget& host);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& host_;
};
