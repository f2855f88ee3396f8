#pragma once

#include <string>
#include <vector>

#include "soap_client.h"
#include "wsdl.h"

// SOAP 1.1 and 1.2 envelopes, written and read with the XML layer.
namespace soap {

inline constexpr const char* kSoap11EnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kSoap12EnvelopeNs = "http://www.w3.org/2003/05/soap-envelope";

// The request for `operation` in the envelope of `version` (SOAP 1.1 unless it is 1.2): rpc and
// wrapped operations put their element in the operation's namespace, holding one element per
// argument, named in order by the operation's parameters; a document operation without a
// wrapper puts each argument's own element in the Body. The wrapper's attributes come after its
// elements among the parameters and are written as attributes of the wrapper element. More arguments than parameters raise;
// fewer leave the last parameters out. An empty text for a parameter whose type has no empty
// value (a number, a switch, a date) leaves the parameter out where the schema allows it
// (minOccurs="0"), or sends it as nil where it is nillable.
std::string BuildEnvelope(const WsdlOperation& operation, const std::vector<Value>& arguments,
                          SoapVersion version = SoapVersion::Soap11);

// The headers of a request in `version`: SOAP 1.1 posts text/xml with a SOAPAction header, SOAP
// 1.2 posts application/soap+xml with the action as a parameter of the content type.
std::vector<std::string> RequestHeaders(const WsdlOperation& operation, SoapVersion version);

// What an answer holds: a Fault of either version, a result, or neither. The result is the text
// of the first child element of the Body's response element (of the response element itself
// when `bareResult` is set), or that element's markup when `complexResult` is set. A result
// that repeats (`repeatedResult`) is every child element of the response element named as the
// first, in order, handed back as the markup of the response element holding only them.
struct Answer {
  bool isXml = false;
  bool isEnvelope = false;
  bool isFault = false;
  // SOAP 1.1: faultcode, faultstring, detail; SOAP 1.2: Code/Value, Subcode/Value, Reason/Text,
  // Detail. Each "" when the Fault lacks it.
  std::string faultCode;
  std::string faultSubcode;
  std::string faultString;
  std::string faultDetail;
  bool hasResult = false;
  std::string result;
};

Answer ReadAnswer(const std::string& body, bool complexResult = false, bool bareResult = false,
                  bool repeatedResult = false);

// True when an empty text for `parameter` can be neither sent as a value of its type, nor left
// out, nor sent as nil: a part of an rpc operation, or an element (or attribute) the schema
// requires and does not let be nil, of a type whose values do not include the empty text.
bool NeedsValue(const WsdlParameter& parameter);

// The Fault as an error text tells it: "code: reason", the subcode and the detail after it.
std::string FaultText(const Answer& answer);

}  // namespace soap
