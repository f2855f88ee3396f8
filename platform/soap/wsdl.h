#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "xml/namespaces.h"
#include "xml/xml.h"

// What a SOAP client and the wizards need of a WSDL 1.1 description: its services and ports,
// each port's address, SOAP version and operations, and for each operation its style, its
// SOAPAction, the element the Body carries and the ordered parameters that the positional
// arguments fill, with their types. Every element is read by its namespace and local name,
// whatever prefixes the document uses; messages, bindings, port types and schema declarations
// are indexed once per document, so reading grows with the size of the description. Imports of
// further WSDL and schema documents are followed through a fetcher, each document once, with a
// loop of imports refused.
namespace soap {

inline constexpr const char* kWsdlNs = "http://schemas.xmlsoap.org/wsdl/";
inline constexpr const char* kSoap11BindingNs = "http://schemas.xmlsoap.org/wsdl/soap/";
inline constexpr const char* kSoap12BindingNs = "http://schemas.xmlsoap.org/wsdl/soap12/";
inline constexpr const char* kXsdNs = "http://www.w3.org/2001/XMLSchema";

enum class BindingStyle { Rpc, DocumentWrapped, DocumentBare };
enum class SoapVersion { None, Soap11, Soap12 };

// One value an operation takes or gives: a part (rpc) or an element of the wrapper (document).
struct WsdlParameter {
  std::string name;
  // The declared type; empty for an element whose type is declared inline.
  xml::QName type;
  // The type as the wizards show it: a simple type by the built-in type it rests on ("int"),
  // any other by its local name.
  std::string typeName;
  bool simple = false;
  bool optional = false;  // minOccurs="0"
  bool nillable = false;
  bool repeated = false;  // maxOccurs above 1
  // An attribute of the wrapper element rather than an element in it (optional unless
  // use="required").
  bool attribute = false;
  // Document style without a wrapper: the namespace of the value's own element in the Body;
  // an attribute: its namespace when it is qualified, else "".
  std::string ns;
};

struct WsdlOperation {
  std::string name;
  BindingStyle style = BindingStyle::Rpc;
  bool encoded = false;
  std::string soapAction;
  // The element the Body carries: the operation's name (rpc) or the input element's name.
  std::string element;
  // rpc: the namespace of the operation's element; document: the input element's namespace.
  std::string ns;
  // The names the positional arguments fill, in order (the names of `inputs`).
  std::vector<std::string> parameters;
  std::vector<WsdlParameter> inputs;
  // document: true when the wrapper's children are in its namespace too.
  bool qualifiedParameters = false;
  // The first value of the answer, when the answer carries one; every value of it when it
  // repeats.
  std::optional<WsdlParameter> result;
  // document: the answer's element in the Body is the result itself, not a wrapper around it.
  bool bareResult = false;
  // Why the operation cannot be called; "" when it can.
  std::string unusable;
};

struct WsdlPort {
  std::string service;
  std::string name;
  std::string address;
  SoapVersion version = SoapVersion::None;
  std::unordered_map<std::string, WsdlOperation> operations;
  // The operation names in the binding's order.
  std::vector<std::string> order;
  // Why the port cannot be called (no SOAP binding, no address); "" when it can.
  std::string unusable;
};

struct WsdlService {
  std::string name;
  std::vector<WsdlPort> ports;
};

// A description read whole: its services in document order.
struct WsdlDescription {
  std::vector<WsdlService> services;
};

// Fetches the document at an absolute address for an import; raises when it cannot.
using DocumentFetcher = std::function<xml::Document(const std::string& url)>;

// The most documents one description may import, and how deep imports may nest.
inline constexpr int kMaxImportedDocuments = 64;
inline constexpr int kMaxImportDepth = 16;

// The name without its namespace prefix ("tns:EngineSoap" gives "EngineSoap").
std::string LocalName(const std::string& qualifiedName);

// Reads the description `wsdl` fetched from `baseUrl`; imports are fetched through `fetch`
// (none followed without one). Raises with a clear text when the document is no WSDL or an
// import cannot be read or loops.
WsdlDescription ReadDescription(const xml::Document& wsdl, const std::string& baseUrl = {},
                                const DocumentFetcher& fetch = {});

// The port named `portName` of the service `serviceName`; an empty service name takes the only
// service, an empty port name the service's only SOAP port, or its only SOAP 1.1 port when it
// offers SOAP 1.1 and 1.2. Raises with a clear text when a name is missing or ambiguous, or
// when the port cannot be called.
const WsdlPort& PickPort(const WsdlDescription& description, const std::string& serviceName,
                         const std::string& portName);

// ReadDescription and PickPort in one step, for a document that describes its port by itself.
WsdlPort ReadWsdl(const xml::Document& wsdl, const std::string& serviceName, const std::string& portName);

}  // namespace soap
