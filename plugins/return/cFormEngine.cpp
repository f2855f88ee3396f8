#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "ReturnWizard.h"
#include "com/cFormEngine.h"
#include "frmMain.h"

namespace VireoReturn {

namespace {

// The wizard in the interface language of the document being edited.
std::unique_ptr<kit::WizardWindow> DocumentWizard(kit::PluginState& pState) {
  return MakeWizard(pState, pState.oDataParser.GetLanguage());
}

}  // namespace

kit::PluginPolicy ReturnPolicy() {
  using kit::Member;
  kit::PluginPolicy policy;
  policy.libraryName = "VireoReturn";
  policy.members = {Member::SetActividadFinal};
  for (Member member : kit::ContractMembers()) policy.members.push_back(member);
  policy.members.push_back(Member::Show);
  policy.defaultTemplate = "DSPITPRETScript";
  policy.patternLocatedTwice = true;
  policy.newDispatcher = kit::NewDispatcherRoad::WizardThenSave;
  policy.afterButtonClick = kit::AfterButtonClick::CloseOnCancel;
  policy.makeWizard = DocumentWizard;
  // Show runs the wizard in the language it is given.
  policy.makeWizardInLanguage = MakeWizard;
  // The editor's wizard button runs a new wizard over the same state.
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    return std::make_unique<frmMain>(state, std::move(buttonClick),
                                     [&state] { return DocumentWizard(state); });
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(ReturnPolicy()) {}

}  // namespace VireoReturn

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoReturn::cFormEngine)
