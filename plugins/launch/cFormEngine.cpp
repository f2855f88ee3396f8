/*
 * Makes the kit's plug-in engine into the launch plug-in through a policy value alone:
 * LaunchPolicy fills it in and the constructor passes it to the base class. MakeWizard serves both
 * the engine and the editor's wizard button.
 */
#include "cFormEngine.h"

#include <memory>

#include "com/cFormEngine.h"
#include "frmMain.h"
#include "frmWizardNuevo.h"

namespace VireoLaunch {

namespace {

std::unique_ptr<kit::WizardWindow> MakeWizard(kit::PluginState& pState) {
  return std::make_unique<frmWizardNuevo>(pState);
}

}  // namespace

kit::PluginPolicy LaunchPolicy() {
  using kit::Member;
  kit::PluginPolicy policy;
  policy.libraryName = "VireoLaunch";
  policy.members = kit::ContractMembers();
  policy.members.push_back(Member::Show);
  policy.defaultTemplate = "VireoLaunch";
  policy.newDispatcher = kit::NewDispatcherRoad::WizardThenSave;
  policy.afterButtonClick = kit::AfterButtonClick::Unload;
  policy.makeWizard = MakeWizard;
  // The editor's wizard button opens the same wizard over the same state.
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    // The inner lambda keeps a reference to the state, so the state must outlive the editor.
    return MakeLaunchEditor(state, std::move(buttonClick), [&state] { return MakeWizard(state); });
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(LaunchPolicy()) {}

}  // namespace VireoLaunch

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoLaunch::cFormEngine)
