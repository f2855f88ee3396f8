#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace script {

// Stops a runaway script: a thread of its own calls `onExpiry` once the script of the running
// frame has run longer than its budget. Only script time counts: while a frame is paused (the
// script is in a call of the host, which may start a nested run with a frame and budget of its
// own) its clock stands still. Frames nest like the runs they stand for.
class RunWatchdog {
 public:
  explicit RunWatchdog(std::function<void()> onExpiry);
  ~RunWatchdog();

  RunWatchdog(const RunWatchdog&) = delete;
  RunWatchdog& operator=(const RunWatchdog&) = delete;

  // A run begins (a new frame with `budget`) or ends (its frame goes).
  void Begin(std::chrono::milliseconds budget);
  void End();
  // The running frame's script calls the host, or comes back from it.
  void Pause();
  void Resume();

  // Whether a budget ran out since the last Reset.
  bool Expired() const;
  void Reset();

 private:
  using Clock = std::chrono::steady_clock;
  struct Frame {
    Clock::duration remaining;
    Clock::time_point since;
    bool running = true;
  };

  void Watch();

  std::function<void()> onExpiry_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Frame> frames_;
  bool expired_ = false;
  bool stopping_ = false;
  bool idle_ = false;  // the watcher waits for a change, with no deadline

  std::thread thread_;
};

}  // namespace script
