/*
 * Keeps one definition node and replaces or returns the functions block below its RobotScript
 * element. SetFreeDefinition has to come first with a non-null node, or SetFunctions and
 * GetFunctions raise kObjectNotSet.
 */
#include "cRobot.h"

#include "com/com_error.h"
#include "com/location.h"

namespace VireoAutoFormula {

namespace {

constexpr const char* kRobotScriptPath = "RobotScript";
constexpr const char* kFunctionsPath = "RobotScript/Functions";

}  // namespace

void cRobot::SetFreeDefinition(const xml::Node& pXmlFreeDefinition) {
  com::WithLocation(" cRobot.SetFreeDefinition() ", [&] { freeDefinition_ = pXmlFreeDefinition; });
}

void cRobot::SetFunctions(const xml::Node& pXmlFunction) {
  com::WithLocation(" cRobot.SetFunctions() ", [&] {
    if (!freeDefinition_ || !pXmlFunction) com::Raise(com::kObjectNotSet);
    const xml::Node robotScript = freeDefinition_.selectSingleNode(kRobotScriptPath);
    if (!robotScript) com::Raise(com::kObjectNotSet);
    // Removed only after RobotScript is known to exist, so a failed check leaves the old block in
    // place.
    if (const xml::Node old = freeDefinition_.selectSingleNode(kFunctionsPath)) robotScript.removeChild(old);
    // A deep copy leaves the caller's node in its own tree; GetFunctions finds it only if it is
    // named Functions.
    robotScript.appendChild(pXmlFunction.cloneNode(true));
  });
}

xml::Node cRobot::GetFunctions() const {
  return com::WithLocation(" cRobot.GetFunctions() ", [&] {
    if (!freeDefinition_) com::Raise(com::kObjectNotSet);
    return freeDefinition_.selectSingleNode(kFunctionsPath);
  });
}

xml::Node cRobot::GetFreeDefinition() const {
  return com::WithLocation(" cRobot.GetFreeDefinition() ", [&] { return freeDefinition_; });
}

}  // namespace VireoAutoFormula
