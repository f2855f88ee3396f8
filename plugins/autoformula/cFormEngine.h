#pragma once

#include "kit/PluginEngine.h"

namespace VireoAutoFormula {

// The engine the designer creates as "VireoAutoFormula.cFormEngine": the kit's engine with the
// contract's twelve members, the template "DSPRobotFunction" for a new dispatcher, the editor
// shown for new and existing dispatchers alike, and the editor hidden (not unloaded) after each
// button click, so that GetData still answers.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy AutoFormulaPolicy();

}  // namespace VireoAutoFormula
