#pragma once

#include "ui/fadeable_window.h"

class QWidget;

namespace VireoStudio {

// A window as the closing effect sees it: it fades where the window system
// blends windows (not on the offscreen and minimal platforms), and FadeOut hides it in any case.
class FadeableWidget : public ui::FadeableWindow {
 public:
  explicit FadeableWidget(QWidget& window) : window_(window) {}

  bool CanFade() const override;
  // Lowers the opacity to nothing over `milliseconds`, waiting for the end, then hides the
  // window and gives it back its full opacity for the next time it shows.
  void FadeOut(int32_t milliseconds) override;

 private:
  QWidget& window_;
};

}  // namespace VireoStudio
