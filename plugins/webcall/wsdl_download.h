#pragma once

#include <cstdint>
#include <string>

// Fetching a service's WSDL document: a GET of the service address asking for its description,
// over http or https with the peer verified, following at most five redirects and never one from
// https to http, accepting only a 2xx answer and giving up after the time-out.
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
WsdlDownload DownloadDocument(const std::string& url, int64_t timeoutMs = kWsdlTimeoutMs);

// Downloads the description of `url` (WsdlAddress) in the calling thread. Never raises: every failure is told
// in `reason`.
WsdlDownload DownloadWsdl(const std::string& url, int64_t timeoutMs = kWsdlTimeoutMs);

// The same download run on a worker thread while the calling thread keeps serving its timers
// and other non-input events, so a window stays painted and its timers tick.
WsdlDownload DownloadWsdlOffUiThread(const std::string& url, int64_t timeoutMs = kWsdlTimeoutMs);

}  // namespace VireoWebCall
