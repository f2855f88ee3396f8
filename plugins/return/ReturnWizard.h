#pragma once

#include <memory>
#include <string>

#include "kit/PluginState.h"
#include "kit/PluginWindows.h"

namespace VireoReturn {

// What the process-return wizard keeps while the plug-in is loaded, across its runs: the
// language its pages show their texts in, the folder of their language files, and the template
// script a summary page loaded last (empty until one has).
struct WizardValues {
  std::string sWizardLanguageId;
  std::string sWizardLanguagePath;
  std::string sWizardScript;
};

// The plug-in's one set of wizard values.
WizardValues& LibraryWizard();

// A new process-return wizard over the plug-in's state: its welcome page, and the summary page
// each Next opens, shown in the language `pLanguageId`. Its EvalCode is the summary text,
// trimmed, when the analyst finished it, and empty when the wizard was cancelled on either page.
std::unique_ptr<kit::WizardWindow> MakeWizard(kit::PluginState& pState, const std::string& pLanguageId);

}  // namespace VireoReturn
