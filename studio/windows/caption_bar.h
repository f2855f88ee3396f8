#pragma once

#include <QWidget>

namespace VireoStudio {

// The caption bar of a borderless window: painted as an active window caption (a gradient, the
// window's icon and its caption text) inside a raised edge, repainted when the caption changes,
// and dragging the window while the left button is held on it.
class CaptionBar : public QWidget {
 public:
  explicit CaptionBar(QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
};

}  // namespace VireoStudio
