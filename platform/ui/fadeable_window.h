#pragma once

#include <cstdint>

// A window that can be faded out as it closes. The program shell implements it over its
// windows; where the platform cannot fade, CanFade says so and the caller simply hides.
namespace ui {

class FadeableWindow {
 public:
  virtual ~FadeableWindow() = default;
  virtual bool CanFade() const = 0;
  // Fades the window out over `milliseconds` and hides it; returns when the fade has ended.
  virtual void FadeOut(int32_t milliseconds) = 0;
};

}  // namespace ui
