#pragma once

namespace VireoStudio {

// The hourglass over the whole screen while a window waits for a long call: shown from
// Show(true) until Show(false) or the holder's end. Showing it again while shown changes
// nothing, so one Show(false) always takes it away.
class BusyPointer {
 public:
  BusyPointer() = default;
  // Shown from the start while `pBusy`: the hourglass for the holder's scope.
  explicit BusyPointer(bool pBusy) { Show(pBusy); }
  ~BusyPointer() { Show(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

  void Show(bool pBusy);
  bool Shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace VireoStudio
