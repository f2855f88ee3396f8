#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "com/com_error.h"

class QObject;

namespace VireoStudio {

// Runs one repository operation off the user-interface thread, so that a window waiting for the
// server keeps painting, and hands the outcome back on that thread. One call object runs one
// operation at a time, each on a worker thread of its own. The window may abandon the operation
// at any time: its outcome is then dropped, and the exchange with the server it is in is asked
// to stop (it stops within about a second). The window that owns the call object receives the
// outcome; when that window is gone by then, nothing is delivered.
//
// An operation owns everything it touches (copies, or objects shared with the window and never
// touched by the window while the operation runs), so neither abandoning it nor destroying the
// call object waits for it.
class RepositoryCall {
 public:
  // What the operation raised, if anything.
  using Outcome = std::optional<com::ComError>;

  explicit RepositoryCall(QObject& pReceiver);
  // Abandons the running operation without waiting for it.
  ~RepositoryCall();
  RepositoryCall(const RepositoryCall&) = delete;
  RepositoryCall& operator=(const RepositoryCall&) = delete;

  // True from Run until the outcome has been handed back or the operation abandoned.
  bool Busy() const { return running_ != nullptr; }

  // Runs `pWork` on a worker thread, then `pDone` on the receiver's thread. False, running
  // nothing, while an earlier operation is busy.
  bool Run(std::function<void()> pWork, std::function<void(const Outcome&)> pDone);

  // Gives the running operation up at once: its `pDone` never runs, Busy is false, and its
  // exchange with the server is told to stop. Nothing happens when no operation is busy.
  void Abandon();
  // Lets the running operation go on without the window: Busy is false at once and its `pDone`
  // never runs, but its exchange with the server is not stopped, and when it ends `pLate` runs
  // with its outcome on the user-interface thread (through the application object), whether
  // the window is still there or not. Nothing happens when no operation is busy.
  void Detach(std::function<void(const Outcome&)> pLate);

  // Waits until every operation abandoned so far has ended (each is told to stop); the program
  // calls it before it ends, so that no worker outlives it.
  static void WaitForAbandoned();

 private:
  struct Running;

  QObject& receiver_;
  std::shared_ptr<Running> running_;
};

}  // namespace VireoStudio
