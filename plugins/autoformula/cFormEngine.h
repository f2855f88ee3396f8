#pragma once

#include <string>

#include "kit/PluginEngine.h"

namespace VireoAutoFormula {

// The engine the designer creates as "VireoAutoFormula.cFormEngine": the kit's engine with the
// contract's twelve members, the template "DSPRobotFunction" for a new dispatcher, the editor
// shown for new and existing dispatchers alike, and the editor hidden (not unloaded) after each
// button click, so that GetData still answers.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();

  // The kit's SetData, then the check that the free definition is a `FreeDefinition` element:
  // a template with another root would put an element into the document that neither the host
  // nor the data parser finds again, so it is refused with an error naming the root.
  void SetData(const std::string& pData) override;
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy AutoFormulaPolicy();

}  // namespace VireoAutoFormula
