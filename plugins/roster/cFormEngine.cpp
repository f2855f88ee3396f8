#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "com/cFormEngine.h"
#include "frmMain.h"
#include "profiles_stand_in.h"

namespace VireoRoster {

namespace {

std::unique_ptr<kit::WizardWindow> MakeProfilesPage() { return std::make_unique<ProfilesStandIn>(); }

}  // namespace

kit::PluginPolicy RosterPolicy() {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoRoster";
  policy.members = kit::ContractMembers();
  policy.defaultTemplate = "VireoRoster";
  policy.patternLocatedTwice = true;
  policy.newDispatcher = kit::NewDispatcherRoad::WizardThenSave;
  policy.afterButtonClick = kit::AfterButtonClick::Unload;
  policy.makeWizard = [](kit::PluginState&) { return MakeProfilesPage(); };
  // The editor's wizard button opens the same profile page.
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    return std::make_unique<frmMain>(state, std::move(buttonClick), MakeProfilesPage);
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(RosterPolicy()) {}

}  // namespace VireoRoster

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoRoster::cFormEngine)
