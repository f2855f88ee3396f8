#pragma once

#include "kit/PluginEngine.h"

namespace VireoWebCall {

// The engine the designer creates as "VireoWebCall.cFormEngine": the kit's engine with the
// web-service dispatcher's twelve members, its template "DefaultScript", the wizard first for a
// new dispatcher (whose definition is stored beside its script), the editor unloaded after each
// button click, and a block in "VireoWebCall.Log" of the config folder for every failure.
//
// The stand-alone `Engine` works on the state of the newest engine alive in the process.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();
  // Unloads the stand-alone wizard working on this engine's state.
  ~cFormEngine() override;

  // The state of the newest engine alive; none when no engine exists.
  static kit::PluginState* NewestState();
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy WebCallPolicy();

}  // namespace VireoWebCall
