#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "com/cFormEngine.h"
#include "frmMain.h"

namespace VireoFormulas {

namespace {

// The picker takes the engine's process type as it stands when the picker is made (LoadForm).
kit::PluginPolicy FormulasPolicy(const std::string& pTipoVertical) {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoFormulas";
  policy.members = kit::ContractMembers();
  policy.newDispatcher = kit::NewDispatcherRoad::EditorAsForEdit;
  policy.afterButtonClick = kit::AfterButtonClick::Hide;
  policy.makeEditor = [&pTipoVertical](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    auto window = std::make_unique<frmMain>(state, std::move(buttonClick));
    window->szTipoVertical = pTipoVertical;
    return window;
  };
  return policy;
}

}  // namespace

// The policy refers to the member that holds the process type; it is read only from LoadForm on,
// when the engine is whole.
cFormEngine::cFormEngine() : kit::PluginEngine(FormulasPolicy(szTipoVertical_)) {}

}  // namespace VireoFormulas

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoFormulas::cFormEngine)
