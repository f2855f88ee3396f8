#pragma once

#include <string>
#include <vector>

#include "com/dispatch.h"

// The plug-in's stand-alone entry "VireoWebCall.Engine", outside any namespace because the
// library exports it by its unqualified name: `LngSet(language, folder)` sets the language and
// the data folder its older wizard works in. That wizard is not part of this version, so `Show`
// is a member it does not have (438).
class Engine : public com::Dispatch {
 public:
  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override;

  const std::string& LanguageId() const { return strLanguageId_; }
  const std::string& PathData() const { return strPathData_; }

 private:
  void LngSet(const std::string& pstrLanguage, const std::string& pstrLngPath);

  std::string strLanguageId_;
  std::string strPathData_;
};
