#pragma once

#include <map>
#include <string>

namespace VireoLaunch {

// The external-process wizard's message texts by language key; a key without a text answers "".
struct WizardTexts {
  std::map<std::string, std::string> texts;
  std::string Text(const std::string& key) const;
};

inline std::string WizardTexts::Text(const std::string& key) const {
  const auto found = texts.find(key);
  return found == texts.end() ? std::string() : found->second;
}

}  // namespace VireoLaunch
