#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace testkit {

// Runs the Qt event loop until `pDone` holds, 15 seconds at most; answers whether it holds.
// Window tests wait so for what a window does off the UI thread or on its timers.
inline bool WaitFor(const std::function<bool()>& pDone) {
  QElapsedTimer clock;
  clock.start();
  while (!pDone() && clock.elapsed() < 15000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return pDone();
}

}  // namespace testkit
