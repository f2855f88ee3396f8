#pragma once

#include "kit/PluginEngine.h"

namespace VireoLaunch {

// The engine the designer creates as "VireoLaunch.cFormEngine": the kit's engine with the
// external-process dispatcher's thirteen members (Show last), its template "VireoLaunch", the
// wizard first for a new dispatcher, and the editor unloaded after each button click.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy LaunchPolicy();

}  // namespace VireoLaunch
