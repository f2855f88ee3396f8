#pragma once

#include <functional>

// Stopping the HTTP exchanges of one thread from outside it: a window that no longer waits for
// a server call tells the thread that runs it, and the exchange in progress ends soon after
// instead of waiting for the server or the time-out.
namespace soap {

// True once the exchanges are to stop. It is asked from the thread that runs them.
using CancelTest = std::function<bool()>;

// While alive, every HTTP exchange of the thread that made it asks `pCancelled` as it runs
// (whenever data moves, and about once a second while it waits) and stops when it answers true,
// raising an error that says the exchange was cancelled. Scopes nest; the end of one puts the
// test it replaced back.
class CancelScope {
 public:
  explicit CancelScope(CancelTest pCancelled);
  ~CancelScope();
  CancelScope(const CancelScope&) = delete;
  CancelScope& operator=(const CancelScope&) = delete;

 private:
  CancelTest previous_;
};

// The test of the innermost scope alive on the calling thread; empty when there is none.
const CancelTest& CurrentCancelTest();

}  // namespace soap
