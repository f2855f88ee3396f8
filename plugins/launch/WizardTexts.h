#pragma once

#include <map>
#include <string>

namespace VireoLaunch {

// The wizard's message texts by language key, read from the section "frmWizard" of the plug-in's
// language file; a key without a text answers "".
struct WizardTexts {
  std::map<std::string, std::string> texts;
  std::string Text(const std::string& key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
  }
};

}  // namespace VireoLaunch
