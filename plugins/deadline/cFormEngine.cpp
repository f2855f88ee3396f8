#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "com/cFormEngine.h"
#include "frmMain.h"
#include "frmTimeData.h"

namespace VireoDeadline {

namespace {

// A new dispatcher's page starts from its own preselections (Operation 0).
std::unique_ptr<kit::WizardWindow> MakeTimeDataPage(kit::PluginState& state) {
  auto page = std::make_unique<frmTimeData>(state);
  page->Operation = 0;
  return page;
}

}  // namespace

kit::PluginPolicy DeadlinePolicy() {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoDeadline";
  policy.members = kit::ContractMembers();
  policy.defaultTemplate = "VireoDeadline";
  policy.patternLocatedTwice = true;
  policy.newDispatcher = kit::NewDispatcherRoad::WizardThenSave;
  policy.afterButtonClick = kit::AfterButtonClick::Unload;
  policy.makeWizard = MakeTimeDataPage;
  // The editor's wizard button opens the same page, which it then puts in edit mode.
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    return std::make_unique<frmMain>(state, std::move(buttonClick),
                                     [&state] { return MakeTimeDataPage(state); });
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(DeadlinePolicy()) {}

}  // namespace VireoDeadline

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoDeadline::cFormEngine)
