#include "wsdl_schema.h"

#include <vector>

#include "com/com_error.h"
#include "soap/wsdl.h"

namespace VireoWebCall {
namespace {

xml::Node Named(const std::vector<xml::Node>& nodes, const std::string& name) {
  for (const xml::Node& n : nodes)
    if (n.getAttribute("name") == name) return n;
  return {};
}

xml::Node SequenceOf(const xml::Document& wsdl, const std::string& prefix, const xml::Node& element) {
  const xml::Node inline_ =
      xml::SelectFirstWritten(element, Written(prefix, "complexType") + "/" + Written(prefix, "sequence"));
  if (inline_ || !element.hasAttribute("type")) return inline_;
  const std::string typeName = soap::LocalName(element.getAttribute("type"));
  const std::string types =
      "//wsdl:types/" + Written(prefix, "schema") + "/" + Written(prefix, "complexType");
  const xml::Node type = Named(xml::SelectWritten(wsdl.asNode(), types), typeName);
  return type ? xml::SelectFirstWritten(type, Written(prefix, "sequence")) : xml::Node();
}

}  // namespace

std::string Written(const std::string& prefix, const std::string& local) {
  return prefix.empty() ? local : prefix + ":" + local;
}

std::string WithoutPrefix(const std::string& type, const std::string& prefix) {
  const std::string head = prefix + ":";
  return !prefix.empty() && type.compare(0, head.size(), head) == 0 ? type.substr(head.size()) : type;
}

std::string MessageElement(const xml::Document& wsdl, const std::string& method, const char* direction,
                           const std::string& fallback) {
  for (const xml::Node& operation : xml::SelectWritten(wsdl.asNode(), "//wsdl:portType/wsdl:operation")) {
    if (operation.getAttribute("name") != method) continue;
    const xml::Node io = xml::SelectFirstWritten(operation, direction);
    if (!io) continue;
    const std::string messageName = soap::LocalName(io.getAttribute("message"));
    const xml::Node message = Named(xml::SelectWritten(wsdl.asNode(), "//wsdl:message"), messageName);
    const xml::Node part = message ? xml::SelectFirstWritten(message, "wsdl:part") : xml::Node();
    if (part && part.hasAttribute("element")) return soap::LocalName(part.getAttribute("element"));
  }
  return fallback;
}

xml::Node SchemaSequence(const xml::Document& wsdl, const std::string& prefix,
                         const std::string& elementName) {
  try {
    const std::string elements =
        "//wsdl:types/" + Written(prefix, "schema") + "/" + Written(prefix, "element");
    const xml::Node element = Named(xml::SelectWritten(wsdl.asNode(), elements), elementName);
    return element ? SequenceOf(wsdl, prefix, element) : xml::Node();
  } catch (const com::ComError&) {
    // A prefix as typed that is no name ("xsd, s" gives " s") matches nothing.
    return {};
  }
}

}  // namespace VireoWebCall
