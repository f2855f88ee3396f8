#include "kit/RobotScript.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "kit/XmlFncs.h"

namespace kit {

namespace {

constexpr const char* kEvalCodePath = "RobotScript/Script/EvalCode";
constexpr const char* kLanguagePath = "RobotScript/Script/Language";

}  // namespace

void RobotScript::SetFreeDefinition(const xml::Node& pXmlFreeDefinition) {
  com::WithLocation(" cRobot.SetFreeDefinition() ", [&] { freeDefinition_ = pXmlFreeDefinition; });
}

std::string RobotScript::GetEvalCode() const {
  return com::WithLocation(" cRobot.GetEvalCode() ", [&] { return Select(kEvalCodePath).text(); });
}

std::string RobotScript::GetLanguage() const {
  return com::WithLocation(" cRobot.GetLanguage() ", [&] { return Select(kLanguagePath).text(); });
}

void RobotScript::SetEvalCode(const std::string& pEvalCode) {
  com::WithLocation(" cRobot.SetEvalCode() ", [&] { Write(kEvalCodePath, pEvalCode); });
}

void RobotScript::SetLanguage(const std::string& pLanguage) {
  com::WithLocation(" cRobot.SetLanguage() ", [&] { Write(kLanguagePath, pLanguage); });
}

xml::Node RobotScript::GetFreeDefinition() const {
  return com::WithLocation(" cRobot.GetFreeDefinition() ", [&] { return freeDefinition_; });
}

xml::Node RobotScript::Select(const char* path) const {
  if (!freeDefinition_) com::Raise(com::kObjectNotSet);
  xml::Node element = freeDefinition_.selectSingleNode(path);
  if (!element) com::Raise(com::kObjectNotSet);
  return element;
}

bool RobotScript::ReadSwitch(const char* path) const {
  const std::string text = Select(path).text();
  if (com::Trim(text).empty()) return false;
  try {
    return com::ToDouble(text) != 0;
  } catch (const com::ComError&) {
    return false;
  }
}

void RobotScript::Write(const char* path, const std::string& value) const {
  XmlFncs::writeFieldText(Select(path), value);
}

}  // namespace kit
