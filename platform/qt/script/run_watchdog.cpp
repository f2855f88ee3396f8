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

void RunWatchdog::Pause() {
  {
    std::lock_guard lock(mutex_);
    if (frames_.empty() || !frames_.back().running) return;
    Frame& frame = frames_.back();
    frame.remaining -= Clock::now() - frame.since;
    frame.running = false;
  }
  changed_.notify_all();
}

void RunWatchdog::Resume() {
  {
    std::lock_guard lock(mutex_);
    if (frames_.empty() || frames_.back().running) return;
    frames_.back().since = Clock::now();
    frames_.back().running = true;
  }
  changed_.notify_all();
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
      changed_.wait(lock);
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
