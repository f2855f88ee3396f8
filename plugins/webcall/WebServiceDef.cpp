#include "WebServiceDef.h"

#include <vector>

#include "com/com_error.h"
#include "com/location.h"

namespace VireoWebCall {
namespace {

constexpr size_t kPortSuffixLength = 11;

xml::Node Message(const xml::Document& wsdl, const std::string& name) {
  for (const xml::Node& message : xml::SelectWritten(wsdl.asNode(), "//message"))
    if (message.getAttribute("name") == name) return message;
  return {};
}

}  // namespace

void WebServiceDef::WebServiceClassLoad(const std::string& pstrWsdlXml, const std::string& pstrClassName,
                                        const std::string& pstrMethodName) {
  com::WithLocation(" WebServiceDef.WebServiceClassLoad() ", [&] {
    if (!pubtvSoapComponent || !pubtxtWsdlServiceName) com::Raise(com::kObjectNotSet);
    xml::Document wsdl;
    const bool parsed = wsdl.loadXML(pstrWsdlXml);
    pubtvSoapComponent->nodes.clear();
    pubstrWsdlXml.clear();
    if (!parsed) return;
    pubstrWsdlXml = pstrWsdlXml;
    const xml::Node root = wsdl.documentElement();
    const xml::Node service = xml::SelectFirstWritten(root, "service");
    if (!service) com::Raise(com::kObjectNotSet);
    pubtxtWsdlServiceName->text = service.getAttribute("name");
    pubstrServiceName = pubtxtWsdlServiceName->text;
    for (const xml::Node& port : xml::SelectWritten(root, "service/port")) {
      const std::string portName = port.getAttribute("name");
      const std::string className =
          portName.size() > kPortSuffixLength ? portName.substr(0, portName.size() - kPortSuffixLength) : "";
      const bool chosen = className == pstrClassName;
      ComponentNode& node =
          pubtvSoapComponent->nodes.emplace_back(ComponentNode{className, "picClass", chosen, {}});
      WebServiceMethodsLoad(root, className, node, chosen, pstrMethodName);
    }
  });
}

void WebServiceDef::WebServiceMethodsLoad(const xml::Node& pNodeWsdlDef, const std::string& pstrClassName,
                                          ComponentNode& pobjParentBranch, bool pblnSelected,
                                          const std::string& pstrMethodName) {
  com::WithLocation(" WebServiceDef.WebServiceMethodsLoad() ", [&] {
    const std::string bindingName = pstrClassName + "ServiceBinding";
    for (const xml::Node& binding : xml::SelectWritten(pNodeWsdlDef, "binding")) {
      if (binding.getAttribute("name") != bindingName) continue;
      for (const xml::Node& operation : xml::SelectWritten(binding, "operation")) {
        const std::string name = operation.getAttribute("name");
        pobjParentBranch.children.push_back({name, "picMethod", pblnSelected && name == pstrMethodName, {}});
      }
    }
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
    const std::string messageName = pubstrSelectedClass + "." + pubstrSelectedMethod;
    if (const xml::Node request = Message(wsdl, messageName)) {
      for (const xml::Node& part : xml::SelectWritten(request, "*"))
        pubdtMethodsParameters->rows.push_back(
            {part.getAttribute("name"), part.getAttribute("type"), "", ""});
      FinishRows(*pubdtMethodsParameters);
    }
    const xml::Node answer = Message(wsdl, messageName + "Response");
    const xml::Node first = answer ? xml::SelectFirstWritten(answer, "*") : xml::Node();
    pubtxtMethodReturnType->text = first ? first.getAttribute("type") : "";
  });
}

}  // namespace VireoWebCall
