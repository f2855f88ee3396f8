#pragma once

#include <cstdint>
#include <string>

class QWidget;

// How a sound is named. Sounds are named by their file only on this system.
enum APIWaveSourceTypeConstants : int32_t {
  UseMemory = 4,
  UseFileName = 0x20000,
  UseResource = 0x40004,
  UseNameInWinINI = 0x10000,
  UseIDInWinINI = 0x110000,
  UseApplicationSpecific = 0x80,
};

// How a sound is played.
enum APIWavePlayFlags : int32_t {
  LoopSound = 8,
  NoStopPreviousSound = 16,
  NoWaitIfBusy = 0x2000,
  NoFlags = 0,
};

// Video clips inside a control and sounds, played through Qt Multimedia. A file name is only
// ever handed to the player as the file's location, never built into a command. The class keeps
// no state between calls; the sound being played belongs to the program, one at a time.
class MultiMedia {
 public:
  // Plays the clip inside `picTarget`, covering it, and returns when the clip has ended: an empty
  // text then. An empty or missing file gives the name followed by " not found !"; a clip that
  // cannot be played gives the player's description of the failure. The player is released on
  // every road, so a failure never blocks the next clip.
  std::string PlayAVI(QWidget& picTarget, const std::string& AVIFileName) const;

  // True when the system has a device that plays sound.
  bool CanPlayWaves() const;

  // Plays the wave file `Source` (SourceType `UseFileName`; other kinds of names answer false).
  // Async: the call returns once the sound has started, and a sound already playing is stopped
  // first, unless `NoStopPreviousSound` asks to leave it (the answer is then false); without
  // Async the call returns when the sound has ended. `LoopSound` repeats it until it is stopped
  // (only with Async). A missing or unreadable file, or no sound device, answers false and plays
  // nothing else in its place.
  bool PlayWave(std::string& Source, bool Async = true, int32_t SourceType = UseFileName,
                int32_t PlayType = NoFlags) const;

  // Stops the sound being played; true.
  bool StopPlayingWave() const;
};
