#include "WebServiceDef.h"

#include <vector>

#include "com/com_error.h"
#include "com/location.h"
#include "xml/namespaces.h"

namespace VireoWebCall {
namespace {

constexpr size_t kPortSuffixLength = 11;

// The class names a port stands for: its own name, then the name without the 11-character
// suffix that older descriptions give their ports.
std::vector<std::string> ClassNames(const std::string& port) {
  std::vector<std::string> names{port};
  if (port.size() > kPortSuffixLength) names.push_back(port.substr(0, port.size() - kPortSuffixLength));
  return names;
}

xml::Node Named(const xml::Node& root, const char* kind, const std::string& name) {
  for (const xml::Node& node : xml::ChildrenNs(root, soap::kWsdlNs, kind))
    if (node.getAttribute("name") == name) return node;
  return {};
}

// The message "<class>.<method>" (with `suffix`) of an older description, for any class name the
// port stands for.
xml::Node ClassMessage(const xml::Node& root, const std::string& port, const std::string& method,
                       const std::string& suffix) {
  for (const std::string& name : ClassNames(port))
    if (const xml::Node message = Named(root, "message", name + "." + method + suffix)) return message;
  return {};
}

}  // namespace

const soap::WsdlPort* WebServiceDef::Port(const std::string& pName) const {
  for (const soap::WsdlService& service : description_.services)
    for (const soap::WsdlPort& port : service.ports)
      if (port.name == pName) return &port;
  for (const soap::WsdlService& service : description_.services)
    for (const soap::WsdlPort& port : service.ports)
      for (const std::string& name : ClassNames(port.name))
        if (name == pName) return &port;
  return nullptr;
}

void WebServiceDef::WebServiceClassLoad(const std::string& pstrWsdlXml, const std::string& pstrClassName,
                                        const std::string& pstrMethodName) {
  com::WithLocation(" WebServiceDef.WebServiceClassLoad() ", [&] {
    if (!pubtvSoapComponent || !pubtxtWsdlServiceName) com::Raise(com::kObjectNotSet);
    xml::Document wsdl;
    const bool parsed = wsdl.loadXML(pstrWsdlXml);
    pubtvSoapComponent->nodes.clear();
    pubstrWsdlXml.clear();
    description_ = {};
    if (!parsed) return;
    pubstrWsdlXml = pstrWsdlXml;
    const xml::Node root = wsdl.documentElement();
    const xml::Node service = xml::FirstChildNs(root, soap::kWsdlNs, "service");
    if (!service) com::Raise(com::kObjectNotSet);
    description_ = soap::ReadDescription(wsdl);
    pubtxtWsdlServiceName->text = service.getAttribute("name");
    pubstrServiceName = pubtxtWsdlServiceName->text;
    for (const xml::Node& port : xml::ChildrenNs(service, soap::kWsdlNs, "port")) {
      const std::string portName = port.getAttribute("name");
      bool chosen = false;
      for (const std::string& name : ClassNames(portName)) chosen = chosen || name == pstrClassName;
      ComponentNode& node =
          pubtvSoapComponent->nodes.emplace_back(ComponentNode{portName, "picClass", chosen, {}});
      WebServiceMethodsLoad(root, portName, node, chosen, pstrMethodName);
    }
  });
}

// The methods of the binding named after the class ("<class>ServiceBinding") when the description
// has one, else those of the binding the port names.
void WebServiceDef::WebServiceMethodsLoad(const xml::Node& pNodeWsdlDef, const std::string& pstrClassName,
                                          ComponentNode& pobjParentBranch, bool pblnSelected,
                                          const std::string& pstrMethodName) {
  com::WithLocation(" WebServiceDef.WebServiceMethodsLoad() ", [&] {
    const auto add = [&](const std::string& name, const std::string& reason) {
      pobjParentBranch.children.push_back(
          {name, "picMethod", pblnSelected && name == pstrMethodName, {}, reason});
    };
    for (const std::string& name : ClassNames(pstrClassName)) {
      if (const xml::Node binding = Named(pNodeWsdlDef, "binding", name + "ServiceBinding")) {
        for (const xml::Node& operation : xml::ChildrenNs(binding, soap::kWsdlNs, "operation"))
          add(operation.getAttribute("name"), {});
        return;
      }
    }
    if (const soap::WsdlPort* port = Port(pstrClassName))
      for (const std::string& name : port->order)
        add(name, port->unusable.empty() ? port->operations.at(name).unusable : port->unusable);
  });
}

void WebServiceDef::WebServiceMethodParametersInputLoad() {
  com::WithLocation(" WebServiceDef.WebServiceMethodParametersInputLoad() ", [&] {
    if (!pubdtMethodsParameters || !pubtxtMethodReturnType) com::Raise(com::kObjectNotSet);
    xml::Document wsdl;
    const bool parsed = wsdl.loadXML(pubstrWsdlXml);
    pubdtMethodsParameters->rows.clear();
    pubdtMethodsParameters->currentRow = -1;
    if (!parsed) return;
    if (description_.services.empty()) {
      try {
        description_ = soap::ReadDescription(wsdl);
      } catch (const com::ComError&) {
        // Only the older layout's messages can be read.
      }
    }
    const xml::Node root = wsdl.documentElement();
    const soap::WsdlOperation* operation = nullptr;
    if (const soap::WsdlPort* port = Port(pubstrSelectedClass)) {
      const auto found = port->operations.find(pubstrSelectedMethod);
      if (found != port->operations.end()) operation = &found->second;
    }
    if (const xml::Node request = ClassMessage(root, pubstrSelectedClass, pubstrSelectedMethod, "")) {
      for (const xml::Node& part : xml::ElementChildren(request))
        pubdtMethodsParameters->rows.push_back(
            {part.getAttribute("name"), part.getAttribute("type"), "", ""});
    } else if (operation) {
      for (const soap::WsdlParameter& input : operation->inputs)
        pubdtMethodsParameters->rows.push_back({input.name, input.typeName, "", ""});
    }
    FinishRows(*pubdtMethodsParameters);
    const xml::Node answer = ClassMessage(root, pubstrSelectedClass, pubstrSelectedMethod, "Response");
    const xml::Node first = answer ? xml::FirstElementChild(answer) : xml::Node();
    pubtxtMethodReturnType->text = first                            ? first.getAttribute("type")
                                   : operation && operation->result ? operation->result->typeName
                                                                    : std::string();
  });
}

}  // namespace VireoWebCall
