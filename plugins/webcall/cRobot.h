#pragma once

#include <string>

#include "kit/ScriptDefinition.h"
#include "xml/xml.h"

namespace VireoWebCall {

// The accessor of the web-service dispatcher's free definition: the element that holds
// `RobotScript/Script` with the script (`EvalCode`), its language (`Language`) and the wizard's
// `Definition`. It keeps a handle on the element it was given, never a copy, so every write
// changes that element; anything else in it stays as it is.
class cRobot : public kit::ScriptDefinition {
 public:
  // The xml of `RobotScript/Script/Definition`; "" when there is none.
  std::string GetAdditionalDefinition() const;
  // Keeps a handle on `pXmlFreeDefinition`; the element itself is not changed.
  void SetFreeDefinition(const xml::Node& pXmlFreeDefinition) override;
  // The texts of `RobotScript/Script/EvalCode` and `.../Language`; 91 when one is missing.
  std::string GetEvalCode() const override;
  std::string GetLanguage() const override;
  // Replace the value of `EvalCode` or `Language` by one CDATA section holding the text; a
  // definition without the element is left as it is.
  void SetEvalCode(const std::string& pEvalCode) override;
  void SetLanguage(const std::string& pLanguage) override;
  // The kept element itself; none before SetFreeDefinition.
  xml::Node GetFreeDefinition() const;
  // Parses `pstrNodeDefinition` (the xml of a `Definition` element) and puts it in place of
  // every `Definition` under `RobotScript/Script`, as the last child. A text that does not parse
  // raises and changes nothing; a free definition without `Script` is left as it is.
  void SetAdditionalDefinition(const std::string& pstrNodeDefinition);

 private:
  // The text at `path`, and its replacement; errors carry `location`.
  std::string Read(const char* location, const char* path) const;
  void Write(const char* location, const char* path, const std::string& value) const;

  xml::Node freeDefinition_;
};

}  // namespace VireoWebCall
