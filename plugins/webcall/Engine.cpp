#include "Engine.h"

#include "com/com_error.h"
#include "com/location.h"

com::Value Engine::Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) {
  if (pOperation != "LngSet") com::RaiseMethodNotSupported(pOperation);
  com::WithLocation(" Engine.LngSet() ", [&] {
    if (pArguments.size() != 2) com::Raise(com::kArgumentNotOptional);
    LngSet(com::ValueText(pArguments[0]), com::ValueText(pArguments[1]));
  });
  return std::string();
}

void Engine::LngSet(const std::string& pstrLanguage, const std::string& pstrLngPath) {
  strLanguageId_ = pstrLanguage;
  strPathData_ = pstrLngPath;
}
