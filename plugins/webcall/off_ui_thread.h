#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <thread>
#include <utility>

namespace VireoWebCall {

// Runs `pWork` (which must not raise) on a worker thread while the calling thread keeps serving
// its events, so a window stays painted while it waits on a peer and its Cancel can end the wait
// (the window disables what would start a second call meanwhile). Without an application object
// the work runs in the calling thread.
template <class Work>
auto RunOffUiThread(Work&& pWork) -> decltype(pWork()) {
  if (!QCoreApplication::instance()) return pWork();
  QEventLoop loop;
  decltype(pWork()) result{};
  std::thread worker([&] {
    result = pWork();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  return result;
}

}  // namespace VireoWebCall
