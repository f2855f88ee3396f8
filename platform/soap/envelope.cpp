/*
 * Turns one call of a WSDL operation into the text of a SOAP request, and the text of an answer
 * into an Answer. On the way out, BuildEnvelope takes the arguments by position, lets PlacementOf
 * settle how each one travels, and writes it as an element or as an attribute of the wrapper;
 * RequestHeaders gives the HTTP headers that fit the same version. On the way back, ReadAnswer
 * finds the version from the root's namespace and fills either the fault fields or the result.
 * NeedsValue tells beforehand which parameters PlacementOf could handle in no better way than
 * writing an empty text. Nothing here keeps state between calls.
 */
#include "envelope.h"

#include <libxml/tree.h>

#include "com/com_error.h"
#include "com/convert.h"
#include "schema_index.h"
#include "soap_error.h"
#include "xml/namespaces.h"
#include "xml/xml.h"

namespace soap {
namespace {

// The colon is part of the constant, so it goes straight before a local name: "m:" and "Add" give
// "m:Add".
constexpr const char* kOperationPrefix = "m:";
constexpr const char* kInstanceNs = "http://www.w3.org/2001/XMLSchema-instance";

const char* EnvelopeNs(SoapVersion version) {
  return version == SoapVersion::Soap12 ? kSoap12EnvelopeNs : kSoap11EnvelopeNs;
}

// The first element child named `localName`, whatever its namespace: servers write the children
// of a SOAP 1.1 Fault with and without one.
xml::Node ChildByLocalName(const xml::Node& parent, const std::string& localName) {
  for (const xml::Node& child : xml::ElementChildren(parent))
    if (xml::LocalNameOf(child) == localName) return child;
  return {};
}

// A missing node gives "", which is how a fault child the server left out ends up as an empty
// field.
std::string TextOf(const xml::Node& node) { return node ? com::Trim(node.text()) : std::string(); }

// Types whose values include the empty text: texts, and what is no simple value.
bool HasEmptyValue(const WsdlParameter& parameter) {
  return !parameter.simple || KindOfBuiltInType(parameter.typeName) == TypeKind::Text;
}

// What to do with one argument: write it, leave it out, or send it as nil.
enum class Placement { Write, LeaveOut, Nil };

// The order of the tests matters. For an empty number, optional wins over nillable, so a parameter
// that is both is left out; one that is only nillable goes as nil; one that is neither is written
// empty, the case NeedsValue reports. A parameter without an entry in `inputs` has no schema facts
// to go by and is written as it is.
Placement PlacementOf(const WsdlOperation& operation, size_t index, const std::string& text) {
  if (!text.empty() || index >= operation.inputs.size()) return Placement::Write;
  const WsdlParameter& parameter = operation.inputs[index];
  if (HasEmptyValue(parameter)) return Placement::Write;
  if (parameter.optional) return Placement::LeaveOut;
  return parameter.nillable ? Placement::Nil : Placement::Write;
}

// A wrapper attribute: unqualified, or in the operation's namespace under its prefix, or in a
// namespace of its own declared beside it under a prefix numbered by the parameter.
void WriteAttribute(xml::Node& element, const WsdlParameter& parameter, size_t index, const std::string& text,
                    const std::string& operationNs) {
  // The name comes from the schema: like an element's, it must be an XML name, and no namespace
  // declaration.
  if (xmlValidateNCName(BAD_CAST parameter.name.c_str(), 0) != 0 || parameter.name == "xmlns")
    throw com::ComError(com::kInvalidProcedureCall, "'" + parameter.name + "' is not a valid attribute name");
  if (parameter.ns.empty()) return element.setAttribute(parameter.name, text);
  // The wrapper element was created with this prefix, so an attribute in the operation's namespace
  // needs no declaration of its own.
  std::string prefix = kOperationPrefix;
  if (parameter.ns != operationNs) {
    // The parameter at index 3 is declared as "xmlns:a3" and written as "a3:name". Since the index
    // differs for each parameter, two foreign attributes on one wrapper cannot claim the same
    // prefix. The substr takes the colon off for the declaration.
    prefix = "a" + std::to_string(index) + ":";
    element.setAttribute("xmlns:" + prefix.substr(0, prefix.size() - 1), parameter.ns);
  }
  element.setAttribute(prefix + parameter.name, text);
}

// The response element holding only the values of a repeated result, in order.
std::string RepeatedMarkup(const xml::Node& response) {
  xml::Document alone;
  // A shallow import: the holder starts without the response's children, and the loop adds back
  // those that match.
  const xml::Node holder = alone.setDocumentElement(alone.importNode(response, false));
  // Children item, item, total give markup with the two items. An empty response runs the loop
  // zero times and gives the bare holder, which stands for a result of no values.
  const xml::Node first = xml::FirstElementChild(response);
  for (const xml::Node& value : xml::ElementChildren(response))
    if (xml::LocalNameOf(value) == xml::LocalNameOf(first) && xml::NamespaceOf(value) == xml::NamespaceOf(first))
      holder.appendChild(alone.importNode(value, true));
  return holder.xml();
}

// A nil argument gets no text, and declares xsi on itself, so it does not depend on a declaration
// further up.
void FillArgument(xml::Node& argument, Placement placement, const std::string& text) {
  if (placement == Placement::Nil) {
    argument.setAttribute("xmlns:xsi", kInstanceNs);
    argument.setAttribute("xsi:nil", "true");
  } else {
    argument.setText(text);
  }
}

// The element's markup with the namespaces it uses declared on it, so that it reads on its own.
std::string StandaloneMarkup(const xml::Node& element) {
  xml::Document alone;
  return alone.setDocumentElement(alone.importNode(element, true)).xml();
}

}  // namespace

std::string BuildEnvelope(const WsdlOperation& operation, const std::vector<Value>& arguments,
                          SoapVersion version) {
  // Too few arguments pass: both loops below run over the arguments, so the last parameters simply
  // do not appear.
  if (arguments.size() > operation.parameters.size()) {
    RaiseSoapError("The operation \"" + operation.name + "\" takes " +
                   std::to_string(operation.parameters.size()) + " arguments, not " +
                   std::to_string(arguments.size()));
  }
  const char* envelopeNs = EnvelopeNs(version);
  xml::Document dom;
  xml::Node envelope =
      dom.setDocumentElement(dom.createNode(xml::NodeType::Element, "soap:Envelope", envelopeNs));
  xml::Node body = envelope.appendChild(dom.createNode(xml::NodeType::Element, "soap:Body", envelopeNs));
  // Without a wrapper each argument is a direct child of the Body, in the namespace of its own
  // input; no arguments give an empty Body.
  if (operation.style == BindingStyle::DocumentBare) {
    for (size_t i = 0; i < arguments.size(); ++i) {
      const std::string text = com::ValueText(arguments[i]);
      const Placement placement = PlacementOf(operation, i, text);
      if (placement == Placement::LeaveOut) continue;
      const std::string& ns = operation.inputs[i].ns;
      xml::Node argument =
          body.appendChild(ns.empty() ? dom.createElement(operation.parameters[i])
                                      : dom.createNode(xml::NodeType::Element,
                                                       kOperationPrefix + operation.parameters[i], ns));
      FillArgument(argument, placement, text);
    }
    return dom.xml();
  }
  // An element in no namespace cannot carry a prefix, so an empty operation namespace drops it.
  const std::string prefix = operation.ns.empty() ? "" : kOperationPrefix;
  xml::Node call =
      body.appendChild(dom.createNode(xml::NodeType::Element, prefix + operation.element, operation.ns));
  // rpc parts and unqualified wrapper children carry no namespace; qualified ones share the
  // wrapper's.
  const bool qualified = operation.style == BindingStyle::DocumentWrapped && operation.qualifiedParameters;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string text = com::ValueText(arguments[i]);
    const Placement placement = PlacementOf(operation, i, text);
    if (placement == Placement::LeaveOut) continue;
    // Attributes land on the wrapper itself and create no child element.
    if (i < operation.inputs.size() && operation.inputs[i].attribute) {
      WriteAttribute(call, operation.inputs[i], i, text, operation.ns);
      continue;
    }
    xml::Node argument =
        qualified ? dom.createNode(xml::NodeType::Element, prefix + operation.parameters[i], operation.ns)
                  : dom.createElement(operation.parameters[i]);
    FillArgument(argument, placement, text);
    call.appendChild(argument);
  }
  return dom.xml();
}

// SOAP 1.1 over HTTP requires the SOAPAction header, so it is sent as "" even when there is no
// action; in SOAP 1.2 the action parameter is optional and is left off.
std::vector<std::string> RequestHeaders(const WsdlOperation& operation, SoapVersion version) {
  if (version == SoapVersion::Soap12) {
    std::string type = "Content-Type: application/soap+xml; charset=utf-8";
    if (!operation.soapAction.empty()) type += "; action=\"" + operation.soapAction + "\"";
    return {type};
  }
  return {"Content-Type: text/xml; charset=utf-8", "SOAPAction: \"" + operation.soapAction + "\""};
}

// Mirrors the last case of PlacementOf; a change to the rules there has to be made here too.
bool NeedsValue(const WsdlParameter& parameter) {
  return !HasEmptyValue(parameter) && !parameter.optional && !parameter.nillable;
}

// The flags are set one after the other, and each early return leaves the later fields at their
// defaults. Text that does not parse gives isXml false, and XML with another root gives isXml
// alone.
Answer ReadAnswer(const std::string& body, bool complexResult, bool bareResult, bool repeatedResult) {
  Answer answer;
  xml::Document dom;
  if (!dom.loadXML(body)) return answer;
  answer.isXml = true;
  const xml::Node root = dom.documentElement();
  const std::string envelopeNs = root ? std::string(xml::NamespaceOf(root)) : std::string();
  if (!root || xml::LocalNameOf(root) != "Envelope" ||
      (envelopeNs != kSoap11EnvelopeNs && envelopeNs != kSoap12EnvelopeNs))
    return answer;
  answer.isEnvelope = true;
  // Body and Fault are looked up in the root's own namespace, so a Fault of the other version is
  // not taken for one.
  const xml::Node response = xml::FirstElementChild(xml::FirstChildNs(root, envelopeNs, "Body"));
  if (xml::IsElement(response, envelopeNs, "Fault")) {
    answer.isFault = true;
    if (envelopeNs == kSoap12EnvelopeNs) {
      const xml::Node code = ChildByLocalName(response, "Code");
      answer.faultCode = TextOf(ChildByLocalName(code, "Value"));
      answer.faultSubcode = TextOf(ChildByLocalName(ChildByLocalName(code, "Subcode"), "Value"));
      // A SOAP 1.2 Reason may hold one Text per language; the first is taken.
      answer.faultString = TextOf(ChildByLocalName(ChildByLocalName(response, "Reason"), "Text"));
      answer.faultDetail = TextOf(ChildByLocalName(response, "Detail"));
    } else {
      answer.faultCode = TextOf(ChildByLocalName(response, "faultcode"));
      answer.faultString = TextOf(ChildByLocalName(response, "faultstring"));
      answer.faultDetail = TextOf(ChildByLocalName(response, "detail"));
    }
    return answer;
  }
  // A bare result is itself the response element, so it has no repeated children to gather and
  // goes to the branch below.
  if (repeatedResult && !bareResult && response) {
    // No value is a value of a repeated result too.
    answer.hasResult = true;
    answer.result = RepeatedMarkup(response);
  } else if (const xml::Node result = bareResult ? response : xml::FirstElementChild(response)) {
    answer.hasResult = true;
    // A simple result is passed on without the trimming that fault texts get, since its blanks may
    // belong to the value.
    answer.result = complexResult ? StandaloneMarkup(result) : result.text();
  }
  return answer;
}

// Code "Client", reason "Bad id" and detail "id 7" give "Client: Bad id - id 7"; a Fault with
// nothing in it gives "(no fault code): (no reason given)".
std::string FaultText(const Answer& answer) {
  std::string text = answer.faultCode.empty() ? "(no fault code)" : answer.faultCode;
  if (!answer.faultSubcode.empty()) text += " (" + answer.faultSubcode + ")";
  text += ": " + (answer.faultString.empty() ? std::string("(no reason given)") : answer.faultString);
  if (!answer.faultDetail.empty()) text += " - " + answer.faultDetail;
  return text;
}

}  // namespace soap
