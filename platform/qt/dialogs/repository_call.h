#pragma once

#include <functional>
#include <optional>
#include <thread>

#include "com/com_error.h"

class QObject;

namespace VireoStudio {

// Runs one repository operation off the user-interface thread, so that a window waiting for the
// server keeps painting, and hands the outcome back on that thread. The operations on one
// synchronisation object (`object` below) run one after another, whoever starts them; one call
// object runs one operation at a time. The window that owns the call object receives the
// outcome; when that window is gone by then, nothing is delivered. Destroying the call object
// waits for its running operation.
class RepositoryCall {
 public:
  // What the operation raised, if anything.
  using Outcome = std::optional<com::ComError>;

  explicit RepositoryCall(QObject& pReceiver) : receiver_(pReceiver) {}
  ~RepositoryCall();
  RepositoryCall(const RepositoryCall&) = delete;
  RepositoryCall& operator=(const RepositoryCall&) = delete;

  // True from Start until the outcome has been handed back.
  bool Busy() const { return busy_; }

  // Runs `pWork` on a worker thread, after any operation on `pObject` still running, then
  // `pDone` on the receiver's thread. False, running nothing, while an earlier call is busy.
  bool Start(const void* pObject, std::function<void()> pWork, std::function<void(const Outcome&)> pDone);

 private:
  QObject& receiver_;
  std::thread worker_;
  bool busy_ = false;
};

}  // namespace VireoStudio
