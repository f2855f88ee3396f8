#pragma once

#include <atomic>
#include <memory>

namespace soap {

// A switch that ends the exchanges it is handed to: the waiting side (a window's Cancel button,
// another thread) calls Cancel(), and each exchange that carries the flag ends within a fraction
// of a second with the error kCancelledText names.
class CancelFlag {
 public:
  void Cancel() { cancelled_.store(true); }
  void Reset() { cancelled_.store(false); }
  bool Cancelled() const { return cancelled_.load(); }

 private:
  std::atomic<bool> cancelled_{false};
};

// Hands a flag to every HTTP exchange of the thread that makes the scope, while it is alive, so
// that the exchanges deep inside a call (a repository window's worker going through the
// connection objects and proxies) stop with it without the flag travelling through each layer.
// An exchange stops when its own flag or its thread's is raised. Scopes nest; the end of one
// puts back the flag it replaced.
class CancelScope {
 public:
  explicit CancelScope(std::shared_ptr<const CancelFlag> pFlag);
  ~CancelScope();
  CancelScope(const CancelScope&) = delete;
  CancelScope& operator=(const CancelScope&) = delete;

 private:
  std::shared_ptr<const CancelFlag> previous_;
};

// The flag of the innermost scope alive on the calling thread; null when there is none.
std::shared_ptr<const CancelFlag> ThreadCancelFlag();

}  // namespace soap
