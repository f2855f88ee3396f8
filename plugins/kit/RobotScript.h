#pragma once

#include <string>

#include "kit/ScriptDefinition.h"
#include "xml/xml.h"

namespace kit {

// The script part every dispatcher's free-definition accessor shares: the `FreeDefinition`
// element that holds the script under `RobotScript/Script/EvalCode` and its language under
// `RobotScript/Script/Language`. It keeps a handle on the element it was given, never a copy, so
// every write is a change of that element. Reading or writing before an element is set, or on
// one that lacks the path, raises 91 and leaves the element as it was; a missing element is never
// created. Errors carry the accessor's locations (" cRobot.GetEvalCode() " ...).
class RobotScript : public ScriptDefinition {
 public:
  // Keeps a handle on `pXmlFreeDefinition`; the element itself is not changed.
  void SetFreeDefinition(const xml::Node& pXmlFreeDefinition) override;
  // The text of `EvalCode` with all its descendants joined, a CDATA section's characters unchanged.
  std::string GetEvalCode() const override;
  // The same for `Language`.
  std::string GetLanguage() const override;
  // Writes the script. An element with children has its first child's text replaced (a CDATA
  // section stays one, a text node stays one, the others are left alone); an empty one gets the
  // text as one CDATA section, also an empty text, so nothing typed is read as markup.
  void SetEvalCode(const std::string& pEvalCode) override;
  // Writes the language name the same way.
  void SetLanguage(const std::string& pLanguage) override;
  // The kept element itself; none before SetFreeDefinition.
  xml::Node GetFreeDefinition() const;

 protected:
  // The element at `path` below the kept one; raises 91 when there is none.
  xml::Node Select(const char* path) const;
  // Whether the text of the element at `path` is a number other than 0; an empty text or a word
  // is false. How the dispatchers' stored switches read.
  bool ReadSwitch(const char* path) const;
  // Writes `value` into the element at `path` by the setters' rule above.
  void Write(const char* path, const std::string& value) const;

 private:
  xml::Node freeDefinition_;
};

}  // namespace kit
