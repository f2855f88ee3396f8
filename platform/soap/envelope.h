#pragma once

#include <string>
#include <vector>

#include "soap_client.h"
#include "wsdl.h"

// SOAP 1.1 envelopes, written and read with the XML layer.
namespace soap {

// The request for `operation`: its element in the operation's namespace, holding one element
// per argument, named in order by the operation's parameters. More arguments than parameters
// raise; fewer leave the last parameters out.
std::string BuildEnvelope(const WsdlOperation& operation, const std::vector<Value>& arguments);

// What an answer holds: a Fault (faultcode and faultstring), a result (the text content of the
// first child element of the Body's response element), or neither.
struct Answer {
  bool isXml = false;
  bool isFault = false;
  std::string faultCode;
  std::string faultString;
  bool hasResult = false;
  std::string result;
};

Answer ReadAnswer(const std::string& body);

}  // namespace soap
