#pragma once

#include <map>
#include <string>
#include <vector>

#include "xml/xml.h"

// What a SOAP client needs of a WSDL document to call one port's operations: the address, the
// binding's style and, for each operation, its SOAPAction, namespace and the ordered names
// that the positional arguments fill. Relative imports are not followed; the document must
// describe the port by itself.
namespace soap {

enum class BindingStyle { Rpc, DocumentWrapped };

struct WsdlOperation {
  std::string name;
  BindingStyle style = BindingStyle::Rpc;
  std::string soapAction;
  // The element the Body carries: the operation's name (rpc) or the wrapper element's name.
  std::string element;
  // rpc: the namespace of the operation's element; document/literal wrapped: the wrapper
  // element's namespace.
  std::string ns;
  // rpc: the input message's parts; document/literal wrapped: the wrapper's child elements.
  std::vector<std::string> parameters;
  // document/literal wrapped: true when the wrapper's children are in its namespace too.
  bool qualifiedParameters = false;
};

struct WsdlPort {
  std::string address;
  std::map<std::string, WsdlOperation> operations;
};

// The name without its namespace prefix: WSDL references ("tns:EngineSoap") and the elements
// of WSDL and SOAP documents ("wsdl:port", "soap:Body") are matched by their local part.
std::string LocalName(const std::string& qualifiedName);

// Reads the port named `portName` of the service `serviceName` from a loaded WSDL; an empty
// name takes the document's only service (or the service's only port). Raises with a clear
// text when the service, the port, its binding or its address is missing or ambiguous.
WsdlPort ReadWsdl(const xml::Document& wsdl, const std::string& serviceName, const std::string& portName);

}  // namespace soap
