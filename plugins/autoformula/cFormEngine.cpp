#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "com/cFormEngine.h"
#include "com/com_error.h"
#include "com/location.h"
#include "frmMain.h"

namespace VireoAutoFormula {

namespace {

constexpr const char* kFreeDefinition = "FreeDefinition";

}  // namespace

kit::PluginPolicy AutoFormulaPolicy() {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoAutoFormula";
  policy.members = kit::ContractMembers();
  policy.defaultTemplate = "DSPRobotFunction";
  policy.newDispatcher = kit::NewDispatcherRoad::EditorAsForEdit;
  policy.afterButtonClick = kit::AfterButtonClick::Hide;
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    return std::make_unique<frmMain>(state, std::move(buttonClick));
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(AutoFormulaPolicy()) {}

void cFormEngine::SetData(const std::string& pData) {
  kit::PluginEngine::SetData(pData);
  com::WithLocation(" cFormEngine.SetData() ", [&] {
    const std::string root = State().oFreeDefinition.nodeName();
    if (root != kFreeDefinition)
      throw com::ComError(com::kInvalidProcedureCall, "The free definition's root element is \"" + root +
                                                          "\", not \"" + kFreeDefinition + "\"");
  });
}

}  // namespace VireoAutoFormula

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoAutoFormula::cFormEngine)
