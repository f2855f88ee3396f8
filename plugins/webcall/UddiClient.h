#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "soap/cancel_flag.h"
#include "uddi_messages.h"

namespace soap {
struct HttpResponse;
}

namespace VireoWebCall {

// The UDDI version 2 inquiry client of the web-service plug-in: each request goes as one SOAP 1.1
// POST to the inquiry address, over http or https (the peer verified), giving up after 30
// seconds or when Cancel is called from the window that waits. Afterwards ErrorNumber is 0 on success; a
// failed exchange, an answer that is no SOAP envelope, a SOAP Fault and a status other than 2xx each leave a
// number and a text. With the trace on, each request and its answer are appended to the trace file.
class UddiClient {
 public:
  static constexpr int64_t kTimeoutMs = 30000;
  // The trace file's name in the config folder when no path is set.
  static constexpr const char* kTraceFileName = "UddiTrace.log";

  void SetTraceState(bool pOn) { traceOn_ = pOn; }
  void SetTracePath(std::string pPath) { tracePath_ = std::move(pPath); }
  void SetInquiryUrl(std::string pUrl) { inquiryUrl_ = std::move(pUrl); }
  const std::string& InquiryUrl() const { return inquiryUrl_; }
  // The file the trace goes to: the path set, else `UddiTrace.log` in the config folder.
  std::string TraceFile() const;

  uddi::Answer Send(const uddi::FindBusiness& pRequest);
  uddi::Answer Send(const uddi::GetServiceDetail& pRequest);
  uddi::Answer Send(const uddi::GetTModelDetail& pRequest);

  // Ends the request that is running, from another thread; the next request runs again.
  void Cancel() { cancel_->Cancel(); }

  int32_t ErrorNumber() const { return errorNumber_; }
  const std::string& ErrorText() const { return errorText_; }

 private:
  uddi::Answer Exchange(const std::string& pRequestXml);
  uddi::Answer Read(const soap::HttpResponse& pResponse);
  uddi::Answer Failed(int32_t pNumber, std::string pText);
  void Trace(const std::string& pHeading, const std::string& pText) const;

  bool traceOn_ = false;
  std::string tracePath_;
  std::string inquiryUrl_;
  int32_t errorNumber_ = 0;
  std::string errorText_;
  std::shared_ptr<soap::CancelFlag> cancel_ = std::make_shared<soap::CancelFlag>();
};

}  // namespace VireoWebCall
