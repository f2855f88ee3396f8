/*
 * Fills the wizard's tree, grid and text boxes from WSDL text in either of two layouts.
 * WebServiceClassLoad parses the text, keeps the description and the older layout's messages, and
 * builds the tree through WebServiceMethodsLoad. WebServiceMethodParametersInputLoad later fills
 * the grid for the selected class and method from what was kept, parsing again only if nothing
 * was. In each lookup the older naming is tried first and the description read by
 * soap::ReadDescription second.
 */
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
  // The full name comes first, so it wins over the shortened one. A 15-character port also yields
  // its first 4 characters; a port of 11 characters or fewer yields only itself, so no empty class
  // name arises.
  std::vector<std::string> names{port};
  if (port.size() > kPortSuffixLength) names.push_back(port.substr(0, port.size() - kPortSuffixLength));
  return names;
}

// Gives the first child of that kind with the name, or a null node.
xml::Node Named(const xml::Node& root, const char* kind, const std::string& name) {
  for (const xml::Node& node : xml::ChildrenNs(root, soap::kWsdlNs, kind))
    if (node.getAttribute("name") == name) return node;
  return {};
}

}  // namespace

const WebServiceDef::MessageParts* WebServiceDef::ClassMessage(const std::string& pPort,
                                                               const std::string& pMethod,
                                                               const std::string& pSuffix) const {
  for (const std::string& name : ClassNames(pPort)) {
    // For class Calc, method Add and suffix "Response" the key is "Calc.AddResponse".
    const auto found = classMessages_.find(name + "." + pMethod + pSuffix);
    if (found != classMessages_.end()) return &found->second;
  }
  return nullptr;
}

void WebServiceDef::ReadMethods(const xml::Document& pWsdl) {
  classMessages_.clear();
  const xml::ElementView root(pWsdl.documentElement());
  for (const xml::ElementView message : root.children()) {
    if (!message.is(soap::kWsdlNs, "message")) continue;
    const std::string_view name = message.attribute("name");
    // The duplicate test must come before the map is indexed below, or the parts of a second
    // message would be appended to those of the first.
    if (name.find('.') == std::string_view::npos || classMessages_.count(std::string(name))) continue;
    MessageParts& parts = classMessages_[std::string(name)];
    for (const xml::ElementView part : message.children())
      parts.emplace_back(part.attribute("name"), part.attribute("type"));
  }
  // A description handed over with its imports is kept, because reading this text alone could find
  // less.
  if (description_.services.empty()) {
    try {
      description_ = soap::ReadDescription(pWsdl);
    } catch (const com::ComError&) {
      // Only the older layout's messages can be read.
    }
  }
  // Set even when the description could not be read, so that the attempt is not repeated for each
  // method chosen.
  read_ = true;
}

// Two passes over all services: a port with exactly this name is found before one that matches
// only by its shortened name, wherever they stand.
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
                                        const std::string& pstrMethodName, const soap::WsdlDescription* pRead) {
  com::WithLocation(" WebServiceDef.WebServiceClassLoad() ", [&] {
    if (!pubtvSoapComponent || !pubtxtWsdlServiceName) com::Raise(com::kObjectNotSet);
    xml::Document wsdl;
    const bool parsed = wsdl.loadXML(pstrWsdlXml);
    // The old state is dropped before the parse result is looked at, so text that does not parse
    // leaves an empty tree and not the previous service's.
    pubtvSoapComponent->nodes.clear();
    pubstrWsdlXml.clear();
    description_ = {};
    read_ = false;
    if (!parsed) return;
    pubstrWsdlXml = pstrWsdlXml;
    const xml::Node root = wsdl.documentElement();
    // Only the first service of the document gets nodes in the tree.
    const xml::Node service = xml::FirstChildNs(root, soap::kWsdlNs, "service");
    if (!service) com::Raise(com::kObjectNotSet);
    // An error raised here reaches the caller, unlike in ReadMethods, which carries on with the
    // older layout. It must precede that call, which reads the description only when there are no
    // services yet.
    description_ = pRead ? *pRead : soap::ReadDescription(wsdl);
    ReadMethods(wsdl);
    pubtxtWsdlServiceName->text = service.getAttribute("name");
    pubstrServiceName = pubtxtWsdlServiceName->text;
    for (const xml::Node& port : xml::ChildrenNs(service, soap::kWsdlNs, "port")) {
      const std::string portName = port.getAttribute("name");
      bool chosen = false;
      // The port is chosen by either of its names, so a stored older class name still selects its
      // port.
      for (const std::string& name : ClassNames(portName)) chosen = chosen || name == pstrClassName;
      // The reference holds while the methods are added, since the list of nodes grows again only
      // on the next pass.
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
        // The first binding found settles it, even one without operations. Its methods carry no
        // reason, so they show as callable.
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
    pubdtMethodsParameters->rows.clear();
    pubdtMethodsParameters->currentRow = -1;
    // Only WebServiceClassLoad clears read_, so new text has to come through it; text assigned
    // straight to pubstrWsdlXml after a load is not read.
    if (!read_) {
      xml::Document wsdl;
      if (!wsdl.loadXML(pubstrWsdlXml)) return;
      ReadMethods(wsdl);
    }
    const soap::WsdlOperation* operation = nullptr;
    if (const soap::WsdlPort* port = Port(pubstrSelectedClass)) {
      const auto found = port->operations.find(pubstrSelectedMethod);
      if (found != port->operations.end()) operation = &found->second;
    }
    // An older message wins whenever it exists: one without parts gives an empty grid and does not
    // fall back to the operation's inputs.
    if (const MessageParts* request = ClassMessage(pubstrSelectedClass, pubstrSelectedMethod, "")) {
      for (const auto& [name, type] : *request) pubdtMethodsParameters->rows.push_back({name, type, "", ""});
    } else if (operation) {
      for (const soap::WsdlParameter& input : operation->inputs)
        pubdtMethodsParameters->rows.push_back(RowOf(input, ""));
    }
    FinishRows(*pubdtMethodsParameters);
    const MessageParts* answer = ClassMessage(pubstrSelectedClass, pubstrSelectedMethod, "Response");
    // The return type is the type of the answer's first part. A missing or empty answer message
    // falls back to the operation's result, and without that the box is emptied.
    pubtxtMethodReturnType->text = answer && !answer->empty()       ? answer->front().second
                                   : operation && operation->result ? ResultType(*operation->result)
                                                                    : std::string();
  });
}

}  // namespace VireoWebCall
