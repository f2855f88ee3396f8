#include "run_watchdog.h"

namespace script {

RunWatchdog::RunWatchdog(std::function<void()> onExpiry)
    : onExpiry_(std::move(onExpiry)), thread_([this] { Watch(); }) {}

RunWatchdog::~RunWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void RunWatchdog::Begin(std::chrono::milliseconds budget) {
  {
    std::lock_guard lock(mutex_);
    frames_.push_back({budget, Clock::now(), true});
  }
  changed_.notify_all();
}

void RunWatchdog::End() {
  {
    std::lock_guard lock(mutex_);
    if (!frames_.empty()) frames_.pop_back();
  }
  changed_.notify_all();
}

// A pause only moves the deadline later: the watcher, waking at the old one, finds the new one
// and waits again, so the pause need not wake it. A script calls the host many thousand times a
// second, and waking the watcher for each call would cost more than the calls.
void RunWatchdog::Pause() {
  std::lock_guard lock(mutex_);
  if (frames_.empty() || !frames_.back().running) return;
  Frame& frame = frames_.back();
  frame.remaining -= Clock::now() - frame.since;
  frame.running = false;
}

// The watcher is woken only when it waits for no deadline at all.
void RunWatchdog::Resume() {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (frames_.empty() || frames_.back().running) return;
    frames_.back().since = Clock::now();
    frames_.back().running = true;
    wake = idle_;
  }
  if (wake) changed_.notify_all();
}

bool RunWatchdog::Expired() const {
  std::lock_guard lock(mutex_);
  return expired_;
}

void RunWatchdog::Reset() {
  std::lock_guard lock(mutex_);
  expired_ = false;
}

// Waits for the running frame's deadline, waking whenever the frames change; a frame whose
// deadline passes is stopped once.
void RunWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (frames_.empty() || !frames_.back().running || expired_) {
      idle_ = true;
      changed_.wait(lock);
      idle_ = false;
      continue;
    }
    const Frame& frame = frames_.back();
    const Clock::time_point deadline = frame.since + frame.remaining;
    if (Clock::now() < deadline) {
      changed_.wait_until(lock, deadline);
      continue;
    }
    expired_ = true;
    onExpiry_();
  }
}

}  // namespace script
