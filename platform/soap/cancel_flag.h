#pragma once

#include <atomic>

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

}  // namespace soap
