#pragma once

#include <cstdint>

namespace replay {

// The trace look and pace that every trace engine of one user-interface thread shares: the
// control writes them when its properties are set or read from its property bag, and each
// engine reads them when it colours or animates.
struct TraceSettings {
  int32_t TraceDrawWidth = 2;
  int32_t TraceColorInit = 255;
  int32_t TraceColorFinish = 65280;
  // The steps a blink lasts, beyond the first.
  int32_t AnimateLoops = 6;
  // Shows the engine's debug boxes.
  bool Debug = false;
};

// This thread's settings.
TraceSettings& SharedTraceSettings();

}  // namespace replay
