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

// The outcome of a download: the document's text, or why there is none.
struct WsdlDownload {
  bool ok = false;
  std::string text;
  std::string reason;
};

inline constexpr int64_t kWsdlTimeoutMs = 30000;
inline constexpr int kMaxWsdlRedirects = 5;

// The address that asks `url` for its description: "?WSDL" appended unless it already ends in
// "?wsdl" in any letter case.
std::string WsdlAddress(const std::string& url);

// Fetches the document at `url` exactly as given, in the calling thread, with the same rules.
// Never raises: every failure is told in `reason`.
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

// The description `wsdl`, fetched from `address`, read with its imports, which are downloaded
// by the same rules. Raises with the reason when the description or an import cannot be read.
soap::WsdlDescription ReadWsdlDescription(const xml::Document& wsdl, const std::string& address,
                                          std::shared_ptr<const soap::CancelFlag> cancel = {},
                                          int64_t timeoutMs = kWsdlTimeoutMs);

}  // namespace VireoWebCall
