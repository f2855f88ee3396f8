#include "repository_call.h"

#include <QMetaObject>
#include <QObject>
#include <exception>
#include <map>
#include <mutex>
#include <utility>

#include "com/location.h"

namespace VireoStudio {

namespace {

// The lock of the operations on one object; entries stay for the run (there are few objects).
std::mutex& LockOf(const void* pObject) {
  static std::mutex guard;
  static std::map<const void*, std::mutex> locks;
  const std::lock_guard<std::mutex> hold(guard);
  return locks[pObject];
}

RepositoryCall::Outcome Run(const std::function<void()>& pWork) noexcept {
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

RepositoryCall::~RepositoryCall() {
  if (worker_.joinable()) worker_.join();
}

bool RepositoryCall::Start(const void* pObject, std::function<void()> pWork,
                           std::function<void(const Outcome&)> pDone) {
  if (busy_) return false;
  if (worker_.joinable()) worker_.join();
  busy_ = true;
  worker_ = std::thread([this, pObject, work = std::move(pWork), done = std::move(pDone)] {
    Outcome outcome;
    {
      const std::lock_guard<std::mutex> hold(LockOf(pObject));
      outcome = Run(work);
    }
    QMetaObject::invokeMethod(
        &receiver_,
        [this, done, outcome] {
          busy_ = false;
          done(outcome);
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace VireoStudio
