#include "xmlFncReturn.h"

#include <charconv>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace xmlFncReturn {
namespace {

constexpr const char* kCrLf = "\r\n";

// The text of the entry's field, which must be there.
std::string FieldText(const xml::Node& entry, const char* field) {
  xml::Node found = entry.selectSingleNode(field);
  if (!found)
    throw com::ComError(com::kObjectNotSet, com::PlatformDescription(com::kObjectNotSet) +
                                                ": the server's error entry has no " + field);
  return found.text();
}

// A field holding the decimal text of a 32-bit signed whole number, blanks around it allowed.
int32_t WholeNumberField(const xml::Node& entry, const char* field) {
  std::string text = com::Trim(FieldText(entry, field));
  int32_t value = 0;
  const char* first = text.data();
  if (!text.empty() && text.front() == '+') ++first;
  auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw com::ComError(com::kTypeMismatch, com::PlatformDescription(com::kTypeMismatch) +
                                                ": the server's error entry has a " + field +
                                                " that is not a whole number");
  return value;
}

xml::Node FirstChildElement(const xml::Node& parent) {
  for (xml::Node child = parent.firstChild(); child; child = child.nextSibling())
    if (child.nodeType() == xml::NodeType::Element) return child;
  return {};
}

bool IsBlankText(const xml::Node& node) {
  return node.nodeType() == xml::NodeType::Text &&
         node.text().find_first_not_of(" \t\r\n") == std::string::npos;
}

// The first child that counts: text of white space only does not.
xml::Node FirstCountingChild(const xml::Node& parent) {
  for (xml::Node child = parent.firstChild(); child; child = child.nextSibling())
    if (!IsBlankText(child)) return child;
  return {};
}

}  // namespace

std::string fncReturnGetReturnValueFromString(std::string_view pAnswer) {
  return com::WithLocation(" xmlFncReturn.fncReturnGetReturnValueFromString() ", [&] {
    xml::Document answer;
    if (!answer.loadXML(pAnswer)) return std::string();
    return fncReturnGetReturnValue(answer.asNode());
  });
}

std::string fncReturnGetReturnValue(const xml::Node& pNode) {
  return com::WithLocation(" xmlFncReturn.fncReturnGetReturnValue() ", [&] {
    if (!pNode) return std::string();
    fncReturnRaiseErrors(pNode, "");
    xml::Node value = pNode.selectSingleNode("/FncReturn/ReturnValue");
    if (!value) return std::string();
    xml::Node first = FirstCountingChild(value);
    if (!first) return std::string();
    if (first.nodeType() == xml::NodeType::CData) return value.text();
    return first.xml();
  });
}

void fncReturnRaiseErrors(const xml::Node& pNode, const std::string& pSourceSuffix) {
  if (!pNode) return;
  xml::Node errors = pNode.selectSingleNode("/FncReturn/Errors");
  if (!errors) return;
  xml::Node entry = FirstChildElement(errors);
  if (!entry) return;
  std::string description = FieldText(entry, "Description");
  std::string lastDllError = FieldText(entry, "LastDllError");
  int32_t helpContext = WholeNumberField(entry, "HelpContext");
  std::string helpFile = FieldText(entry, "HelpFile");
  int32_t number = WholeNumberField(entry, "Number");
  std::string source = FieldText(entry, "Source");
  throw com::ComError(number, description + kCrLf + " Last Dll Error : " + lastDllError,
                      source + " --- " + pSourceSuffix, helpFile, helpContext);
}

}  // namespace xmlFncReturn
