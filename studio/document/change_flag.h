#pragma once

#include <functional>
#include <utility>

namespace VireoStudio {

// Whether a document holds changes that are not saved yet. It reads and is assigned like a bool;
// its listener hears each time the value flips, so a window can mark the unsaved state.
class ChangeFlag {
 public:
  ChangeFlag& operator=(bool pChanged) {
    if (pChanged == value_) return *this;
    value_ = pChanged;
    if (listener_) listener_(value_);
    return *this;
  }
  operator bool() const { return value_; }
  void OnFlip(std::function<void(bool)> pListener) { listener_ = std::move(pListener); }

 private:
  bool value_ = false;
  std::function<void(bool)> listener_;
};

}  // namespace VireoStudio
