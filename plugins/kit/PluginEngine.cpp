#include "kit/PluginEngine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "com/DispatcherNotifier.h"
#include "com/location.h"
#include "kit/ErrorLog.h"
#include "kit/General.h"

namespace kit {

namespace {

constexpr const char* kFreeDefinition = "FreeDefinition";

// The engines alive in the process, oldest first, of every plug-in.
std::vector<PluginEngine*>& LiveEngines() {
  static std::vector<PluginEngine*> engines;
  return engines;
}

}  // namespace

PluginEngine::PluginEngine(PluginPolicy pPolicy) : policy_(std::move(pPolicy)) {
  LiveEngines().push_back(this);
}

PluginEngine::~PluginEngine() {
  dropEditor();
  std::erase(LiveEngines(), this);
}

PluginState* PluginEngine::NewestState(const std::string& pLibraryName) {
  const auto& engines = LiveEngines();
  const auto newest = std::find_if(engines.rbegin(), engines.rend(), [&](const PluginEngine* engine) {
    return engine->policy_.libraryName == pLibraryName;
  });
  return newest == engines.rend() ? nullptr : &(*newest)->state_;
}

template <class Body>
decltype(auto) PluginEngine::member(const char* location, Body&& body) {
  return com::WithLocation(location, [&]() -> decltype(auto) {
    try {
      return body();
    } catch (const std::exception& e) {
      logFailure(com::ToComError(e), location);
      throw;
    }
  });
}

// One block per failure in the plug-in's log: the error as it left the member, then the member's
// log text.
void PluginEngine::logFailure(const com::ComError& pError, const std::string& pLocation) const {
  if (policy_.logFile.empty()) return;
  const auto text = policy_.logTexts.find(pLocation);
  AppendErrorBlock(policy_.logFile, pError, text == policy_.logTexts.end() ? pLocation : text->second);
}

void PluginEngine::need(Member pMember) const {
  if (!policy_.Supports(pMember)) com::Raise(com::kMethodNotSupported);
}

void PluginEngine::dropEditor() noexcept {
  if (!ofrmMain_) return;
  try {
    ofrmMain_->Unload();
  } catch (...) {
    // The old window is going away whatever it reports.
  }
  ofrmMain_.reset();
}

void PluginEngine::ChangeInterfaceLanguage(const std::string& pLanguageId) {
  member(" cFormEngine.ChangeInterfaceLanguage() ", [&] {
    if (ofrmMain_) ofrmMain_->ChangeInterfaceLanguage(pLanguageId);
  });
}

std::string PluginEngine::GetCaption() {
  return member(" cFormEngine.GetCaption() ",
                [&] { return ofrmMain_ ? ofrmMain_->GetCaption() : std::string(); });
}

std::intptr_t PluginEngine::GetHandle() {
  return member(" cFormEngine.GetHandle() ",
                [&] { return ofrmMain_ ? ofrmMain_->GetHandle() : std::intptr_t(0); });
}

bool PluginEngine::LoadForm(std::shared_ptr<DispatcherNotifier> pNotifier, const xml::Node& pLanguages,
                            std::shared_ptr<const cSkin> pSkin) {
  return member(" cFormEngine.LoadForm() ", [&] {
    dropEditor();
    if (!policy_.makeEditor) com::Raise(com::kObjectNotSet);
    ofrmMain_ = policy_.makeEditor(state_, [this](int32_t button) { ofrmMain_ButtonClick(button); });
    state_.oSkin = std::move(pSkin);
    ofrmMain_->Load();
    notifier_ = std::move(pNotifier);
    if (pLanguages) state_.oLanguages = pLanguages.cloneNode(true);
    return true;
  });
}

void PluginEngine::ChangeSettings(std::shared_ptr<const cSkin> pSkin) {
  member(" cFormEngine.ChangeSettings() ", [&] {
    state_.oSkin = pSkin;
    if (ofrmMain_) ofrmMain_->ChangeSettings(std::move(pSkin));
  });
}

void PluginEngine::ResizeForm() {
  member(" cFormEngine.ResizeForm() ", [&] {
    if (ofrmMain_) ofrmMain_->ResizeForm();
  });
}

void PluginEngine::SetData(const std::string& pData) {
  member(" cFormEngine.SetData() ", [&] { InitDataToProcess(pData); });
}

// Loads the document, then the free definition: the document's own for an existing dispatcher,
// a copy of the plug-in's template for a new one. A template that does not load leaves the
// free definition as it was.
void PluginEngine::InitDataToProcess(const std::string& pData) {
  member(" cFormEngine.InitDataToProcess() ", [&] {
    state_.oDataParser.SetDataExchangeXMLByString(pData);
    state_.strLogErrorPath = state_.oDataParser.GetLogErrorPath();
    xml::Node definition;
    if (policy_.defaultTemplate.empty() || !isNewDispatcher()) {
      definition = state_.oDataParser.GetFreeDefinition();
      if (!definition) com::Raise(com::kObjectNotSet);
    } else {
      definition =
          General::GetPattern(policy_.defaultTemplate, state_.strPathData, policy_.patternLocatedTwice);
      requireFreeDefinition(definition);
    }
    state_.oFreeDefinition = definition.cloneNode(true);
    if (isNewDispatcher() && policy_.startNewDefinition)
      state_.oFreeDefinition = policy_.startNewDefinition(state_.oFreeDefinition);
  });
}

// A template stands in for the document's `FreeDefinition` element, which GetData replaces by it:
// under any other name the host would find no free definition in the answer.
void PluginEngine::requireFreeDefinition(const xml::Node& pTemplateRoot) const {
  if (pTemplateRoot.nodeName() == kFreeDefinition) return;
  throw com::ComError(com::kTypeMismatch, "The template \"" + policy_.defaultTemplate +
                                              "\" has the root element <" + pTemplateRoot.nodeName() +
                                              ">, not <" + kFreeDefinition + ">");
}

bool PluginEngine::isNewDispatcher() const { return state_.oDataParser.GetOperation() == 0; }

std::string PluginEngine::GetData() {
  return member(" cFormEngine.GetData() ", [&] {
    if (!ofrmMain_) return std::string();
    state_.oDataParser.SetFreeDefinition(state_.oFreeDefinition.cloneNode(true));
    return state_.oDataParser.GetDataExchangeXML().xml();
  });
}

void PluginEngine::SetPathData(const std::string& pPathData) {
  member(" cFormEngine.SetPathData() ", [&] { state_.strPathData = pPathData; });
}

void PluginEngine::ShowForm() {
  member(" cFormEngine.ShowForm() ", [&] {
    if (!ofrmMain_) return;
    ofrmMain_->Initialize();
    if (policy_.newDispatcher == NewDispatcherRoad::WizardThenSave && isNewDispatcher()) {
      runWizardThenSave();
    } else {
      ofrmMain_->ShowModal();
    }
  });
}

// The wizard writes the script; the hidden editor stores it as its OK would. A wizard that
// ends without a script is a cancel: the result becomes 0 whatever the host's document said.
void PluginEngine::runWizardThenSave() {
  runWizard(newWizard(), state_.oDataParser.GetAttributes(), {});
  const std::string script = wizard_->EvalCode();
  if (script.empty()) {
    state_.oDataParser.SetResult(0);
    return;
  }
  ofrmMain_->TakeFromWizard(*wizard_);
  ofrmMain_->SetScript(script);
  ofrmMain_->ColorizeCode();
  if (policy_.storeWizardDefinition) policy_.storeWizardDefinition(state_, wizard_->Definition());
  wizard_->Unload();
  ofrmMain_->SaveCode();
}

void PluginEngine::Show(const std::string& pstrLanguageId, const xml::Node& oNodeAttSource,
                        const xml::Node& oNodeDspInfo) {
  need(Member::Show);
  if (!policy_.makeWizardInLanguage) return runWizard(newWizard(), oNodeAttSource, oNodeDspInfo);
  runWizard(policy_.makeWizardInLanguage(state_, pstrLanguageId), oNodeAttSource, oNodeDspInfo);
}

std::unique_ptr<WizardWindow> PluginEngine::newWizard() {
  if (!policy_.makeWizard) com::Raise(com::kObjectNotSet);
  return policy_.makeWizard(state_);
}

// A new wizard replaces the one before, so that what follows reads this one's script.
void PluginEngine::runWizard(std::unique_ptr<WizardWindow> pWizard, const xml::Node& oNodeAttSource,
                             const xml::Node& oNodeDspInfo) {
  if (!pWizard) com::Raise(com::kObjectNotSet);
  wizard_ = std::move(pWizard);
  wizard_->SetNodeData(oNodeDspInfo);
  wizard_->SetNodeAttSource(oNodeAttSource);
  wizard_->ShowModal();
}

void PluginEngine::UpdateLanguages(const xml::Node& pLanguages) {
  member(" cFormEngine.UpdateLanguages() ", [&] {
    state_.oLanguages = pLanguages;
    if (ofrmMain_) ofrmMain_->UpdateLanguages(pLanguages ? pLanguages.cloneNode(true) : pLanguages);
  });
}

bool PluginEngine::Validate() {
  return member(" cFormEngine.Validate() ", [&] { return ofrmMain_ && ofrmMain_->Validate(); });
}

void PluginEngine::SetActividadFinal() {
  if (!policy_.Supports(Member::SetActividadFinal)) return cFormEngine::SetActividadFinal();
  member(policy_.finalActivityLocation.c_str(), [&] {
    if (ofrmMain_) ofrmMain_->SetActividadFinal();
  });
}

// The notifier hears the click first; then the result is stored and the editor goes as the
// policy says. The editor object stays, so that GetData still answers.
void PluginEngine::ofrmMain_ButtonClick(int32_t DSPButton) {
  member(" cFormEngine.ofrmMain_ButtonClick() ", [&] {
    if (notifier_) notifier_->ButtonClick(DSPButton);
    if (DSPButton == 0 || DSPButton == 1) state_.oDataParser.SetResult(DSPButton);
    switch (policy_.afterButtonClick) {
      case AfterButtonClick::Unload:
        ofrmMain_->Unload();
        break;
      case AfterButtonClick::CloseOnCancel:
        if (DSPButton == 0) ofrmMain_->Unload();
        break;
      case AfterButtonClick::Hide:
        ofrmMain_->Hide();
        break;
    }
  });
}

}  // namespace kit
