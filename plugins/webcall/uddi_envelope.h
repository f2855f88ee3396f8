#pragma once

#include <string>

#include "uddi_messages.h"
#include "xml/xml.h"

// The SOAP 1.1 envelopes of the UDDI inquiries: requests written through the XML layer (so every
// value is escaped) and answers read by comparing element names in code, whatever prefixes the
// registry writes.
namespace VireoWebCall::uddi {

inline constexpr const char* kSoapNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kUddiNamespace = "urn:uddi-org:api_v2";

std::string RequestXml(const FindBusiness& pRequest);
std::string RequestXml(const GetServiceDetail& pRequest);
std::string RequestXml(const GetTModelDetail& pRequest);

// The SOAP fault of an answer: its fault text and, from a dispositionReport, the UDDI error
// number and text.
struct Fault {
  std::string faultString;
  int32_t errNo = 0;
  std::string errText;
};

// The first element in the envelope's Body; none when there is no Body.
xml::Node BodyMessage(const xml::Document& pAnswer);
// The message's name without its prefix ("businessList").
std::string LocalName(const xml::Node& pNode);
// The fault the body holds, if it is one.
std::optional<Fault> ReadFault(const xml::Node& pMessage);
// The answer read from the body's message: its name and, for the three kinds, its content.
Answer ReadAnswer(const xml::Node& pMessage);

}  // namespace VireoWebCall::uddi
