#pragma once

#include "kit/PluginEngine.h"
#include "kit/PluginPolicy.h"

namespace VireoAutomaton {

// The engine the designer creates as "VireoAutomaton.cFormEngine": the kit's engine with the
// contract's twelve members and SetActividadFinal after them, its template "DSPRobotScript", the
// editor shown for new and existing dispatchers alike, and the editor hidden after each button
// so that GetData still reads it.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy AutomatonPolicy();

}  // namespace VireoAutomaton
