#pragma once

#include <string>
#include <vector>

#include "com/dispatch.h"

namespace VireoWebCall {

// The plug-in's stand-alone entry "VireoWebCall.Engine". `LngSet(language, folder)` sets the interface
// language and the data folder of the plug-in's state; `Show()` opens the older web-service
// wizard on that state without waiting and returns at once. The state belongs to the plug-in's
// engine ("VireoWebCall.cFormEngine"): without one alive, Show fails as an object not set.
class Engine : public com::Dispatch {
 public:
  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override;

  const std::string& LanguageId() const { return strLanguageId_; }
  const std::string& PathData() const { return strPathData_; }

 private:
  void LngSet(const std::string& pstrLanguage, const std::string& pstrLngPath);
  void Show();

  std::string strLanguageId_;
  std::string strPathData_;
  // LngSet ran while no engine was alive, so its values wait for the state Show finds.
  bool pending_ = false;
};

}  // namespace VireoWebCall
