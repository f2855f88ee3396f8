/*
 * Turns a typed inquiry into request XML, posts it and turns the response back into an answer. The
 * Send overloads differ only in the request they build; Exchange does the transport and Read
 * judges the response. Errors caught on the way end in Failed, which sets the number and text that
 * callers look at after each Send, because the answer returned is then just an empty one.
 */
#include "UddiClient.h"

#include <exception>
#include <fstream>

#include "com/com_error.h"
#include "config_folder.h"
#include "soap/http_transport.h"
#include "uddi_envelope.h"
#include "xml/xml.h"

namespace VireoWebCall {

namespace {

// What a fault says, its UDDI error first when it carries one.
std::string FaultText(const uddi::Fault& pFault) {
  // With both texts present the result reads like "Client: Invalid key"; with one of them empty
  // the other stands alone, without the colon.
  if (pFault.errText.empty()) return pFault.faultString;
  return pFault.faultString.empty() ? pFault.errText : pFault.faultString + ": " + pFault.errText;
}

}  // namespace

std::string UddiClient::TraceFile() const {
  return tracePath_.empty() ? prefs::ConfigFolder() + "/" + kTraceFileName : tracePath_;
}

uddi::Answer UddiClient::Send(const uddi::FindBusiness& pRequest) {
  return Exchange(uddi::RequestXml(pRequest));
}

uddi::Answer UddiClient::Send(const uddi::GetServiceDetail& pRequest) {
  return Exchange(uddi::RequestXml(pRequest));
}

uddi::Answer UddiClient::Send(const uddi::GetTModelDetail& pRequest) {
  return Exchange(uddi::RequestXml(pRequest));
}

// Returns an empty answer so that a caller can record the error and leave in one statement.
uddi::Answer UddiClient::Failed(int32_t pNumber, std::string pText) {
  errorNumber_ = pNumber;
  errorText_ = std::move(pText);
  return {};
}

void UddiClient::Trace(const std::string& pHeading, const std::string& pText) const {
  if (!traceOn_) return;
  // Opened for appending and closed again on each call. If the file cannot be opened the writes do
  // nothing and raise nothing, so tracing does not stop a request.
  std::ofstream trace(TraceFile(), std::ios::app | std::ios::binary);
  trace << "--- " << pHeading << "\n" << pText << "\n";
}

uddi::Answer UddiClient::Exchange(const std::string& pRequestXml) {
  // Cleared first, so an error of the previous request cannot be taken for one of this request.
  errorNumber_ = 0;
  errorText_.clear();
  const std::string scheme = soap::SchemeOf(inquiryUrl_);
  if (scheme != "http" && scheme != "https")
    return Failed(com::kInvalidProcedureCall, "Not an http or https inquiry address: " + inquiryUrl_);
  try {
    soap::HttpSettings settings;
    settings.timeoutMs = kTimeoutMs;
    // A Cancel left from an earlier request would otherwise end this one too.
    cancel_->Reset();
    settings.cancel = cancel_;
    Trace("request to " + soap::UrlForMessages(inquiryUrl_), pRequestXml);
    const soap::HttpResponse response = soap::Exchange(
        {inquiryUrl_, pRequestXml, {"Content-Type: text/xml; charset=utf-8", "SOAPAction: \"\""}}, settings);
    Trace("answer, HTTP status " + std::to_string(response.status), response.body);
    return Read(response);
  } catch (const com::ComError& e) {
    // A ComError keeps its own number; other standard exceptions share one general number and
    // differ only in their text.
    return Failed(e.number(), e.description());
  } catch (const std::exception& e) {
    return Failed(com::kPathFileAccessError, e.what());
  }
}

uddi::Answer UddiClient::Read(const soap::HttpResponse& pResponse) {
  xml::Document answer;
  const bool parsed = answer.loadXML(pResponse.body);
  const xml::Node message = parsed ? uddi::BodyMessage(answer) : xml::Node();
  // Tested before the status because SOAP 1.1 sends faults with HTTP 500, and the fault says more
  // than the status does. A fault whose errNo is 0 takes the HTTP status as its number, such as
  // 500.
  if (const std::optional<uddi::Fault> fault = uddi::ReadFault(message))
    return Failed(fault->errNo != 0 ? fault->errNo : int32_t(pResponse.status), FaultText(*fault));
  if (pResponse.status < 200 || pResponse.status > 299)
    return Failed(int32_t(pResponse.status), "The registry at " + soap::UrlForMessages(inquiryUrl_) +
                                                 " answered with HTTP status " +
                                                 std::to_string(pResponse.status));
  // Reached only with a 2xx status: the body either did not parse or held no message.
  if (!message)
    return Failed(com::kTypeMismatch,
                  "The registry's answer is no SOAP envelope: " + answer.parseError().reason);
  return uddi::ReadAnswer(message);
}

}  // namespace VireoWebCall
