#include "Engine.h"

#include <memory>

#include "ReturnWizard.h"
#include "com/com_error.h"
#include "com/location.h"
#include "kit/ErrorLog.h"
#include "kit/PluginEngine.h"
#include "page_support.h"

namespace VireoReturn {

com::Value Engine::Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) {
  if (pOperation != "Show") com::RaiseMethodNotSupported(pOperation);
  Show(pArguments);
  return std::string();
}

void Engine::Show(const std::vector<com::Value>& pArguments) {
  com::WithLocation(" Engine.Show() ", [&] {
    try {
      if (pArguments.size() != 1) com::Raise(com::kArgumentNotOptional);
      kit::PluginState* state = kit::PluginEngine::NewestState("VireoReturn");
      if (!state) com::Raise(com::kObjectNotSet);
      const std::unique_ptr<kit::WizardWindow> wizard = MakeWizard(*state, com::ValueText(pArguments[0]));
      wizard->ShowModal();
    } catch (const std::exception& e) {
      kit::AppendErrorBlock(kLogFile, com::ToComError(e), "  Engine.Show() ");
      throw;
    }
  });
}

}  // namespace VireoReturn

using Engine = VireoReturn::Engine;
FLOWQUILL_DISPATCH_PLUGIN(Engine)
