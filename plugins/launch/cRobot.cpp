/*
 * Reads and writes a script's code and language inside a definition node that the caller sets
 * first. The accessors for both go through Select, directly or by way of Write, and each Get and
 * Set method runs inside WithLocation under its own name.
 */
#include "cRobot.h"

#include "com/com_error.h"
#include "com/location.h"
#include "kit/XmlFncs.h"

namespace {

constexpr const char* kEvalCodePath = "RobotScript/Script/EvalCode";
constexpr const char* kLanguagePath = "RobotScript/Script/Language";

}  // namespace

void cRobot::SetFreeDefinition(const xml::Node& pXmlFreeDefinition) {
  com::WithLocation(" cRobot.SetFreeDefinition() ", [&] { freeDefinition_ = pXmlFreeDefinition; });
}

std::string cRobot::GetEvalCode() const {
  return com::WithLocation(" cRobot.GetEvalCode() ", [&] { return Select(kEvalCodePath).text(); });
}

std::string cRobot::GetLanguage() const {
  return com::WithLocation(" cRobot.GetLanguage() ", [&] { return Select(kLanguagePath).text(); });
}

void cRobot::SetEvalCode(const std::string& pEvalCode) {
  com::WithLocation(" cRobot.SetEvalCode() ", [&] { Write(kEvalCodePath, pEvalCode); });
}

void cRobot::SetLanguage(const std::string& pLanguage) {
  com::WithLocation(" cRobot.SetLanguage() ", [&] { Write(kLanguagePath, pLanguage); });
}

xml::Node cRobot::GetFreeDefinition() const {
  return com::WithLocation(" cRobot.GetFreeDefinition() ", [&] { return freeDefinition_; });
}

xml::Node cRobot::Select(const char* path) const {
  if (!freeDefinition_) com::Raise(com::kObjectNotSet);
  xml::Node element = freeDefinition_.selectSingleNode(path);
  // A missing element raises the same error as a missing definition; nothing is created on the
  // way.
  if (!element) com::Raise(com::kObjectNotSet);
  return element;
}

void cRobot::Write(const char* path, const std::string& value) const {
  const xml::Node element = Select(path);
  // An existing first child keeps its node and takes the new text; only an element with no
  // children gets a CDATA section.
  if (const xml::Node first = element.firstChild())
    first.setText(value);
  else
    kit::XmlFncs::xmlAddCDATA(element, value);
}
