#pragma once

#include "kit/PluginEngine.h"

namespace VireoWebCall {

// The engine the designer creates as "VireoWebCall.cFormEngine": the kit's engine with the
// web-service dispatcher's twelve members, its template "DefaultScript", the wizard first for a
// new dispatcher (whose definition is stored beside its script), the editor unloaded after each
// button click, and a block in "VireoWebCall.Log" of the config folder for every failure.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy WebCallPolicy();

}  // namespace VireoWebCall
