#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "soap/cancel_flag.h"
#include "soap/wsdl.h"
#include "xml/xml.h"

// Fetching a service's WSDL document: a GET of the service address asking for its description,
// over http or https with the peer verified, following at most five redirects and never one from
// https to http, accepting only a 2xx answer no larger than the answer limit, giving up after
// the time-out, and ending at once when its cancel flag is set.
namespace VireoWebCall {

// Why an address gives no service, in a form a window puts into words of its own language.
enum class WsdlFailureKind {
  None,
  NoAddress,
  NotHttp,
  TooManyRedirects,
  InsecureRedirect,
  HttpStatus,
  HostUnknown,
  Refused,
  Certificate,
  Broken,
  TimedOut,
  TooLarge,
  // The documents of the read would take more memory once parsed than the limit `detail` names.
  TooCostly,
  Cancelled,
  NotXml,
  ImportNotXml,
  InsecureImport,
  NotWsdl,
  BadImports,
  NoService,
  NoSoapPort,
  Unreadable,
};

// A kind with the values its words name: `subject`, the address (its password hidden) or the
// service's name; `detail`, the HTTP status or the line of a parse error.
struct WsdlFailure {
  WsdlFailureKind kind = WsdlFailureKind::None;
  std::string subject;
  std::string detail;
};

// The outcome of a download: the document's text, or why there is none, in the reader's own
// words (`reason`) and for a window (`failure`).
struct WsdlDownload {
  bool ok = false;
  std::string text;
  std::string reason;
  WsdlFailure failure;
};

inline constexpr int64_t kWsdlTimeoutMs = 30000;
inline constexpr int kMaxWsdlRedirects = 5;

// The address that asks `url` for its description: "?WSDL" appended unless it already ends in
// "?wsdl" in any letter case.
std::string WsdlAddress(const std::string& url);

// Fetches the document at `url` exactly as given, in the calling thread, with the same rules
// (the redirects followed are one exchange, bounded as a whole). Never raises: every failure is
// told in `reason`.
WsdlDownload DownloadDocument(const std::string& url, int64_t timeoutMs = kWsdlTimeoutMs,
                              std::shared_ptr<const soap::CancelFlag> cancel = {});

// Downloads the description of `url` (WsdlAddress) in the calling thread. Never raises: every failure is told
// in `reason`.
WsdlDownload DownloadWsdl(const std::string& url, int64_t timeoutMs = kWsdlTimeoutMs,
                          std::shared_ptr<const soap::CancelFlag> cancel = {});

// The same download run on a worker thread while the calling thread keeps serving its events, so
// a window stays painted, its timers tick and its Cancel sets `cancel`.
WsdlDownload DownloadWsdlOffUiThread(const std::string& url, int64_t timeoutMs = kWsdlTimeoutMs,
                                     std::shared_ptr<const soap::CancelFlag> cancel = {});

// A description read whole for a wizard: the downloaded text, its parse and its services, or why
// the address gives no service.
struct WsdlRead {
  std::string text;
  xml::Document document;
  bool parsed = false;
  soap::WsdlDescription description;
  // True when the description was read whole, its imports included.
  bool described = false;
  // "" when the address gives a service with a SOAP port one can call.
  std::string reason;
  // The same for a window; of kind None when `reason` is "".
  WsdlFailure failure;
};

// Reads the description of `url` (WsdlAddress) with its imports, downloaded by the same rules,
// in the calling thread. The document and its imports are one read: the answer limit counts
// their bytes together, what they take parsed is bounded (soap::ReadBudget) and `timeoutMs`
// bounds the whole read. Never raises: a download or a document that fails, a read whose
// documents would take more memory than it may, a description that names no service, and a
// service without a SOAP port one can call are each told in `reason`.
WsdlRead ReadWsdl(const std::string& url, int64_t timeoutMs = kWsdlTimeoutMs,
                  std::shared_ptr<const soap::CancelFlag> cancel = {});

}  // namespace VireoWebCall
