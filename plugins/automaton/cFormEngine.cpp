#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "com/cFormEngine.h"
#include "frmMain.h"

namespace VireoAutomaton {

kit::PluginPolicy AutomatonPolicy() {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoAutomaton";
  policy.members = kit::ContractMembers();
  policy.members.push_back(kit::Member::SetActividadFinal);
  policy.defaultTemplate = "DSPRobotScript";
  policy.newDispatcher = kit::NewDispatcherRoad::EditorAsForEdit;
  policy.afterButtonClick = kit::AfterButtonClick::Hide;
  policy.finalActivityLocation = " cFormEngine.SetVisibleButtonOk() ";
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    return std::make_unique<frmMain>(state, std::move(buttonClick));
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(AutomatonPolicy()) {}

}  // namespace VireoAutomaton

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoAutomaton::cFormEngine)
