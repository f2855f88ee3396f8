#include "wsdl.h"

#include "soap_error.h"

namespace soap {
namespace {

std::vector<xml::Node> Children(const xml::Node& parent, const std::string& localName) {
  std::vector<xml::Node> found;
  if (!parent) return found;
  for (const xml::Node& child : parent.childNodes()) {
    if (child.nodeType() == xml::NodeType::Element && LocalName(child.nodeName()) == localName) {
      found.push_back(child);
    }
  }
  return found;
}

xml::Node FirstChild(const xml::Node& parent, const std::string& localName) {
  std::vector<xml::Node> found = Children(parent, localName);
  return found.empty() ? xml::Node() : found.front();
}

xml::Node ChildNamed(const xml::Node& parent, const std::string& localName, const std::string& name) {
  for (const xml::Node& child : Children(parent, localName)) {
    if (child.getAttribute("name") == name) return child;
  }
  return {};
}

// The child named `name`, or the only child when `name` is empty; raises otherwise.
xml::Node PickOne(const xml::Node& parent, const std::string& localName, const std::string& name) {
  if (!name.empty()) {
    xml::Node found = ChildNamed(parent, localName, name);
    if (!found) RaiseSoapError("The WSDL has no " + localName + " \"" + name + "\"");
    return found;
  }
  std::vector<xml::Node> all = Children(parent, localName);
  if (all.size() != 1) {
    RaiseSoapError("The WSDL has " + std::to_string(all.size()) + " " + localName +
                   " elements; name the one to use");
  }
  return all.front();
}

xml::Node Required(const xml::Node& node, const std::string& what) {
  if (!node) RaiseSoapError("The WSDL lacks " + what);
  return node;
}

// A schema element of the WSDL's types, with the schema that declares it.
struct SchemaItem {
  xml::Node node;
  xml::Node schema;
};

SchemaItem FindInSchemas(const xml::Node& definitions, const std::string& localName,
                         const std::string& name) {
  for (const xml::Node& schema : Children(FirstChild(definitions, "types"), "schema")) {
    if (xml::Node found = ChildNamed(schema, localName, name)) return {found, schema};
  }
  return {};
}

// The names of the elements of a complex type's sequence, in order.
std::vector<std::string> SequenceNames(const xml::Node& complexType) {
  std::vector<std::string> names;
  for (const xml::Node& element : Children(FirstChild(complexType, "sequence"), "element")) {
    const std::string name = element.getAttribute("name");
    names.push_back(name.empty() ? LocalName(element.getAttribute("ref")) : name);
  }
  return names;
}

// Document/literal wrapped: the input message's one part names the wrapper element, whose
// sequence gives the parameters.
void ReadWrapper(const xml::Node& definitions, const xml::Node& message, WsdlOperation& operation) {
  std::vector<xml::Node> parts = Children(message, "part");
  if (parts.size() != 1 || !parts.front().hasAttribute("element")) {
    RaiseSoapError("The WSDL operation \"" + operation.name + "\" is not document/literal wrapped");
  }
  operation.element = LocalName(parts.front().getAttribute("element"));
  SchemaItem wrapper = FindInSchemas(definitions, "element", operation.element);
  Required(wrapper.node, "the schema element \"" + operation.element + "\"");
  operation.ns = wrapper.schema.getAttribute("targetNamespace");
  operation.qualifiedParameters = wrapper.schema.getAttribute("elementFormDefault") == "qualified";
  xml::Node type = FirstChild(wrapper.node, "complexType");
  if (!type && wrapper.node.hasAttribute("type")) {
    type = FindInSchemas(definitions, "complexType", LocalName(wrapper.node.getAttribute("type"))).node;
  }
  operation.parameters = SequenceNames(type);
}

WsdlOperation ReadOperation(const xml::Node& definitions, const xml::Node& bindingOperation,
                            const xml::Node& portType, const std::string& bindingStyle) {
  WsdlOperation operation;
  operation.name = bindingOperation.getAttribute("name");
  xml::Node soapOperation = FirstChild(bindingOperation, "operation");
  operation.soapAction = soapOperation.getAttribute("soapAction");
  const std::string style =
      soapOperation.hasAttribute("style") ? soapOperation.getAttribute("style") : bindingStyle;
  xml::Node abstract = Required(ChildNamed(portType, "operation", operation.name),
                                "the abstract operation \"" + operation.name + "\"");
  const std::string messageName = LocalName(FirstChild(abstract, "input").getAttribute("message"));
  xml::Node message =
      Required(ChildNamed(definitions, "message", messageName), "the message \"" + messageName + "\"");
  if (style == "rpc") {
    operation.style = BindingStyle::Rpc;
    operation.element = operation.name;
    xml::Node body = FirstChild(FirstChild(bindingOperation, "input"), "body");
    operation.ns = body.hasAttribute("namespace") ? body.getAttribute("namespace")
                                                  : definitions.getAttribute("targetNamespace");
    for (const xml::Node& part : Children(message, "part"))
      operation.parameters.push_back(part.getAttribute("name"));
  } else {
    operation.style = BindingStyle::DocumentWrapped;
    ReadWrapper(definitions, message, operation);
  }
  return operation;
}

}  // namespace

std::string LocalName(const std::string& qualifiedName) {
  const size_t colon = qualifiedName.find(':');
  return colon == std::string::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

WsdlPort ReadWsdl(const xml::Document& wsdl, const std::string& serviceName, const std::string& portName) {
  xml::Node definitions = wsdl.documentElement();
  if (!definitions || LocalName(definitions.nodeName()) != "definitions") {
    RaiseSoapError("The document is not a WSDL document");
  }
  xml::Node service = PickOne(definitions, "service", serviceName);
  xml::Node port = PickOne(service, "port", portName);
  const std::string bindingName = LocalName(port.getAttribute("binding"));
  xml::Node binding =
      Required(ChildNamed(definitions, "binding", bindingName), "the binding \"" + bindingName + "\"");
  const std::string portTypeName = LocalName(binding.getAttribute("type"));
  xml::Node portType =
      Required(ChildNamed(definitions, "portType", portTypeName), "the port type \"" + portTypeName + "\"");
  WsdlPort result;
  result.address = Required(FirstChild(port, "address"), "the port's address").getAttribute("location");
  if (result.address.empty()) RaiseSoapError("The WSDL port has an empty address");
  xml::Node soapBinding = FirstChild(binding, "binding");
  const std::string style =
      soapBinding.hasAttribute("style") ? soapBinding.getAttribute("style") : "document";
  for (const xml::Node& operation : Children(binding, "operation")) {
    WsdlOperation read = ReadOperation(definitions, operation, portType, style);
    result.operations.emplace(read.name, std::move(read));
  }
  return result;
}

}  // namespace soap
