/*
 * Sets up the kit's engine for this plug-in: AutoFormulaPolicy fills in the policy, the
 * constructor passes it to the base class, and the closing macro receives the class.
 */
#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "com/cFormEngine.h"
#include "frmMain.h"

namespace VireoAutoFormula {

kit::PluginPolicy AutoFormulaPolicy() {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoAutoFormula";
  policy.members = kit::ContractMembers();
  policy.defaultTemplate = "DSPRobotFunction";
  policy.newDispatcher = kit::NewDispatcherRoad::EditorAsForEdit;
  policy.afterButtonClick = kit::AfterButtonClick::Hide;
  // A factory, because the state and the click callback arrive only when it is called.
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    return std::make_unique<frmMain>(state, std::move(buttonClick));
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(AutoFormulaPolicy()) {}

}  // namespace VireoAutoFormula

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoAutoFormula::cFormEngine)
