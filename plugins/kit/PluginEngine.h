#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/cFormEngine.h"
#include "com/com_error.h"
#include "kit/PluginPolicy.h"
#include "kit/PluginState.h"

class DispatcherNotifier;

namespace kit {

// The engine every dispatcher plug-in is: it keeps the state of one edit, loads and shows the
// plug-in's editor (or, for a new dispatcher, its wizard), relays the editor's buttons to the
// host's notifier and stores the result in the exchange document. Where the plug-ins differ it
// follows its policy. Every member adds " cFormEngine.<member>() " to the errors leaving it.
class PluginEngine : public cFormEngine {
 public:
  explicit PluginEngine(PluginPolicy pPolicy);
  ~PluginEngine() override;

  void ChangeInterfaceLanguage(const std::string& pLanguageId) override;
  std::string GetCaption() override;
  std::intptr_t GetHandle() override;
  bool LoadForm(std::shared_ptr<DispatcherNotifier> pNotifier, const xml::Node& pLanguages,
                std::shared_ptr<const cSkin> pSkin) override;
  void ChangeSettings(std::shared_ptr<const cSkin> pSkin) override;
  void ResizeForm() override;
  void SetData(const std::string& pData) override;
  std::string GetData() override;
  void SetPathData(const std::string& pPathData) override;
  void ShowForm() override;
  void UpdateLanguages(const xml::Node& pLanguages) override;
  bool Validate() override;
  void SetActividadFinal() override;
  // Opens a new wizard modally over the attribute list `oNodeAttSource` and the dispatcher's
  // earlier definition `oNodeDspInfo` (none: a new one). The wizard shows its texts in
  // `pstrLanguageId` when the plug-in makes its wizards in a given language.
  void Show(const std::string& pstrLanguageId, const xml::Node& oNodeAttSource,
            const xml::Node& oNodeDspInfo = {});

  // The state of the newest engine of the plug-in `pLibraryName` alive in the process, for the
  // plug-ins' stand-alone entries; none when there is none.
  static PluginState* NewestState(const std::string& pLibraryName);

  const PluginState& State() const { return state_; }
  PluginState& State() { return state_; }

 private:
  // Runs `body` with `location` added to the errors leaving it, logging them first as the policy
  // says.
  template <class Body>
  decltype(auto) member(const char* location, Body&& body);
  void logFailure(const com::ComError& pError, const std::string& pLocation) const;
  // Raises 438 for a member the plug-in does not have.
  void need(Member pMember) const;
  void InitDataToProcess(const std::string& pData);
  bool isNewDispatcher() const;
  void requireFreeDefinition(const xml::Node& pTemplateRoot) const;
  void runWizardThenSave();
  void runWizard(std::unique_ptr<WizardWindow> pWizard, const xml::Node& oNodeAttSource,
                 const xml::Node& oNodeDspInfo);
  std::unique_ptr<WizardWindow> newWizard();
  void ofrmMain_ButtonClick(int32_t DSPButton);
  // Unloads the editor, if any, ignoring its failures, and drops it.
  void dropEditor() noexcept;

  PluginPolicy policy_;
  PluginState state_;
  std::shared_ptr<DispatcherNotifier> notifier_;
  std::unique_ptr<EditorWindow> ofrmMain_;
  std::unique_ptr<WizardWindow> wizard_;
};

}  // namespace kit
