#pragma once

#include "kit/PluginEngine.h"

namespace VireoDeadline {

// The engine the designer creates as "VireoDeadline.cFormEngine": the kit's engine with the
// contract's twelve members, its template "VireoDeadline", the due-time page first for a new
// dispatcher, and the editor unloaded after each button click.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy DeadlinePolicy();

}  // namespace VireoDeadline
