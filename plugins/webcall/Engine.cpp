#include "Engine.h"

#include "cFormEngine.h"
#include "com/com_error.h"
#include "com/location.h"
#include "frmWizard.h"
#include "kit/PluginState.h"

namespace VireoWebCall {

com::Value Engine::Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) {
  if (pOperation == "Show") {
    Show();
  } else if (pOperation == "LngSet") {
    com::WithLocation(" Engine.LngSet() ", [&] {
      if (pArguments.size() != 2) com::Raise(com::kArgumentNotOptional);
      LngSet(com::ValueText(pArguments[0]), com::ValueText(pArguments[1]));
    });
  } else {
    com::RaiseMethodNotSupported(pOperation);
  }
  return std::string();
}

void Engine::LngSet(const std::string& pstrLanguage, const std::string& pstrLngPath) {
  strLanguageId_ = pstrLanguage;
  strPathData_ = pstrLngPath;
  kit::PluginState* state = cFormEngine::NewestState();
  pending_ = state == nullptr;
  if (!state) return;
  state->strLanguageId = pstrLanguage;
  state->strPathData = pstrLngPath;
}

void Engine::Show() {
  kit::PluginState* state = cFormEngine::NewestState();
  if (!state) com::Raise(com::kObjectNotSet, " frmWizard.Form_Load() ");
  if (pending_) LngSet(strLanguageId_, strPathData_);
  frmWizard::ShowShared(*state);
}

}  // namespace VireoWebCall
