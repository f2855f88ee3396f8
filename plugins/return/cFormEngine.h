#pragma once

#include "kit/PluginEngine.h"
#include "kit/PluginPolicy.h"

namespace VireoReturn {

// The engine the designer creates as "VireoReturn.cFormEngine": the kit's engine with
// SetActividadFinal before the contract's twelve members and Show after them, its template
// "DSPITPRETScript", the process-return wizard first for a new dispatcher, and the editor closed
// by the engine on Cancel only (on OK it closes itself).
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy ReturnPolicy();

}  // namespace VireoReturn
