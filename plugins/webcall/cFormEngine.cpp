/*
 * Supplies the policy that turns the kit's general plug-in engine into this plug-in's engine. The
 * constructor hands the policy to the base class, and the engine's behaviour here comes from its
 * switches and callbacks rather than from overridden methods. The editor, wizard and store
 * callbacks take the plug-in state as an argument, so the windows they make and the definition
 * they store work on one shared state. The two macros at the end export the engine and the
 * stand-alone entry.
 */
#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "Engine.h"
#include "com/cFormEngine.h"
#include "com/dispatch.h"
#include "frmMain.h"
#include "frmWizard.h"
#include "frmWizardNuevo.h"
#include "kit/PluginState.h"

namespace VireoWebCall {

namespace {

// What each member's failure block adds after the error's source.
const std::map<std::string, std::string> kLogTexts = {
    {" cFormEngine.ChangeInterfaceLanguage() ", "  cFormEngine.ChangeInterfaceLanguage() "},
    {" cFormEngine.GetCaption() ", "  cFormEngine.GetCaption() "},
    {" cFormEngine.GetHandle() ", "  cFormEngine.GetHandle() "},
    {" cFormEngine.LoadForm() ", "  cFormEngine.LoadForm() "},
    {" cFormEngine.ChangeSettings() ", "  cFormEngine.ChangeSettings() "},
    {" cFormEngine.ResizeForm() ", "  cFormEngine.ResizeForm() "},
    {" cFormEngine.SetData() ", "  cFormEngine.SetData() "},
    {" cFormEngine.GetData() ", "  cFormEngine.GetData() "},
    {" cFormEngine.InitDataToProcess() ", "  cFormEngine.InitDataToProcess() "},
    {" cFormEngine.SetPathData() ", "  cFormEngine.SetPathData() "},
    {" cFormEngine.ShowForm() ", "  cFormEngine.Showform() "},
    {" cFormEngine.UpdateLanguages() ", "  cFormEngine.UpdateLanguages() "},
    {" cFormEngine.Validate() ", "  cFormEngine.Validate() "},
    {" cFormEngine.ofrmMain_ButtonClick() ", "  ofrmMain_ButtonClick "},
};

// The lambda keeps a reference to pState, so the state must outlive the editor. No wizard is built
// here; one is made each time the editor calls the lambda.
std::unique_ptr<kit::EditorWindow> MakeEditor(kit::PluginState& pState,
                                              std::function<void(int32_t)> pButtonClick) {
  return MakeWebCallEditor(pState, std::move(pButtonClick),
                           [&pState] { return std::make_unique<frmWizardNuevo>(pState); });
}

}  // namespace

// Switches not assigned here keep the defaults of kit::PluginPolicy. Each call builds a fresh
// policy, so a caller may change its copy without touching a running engine.
kit::PluginPolicy WebCallPolicy() {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoWebCall";
  policy.members = kit::ContractMembers();
  policy.defaultTemplate = "DefaultScript";
  policy.newDispatcher = kit::NewDispatcherRoad::WizardThenSave;
  policy.afterButtonClick = kit::AfterButtonClick::Unload;
  policy.logFile = "VireoWebCall.Log";
  policy.logTexts = kLogTexts;
  policy.makeEditor = MakeEditor;
  policy.makeWizard = [](kit::PluginState& state) { return std::make_unique<frmWizardNuevo>(state); };
  policy.storeWizardDefinition = StoreWizardDefinition;
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(WebCallPolicy()) {}

// A derived destructor's body runs before the base class is destroyed, so State() can still be
// used to drop the wizard that depends on it.
cFormEngine::~cFormEngine() { frmWizard::DropShared(State()); }

kit::PluginState* cFormEngine::NewestState() { return kit::PluginEngine::NewestState("VireoWebCall"); }

}  // namespace VireoWebCall

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoWebCall::cFormEngine)
// The stand-alone entry is exported by its unqualified name; the class itself stays in the
// plug-in's namespace, so it never binds to another plug-in's class of the same name.
using Engine = VireoWebCall::Engine;
FLOWQUILL_DISPATCH_PLUGIN(Engine)
