#include "envelope.h"

#include "com/convert.h"
#include "soap_error.h"
#include "xml/xml.h"

namespace soap {
namespace {

constexpr const char* kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kOperationPrefix = "m:";

xml::Node FirstElement(const xml::Node& parent) {
  for (xml::Node child = parent ? parent.firstChild() : xml::Node(); child; child = child.nextSibling()) {
    if (child.nodeType() == xml::NodeType::Element) return child;
  }
  return {};
}

xml::Node ChildElement(const xml::Node& parent, const std::string& localName) {
  for (xml::Node child = FirstElement(parent); child; child = child.nextSibling()) {
    if (child.nodeType() == xml::NodeType::Element && LocalName(child.nodeName()) == localName) return child;
  }
  return {};
}

}  // namespace

std::string BuildEnvelope(const WsdlOperation& operation, const std::vector<Value>& arguments) {
  if (arguments.size() > operation.parameters.size()) {
    RaiseSoapError("The operation \"" + operation.name + "\" takes " +
                   std::to_string(operation.parameters.size()) + " arguments, not " +
                   std::to_string(arguments.size()));
  }
  xml::Document dom;
  xml::Node envelope =
      dom.setDocumentElement(dom.createNode(xml::NodeType::Element, "soap:Envelope", kEnvelopeNs));
  xml::Node body = envelope.appendChild(dom.createNode(xml::NodeType::Element, "soap:Body", kEnvelopeNs));
  const std::string prefix = operation.ns.empty() ? "" : kOperationPrefix;
  xml::Node call =
      body.appendChild(dom.createNode(xml::NodeType::Element, prefix + operation.element, operation.ns));
  // rpc parts and unqualified wrapper children carry no namespace; qualified ones share the
  // wrapper's.
  const bool qualified = operation.style == BindingStyle::DocumentWrapped && operation.qualifiedParameters;
  for (size_t i = 0; i < arguments.size(); ++i) {
    xml::Node argument =
        qualified ? dom.createNode(xml::NodeType::Element, prefix + operation.parameters[i], operation.ns)
                  : dom.createElement(operation.parameters[i]);
    argument.setText(com::ValueText(arguments[i]));
    call.appendChild(argument);
  }
  return dom.xml();
}

Answer ReadAnswer(const std::string& body) {
  Answer answer;
  xml::Document dom;
  if (!dom.loadXML(body)) return answer;
  answer.isXml = true;
  xml::Node soapBody = ChildElement(dom.documentElement(), "Body");
  xml::Node response = FirstElement(soapBody);
  if (response && LocalName(response.nodeName()) == "Fault") {
    answer.isFault = true;
    answer.faultCode = ChildElement(response, "faultcode").text();
    answer.faultString = ChildElement(response, "faultstring").text();
    return answer;
  }
  if (xml::Node result = FirstElement(response)) {
    answer.hasResult = true;
    answer.result = result.text();
  }
  return answer;
}

}  // namespace soap
