#include "repository_call.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "com/location.h"
#include "soap/cancel_flag.h"

namespace VireoStudio {

// What the call object and its worker share about one operation. `done` is touched on the
// user-interface thread only.
struct RepositoryCall::Running {
  // Raised when the window gives the operation up; the worker's exchanges carry it.
  const std::shared_ptr<soap::CancelFlag> cancel = std::make_shared<soap::CancelFlag>();
  std::function<void(const Outcome&)> done;
  // The call object waiting for the outcome; none once the window abandoned or let go of it.
  RepositoryCall* owner = nullptr;
};

namespace {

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

RepositoryCall::~RepositoryCall() { Abandon(); }

bool RepositoryCall::Run(std::function<void()> pWork, std::function<void(const Outcome&)> pDone) {
  if (running_) return false;
  auto running = std::make_shared<Running>();
  running->done = std::move(pDone);
  running->owner = this;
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
  std::thread([post, running, work = std::move(pWork)]() mutable {
    Outcome outcome;
    {
      const soap::CancelScope scope(running->cancel);
      outcome = RunWork(work);
      // What the work owns goes here, on the worker, not with the window.
      work = nullptr;
    }
    if (!running->cancel->Cancelled()) {
      // Only the receiver's thread reads and clears `done` and `owner`; an abandoned call has
      // no `done` left, and a call with an owner left still has that call object alive.
      QMetaObject::invokeMethod(
          post,
          [running, outcome] {
            if (!running->done) return;
            auto done = std::move(running->done);
            running->done = nullptr;
            if (running->owner) running->owner->running_.reset();
            running->owner = nullptr;
            done(outcome);
          },
          Qt::QueuedConnection);
    }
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
  running_->cancel->Cancel();
  running_->done = nullptr;
  running_->owner = nullptr;
  running_.reset();
}

void RepositoryCall::Detach(std::function<void(const Outcome&)> pLate) {
  if (!running_) return;
  running_->done = std::move(pLate);
  running_->owner = nullptr;
  running_.reset();
}

void RepositoryCall::WaitForAbandoned() {
  Workers& workers = AllWorkers();
  std::unique_lock lock(workers.mutex);
  workers.changed.wait(lock, [&] { return workers.running == 0; });
}

}  // namespace VireoStudio
