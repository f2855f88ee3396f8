#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ui {
class UiServices;
}

// The kinds of message beep.
enum APIBeepTypes : int32_t {
  DefaultBeep = 0,
  CriticalBeep = 16,
  QuestionBeep = 32,
  ExclamationBeep = 48,
};

// Beeps, the choice of a folder, ending or pausing the program, a debugger break and the
// conversion of points between a window and the screen. Questions go through the UI services.
class Misc {
 public:
  explicit Misc(ui::UiServices& ui);

  // Rings the desktop's bell and waits `Duration` milliseconds (a negative one counts as 0). 0 for a
  // frequency outside 37 to 32767 hertz or without a window system, 1 otherwise.
  int32_t Beep(int32_t Frequency, int32_t Duration) const;
  // Asks the user for a folder under `Prompt`; its path, or an empty text when the user cancels.
  std::string BrowseForFolder(int32_t OwnerHWND, const std::string& Prompt = "") const;
  // Shows `MessageText` in a critical box and then ends the program with status 1.
  void AppFatalExit(const std::string& MessageText) const;
  // Suspends the calling thread; a negative time counts as 0.
  void AppSleep(int32_t Milliseconds) const;
  // Stops in the debugger when one is attached; does nothing otherwise.
  void AppBreak() const;
  // Never ends the program without a word: raises "not supported" (438).
  void AppFatalExitIllegalOperation() const;
  // Rings the desktop's bell (every kind sounds the same).
  void MessageBeep(int32_t BeepType = DefaultBeep) const;
  // Converts the point (X, Y) of the window's area to the screen and back; false, and the point
  // unchanged, when the handle names no window of the program.
  bool CoordsClientToScreen(int32_t ClientHWND, int32_t& X, int32_t& Y) const;
  bool CoordsScreenToClient(int32_t ClientHWND, int32_t& X, int32_t& Y) const;

  // How the program ends after a fatal-exit message, given the status; at once by default,
  // without running the program's clean-up, after writing out what the streams hold. Tests
  // replace it.
  std::function<void(int)> endProgram;

 private:
  ui::UiServices& ui_;
};
