/*
 * Reads and writes the script, language and wizard definition inside an XML element that somebody
 * else holds. SetFreeDefinition has to come first, since the other methods work through the handle
 * it keeps. Read and Write carry the four plain text accessors, while the definition is exchanged
 * as XML text and spliced in as a node. Each public operation runs inside WithLocation, which is
 * given the method's name for its errors.
 */
#include "cRobot.h"

#include "com/com_error.h"
#include "com/location.h"
#include "kit/XmlFncs.h"
#include "parsed_element.h"

namespace VireoWebCall {

namespace {

// The paths have no leading slash, so they are resolved from the kept element, which must be the
// parent of RobotScript.
constexpr const char* kScriptPath = "RobotScript/Script";
constexpr const char* kDefinitionPath = "RobotScript/Script/Definition";
constexpr const char* kEvalCodePath = "RobotScript/Script/EvalCode";
constexpr const char* kLanguagePath = "RobotScript/Script/Language";
constexpr const char* kDefinitionName = "Definition";

// The name of `node` without its prefix.
std::string LocalName(const xml::Node& node) {
  // "ns:Definition" has its colon at 2, so the name from position 3 on, "Definition", is returned;
  // a name without a colon is returned whole.
  const std::string name = node.nodeName();
  const size_t colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace

std::string cRobot::GetAdditionalDefinition() const {
  return com::WithLocation(" cRobot.GetAdditionalDefinition() ", [&] {
    const xml::Node definition = kit::XmlFncs::xmlNodeGet(freeDefinition_, kDefinitionPath);
    return definition ? definition.xml() : std::string();
  });
}

void cRobot::SetFreeDefinition(const xml::Node& pXmlFreeDefinition) {
  com::WithLocation(" cRobot.SetFreeDefinition() ", [&] { freeDefinition_ = pXmlFreeDefinition; });
}

std::string cRobot::GetEvalCode() const { return Read(" cRobot.GetEvalCode() ", kEvalCodePath); }

std::string cRobot::GetLanguage() const { return Read(" cRobot.GetLanguage() ", kLanguagePath); }

void cRobot::SetEvalCode(const std::string& pEvalCode) {
  Write(" cRobot.SetEvalCode() ", kEvalCodePath, pEvalCode);
}

void cRobot::SetLanguage(const std::string& pLanguage) {
  Write(" cRobot.SetLanguage() ", kLanguagePath, pLanguage);
}

xml::Node cRobot::GetFreeDefinition() const {
  return com::WithLocation(" cRobot.GetFreeDefinition() ", [&] { return freeDefinition_; });
}

void cRobot::SetAdditionalDefinition(const std::string& pstrNodeDefinition) {
  com::WithLocation(" cRobot.SetAdditionalDefinition() ", [&] {
    // Parsing comes before any removal, so a text that raises leaves the old Definition in place.
    const xml::Node parsed = ParsedElement(pstrNodeDefinition);
    const xml::Node script = kit::XmlFncs::xmlNodeGet(freeDefinition_, kScriptPath);
    if (!script) return;
    for (const xml::Node& child : script.childNodes())
      if (child.nodeType() == xml::NodeType::Element && LocalName(child) == kDefinitionName)
        script.removeChild(child);
    // The parsed node belongs to a document of its own, so a deep copy is made for the script's
    // document before it is appended.
    script.appendChild(script.ownerDocument().importNode(parsed, true));
  });
}

std::string cRobot::Read(const char* location, const char* path) const {
  return com::WithLocation(location, [&] {
    // A missing handle and a missing element raise the same error, so a caller cannot tell them
    // apart by number.
    if (!freeDefinition_) com::Raise(com::kObjectNotSet);
    const xml::Node element = freeDefinition_.selectSingleNode(path);
    if (!element) com::Raise(com::kObjectNotSet);
    return element.text();
  });
}

// Can be const because it changes the element behind the handle, not the handle itself. Unlike
// Read, it raises only when no element was set.
void cRobot::Write(const char* location, const char* path, const std::string& value) const {
  com::WithLocation(location, [&] {
    if (!freeDefinition_) com::Raise(com::kObjectNotSet);
    kit::XmlFncs::xmlAddCDATA(freeDefinition_.selectSingleNode(path), value);
  });
}

}  // namespace VireoWebCall
