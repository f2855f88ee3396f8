#include "trace_settings.h"

namespace replay {

TraceSettings& SharedTraceSettings() {
  thread_local TraceSettings settings;
  return settings;
}

}  // namespace replay
