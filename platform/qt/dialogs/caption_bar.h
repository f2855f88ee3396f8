#pragma once

#include <QWidget>

#include "form_frame.h"

namespace VireoStudio {

// The caption bar of a borderless window, `picCaption`, 20 pixels high: painted as an active
// window caption (a gradient, the window's icon and its caption text as it stands at each
// paint) inside a raised edge, outer unless told, repainted when the caption or icon changes,
// and dragging the window while the left button alone is held on it.
class CaptionBar : public QWidget {
 public:
  static constexpr int kHeight = 20;

  explicit CaptionBar(QWidget& window, General::Edge edge = General::Edge::RaisedOuter);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  General::Edge edge_;
};

}  // namespace VireoStudio
