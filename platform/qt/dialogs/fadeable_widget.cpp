/*
 * Runs a closing fade synchronously: FadeOut returns only after the window is hidden and its
 * opacity restored.
 */
#include "fadeable_widget.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QWidget>

namespace VireoStudio {

bool FadeableWidget::CanFade() const {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

void FadeableWidget::FadeOut(int32_t milliseconds) {
  if (window_.isVisible() && milliseconds > 0) {
    QPropertyAnimation fade(&window_, "windowOpacity");
    fade.setDuration(milliseconds);
    fade.setStartValue(window_.windowOpacity());
    fade.setEndValue(0.0);
    QEventLoop wait;
    QObject::connect(&fade, &QPropertyAnimation::finished, &wait, &QEventLoop::quit);
    fade.start();
    // The nested loop keeps the animation's timers running but holds back user input, so no click
    // or key reaches the fading window.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  window_.hide();
  window_.setWindowOpacity(1.0);
}

}  // namespace VireoStudio
