#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "com/cFormEngine.h"
#include "frmMain.h"
#include "frmProfiles.h"

namespace VireoRoster {

namespace {

std::unique_ptr<kit::WizardWindow> MakeProfilesPage(kit::PluginState& state) {
  return std::make_unique<frmProfiles>(state);
}

}  // namespace

kit::PluginPolicy RosterPolicy() {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoRoster";
  policy.members = kit::ContractMembers();
  policy.defaultTemplate = "VireoRoster";
  policy.patternLocatedTwice = true;
  policy.newDispatcher = kit::NewDispatcherRoad::WizardThenSave;
  policy.afterButtonClick = kit::AfterButtonClick::Unload;
  policy.makeWizard = MakeProfilesPage;
  // The editor's wizard button opens the same profile page.
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    return std::make_unique<frmMain>(state, std::move(buttonClick),
                                     [&state] { return MakeProfilesPage(state); });
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(RosterPolicy()) {}

}  // namespace VireoRoster

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoRoster::cFormEngine)
