/*
 * Fills a message's placeholders in turn, working on its own copy of the text, so the caller's
 * string stays unchanged.
 */
#include "open_limit.h"

#include "General.h"

namespace VireoStudio {

std::string OverOpenLimitText(std::string pText, const prefs::OverOpenLimit& pOver) {
  General::ReplaceEvery(pText, "%1", std::to_string(pOver.fileMegabytes));
  General::ReplaceEvery(pText, "%2", std::to_string(pOver.limitMegabytes));
  General::ReplaceEvery(pText, "%3", prefs::kDocumentOpenLimitSetting);
  return pText;
}

}  // namespace VireoStudio
