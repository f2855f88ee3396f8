#pragma once

#include <string>

#include "xml/xml.h"

namespace kit {

// What a script editor reads and writes of a dispatcher's free definition: its script and the
// script's language. Each plug-in's accessor knows where they stand in its definition; the
// editor binds it to the definition being edited before every read or write.
class ScriptDefinition {
 public:
  virtual ~ScriptDefinition() = default;

  virtual void SetFreeDefinition(const xml::Node& pXmlFreeDefinition) = 0;
  virtual std::string GetEvalCode() const = 0;
  virtual std::string GetLanguage() const = 0;
  virtual void SetEvalCode(const std::string& pEvalCode) = 0;
  virtual void SetLanguage(const std::string& pLanguage) = 0;
};

}  // namespace kit
