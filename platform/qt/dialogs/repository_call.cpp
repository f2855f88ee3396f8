#include "repository_call.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "com/location.h"
#include "soap/cancel_check.h"

namespace VireoStudio {

// What the call object and its worker share about one operation. `done` and `delivered` are
// touched on the user-interface thread only.
struct RepositoryCall::Running {
  std::atomic<bool> cancelled{false};
  std::function<void(const Outcome&)> done;
  // Set when the operation borrows an object of the window's, so that its end is waited for.
  bool borrows = false;
  std::mutex mutex;
  std::condition_variable endedSignal;
  bool ended = false;
};

namespace {

// The lock of the operations on one object; entries stay for the run (there are few objects).
std::mutex& LockOf(const void* pObject) {
  static std::mutex guard;
  static std::map<const void*, std::mutex> locks;
  const std::lock_guard<std::mutex> hold(guard);
  return locks[pObject];
}

// The workers still running, so that the program can wait for the abandoned ones. Never
// destroyed: a worker may end while the program's static objects go.
struct Workers {
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
};

Workers& AllWorkers() {
  static Workers* workers = new Workers;
  return *workers;
}

RepositoryCall::Outcome RunWork(const std::function<void()>& pWork) noexcept {
  try {
    pWork();
  } catch (const com::ComError& e) {
    return e;
  } catch (const std::exception& e) {
    return com::ToComError(e);
  }
  return std::nullopt;
}

}  // namespace

RepositoryCall::RepositoryCall(QObject& pReceiver) : receiver_(pReceiver) {}

RepositoryCall::~RepositoryCall() {
  const std::shared_ptr<Running> running = running_;
  Abandon();
  if (!running || !running->borrows) return;
  std::unique_lock lock(running->mutex);
  running->endedSignal.wait(lock, [&] { return running->ended; });
}

bool RepositoryCall::Run(std::function<void()> pWork, std::function<void(const Outcome&)> pDone) {
  return Launch(nullptr, std::move(pWork), std::move(pDone));
}

bool RepositoryCall::Start(const void* pObject, std::function<void()> pWork,
                           std::function<void(const Outcome&)> pDone) {
  return Launch(pObject, std::move(pWork), std::move(pDone));
}

bool RepositoryCall::Launch(const void* pObject, std::function<void()> pWork,
                            std::function<void(const Outcome&)> pDone) {
  if (running_) return false;
  auto running = std::make_shared<Running>();
  running->done = std::move(pDone);
  running->borrows = pObject != nullptr;
  running_ = running;
  {
    const std::lock_guard lock(AllWorkers().mutex);
    ++AllWorkers().running;
  }
  // The outcome travels through the application object, which outlives every window: the
  // receiver may be gone by the time the worker ends, and then its call object has abandoned
  // the operation.
  QObject* post = QCoreApplication::instance();
  if (!post) post = &receiver_;
  std::thread([this, post, running, pObject, work = std::move(pWork)]() mutable {
    Outcome outcome;
    {
      const soap::CancelScope scope([running] { return running->cancelled.load(); });
      std::unique_lock<std::mutex> hold;
      if (pObject) hold = std::unique_lock(LockOf(pObject));
      outcome = RunWork(work);
      // What the work owns goes here, on the worker, not with the window.
      work = nullptr;
    }
    if (!running->cancelled) {
      // Only the receiver's thread reads and clears `done`; an abandoned call has none left,
      // and a call with one left still has its call object, so `this` is alive.
      QMetaObject::invokeMethod(
          post,
          [this, running, outcome] {
            if (!running->done) return;
            auto done = std::move(running->done);
            running->done = nullptr;
            running_.reset();
            done(outcome);
          },
          Qt::QueuedConnection);
    }
    {
      const std::lock_guard lock(running->mutex);
      running->ended = true;
    }
    running->endedSignal.notify_all();
    Workers& workers = AllWorkers();
    {
      const std::lock_guard lock(workers.mutex);
      --workers.running;
    }
    workers.changed.notify_all();
  }).detach();
  return true;
}

void RepositoryCall::Abandon() {
  if (!running_) return;
  running_->cancelled = true;
  running_->done = nullptr;
  running_.reset();
}

void RepositoryCall::WaitForAbandoned() {
  Workers& workers = AllWorkers();
  std::unique_lock lock(workers.mutex);
  workers.changed.wait(lock, [&] { return workers.running == 0; });
}

}  // namespace VireoStudio
