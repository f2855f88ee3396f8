#pragma once

#include <string>
#include <vector>

#include "com/dispatch.h"

namespace VireoReturn {

// The plug-in's stand-alone entry "VireoReturn.Engine": `Show(language)` runs a process-return
// wizard of its own, in that language, over the state of the plug-in's newest engine, and
// returns when it is over; the script a summary page loaded stays in the wizard values
// (LibraryWizard().sWizardScript). Without an engine alive it fails as an object not set. Every
// failure is written to the plug-in's log before it leaves.
class Engine : public com::Dispatch {
 public:
  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override;

 private:
  void Show(const std::vector<com::Value>& pArguments);
};

}  // namespace VireoReturn
