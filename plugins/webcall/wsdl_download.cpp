#include "wsdl_download.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "com/com_error.h"
#include "off_ui_thread.h"
#include "soap/http_transport.h"
#include "soap/soap_error.h"

namespace VireoWebCall {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

WsdlDownload Failed(std::string reason) { return WsdlDownload{false, {}, std::move(reason)}; }

// One exchange after another until an answer that is no redirect, or a refusal.
WsdlDownload Follow(std::string address, int64_t timeoutMs, std::shared_ptr<const soap::CancelFlag> cancel) {
  soap::HttpSettings settings;
  settings.timeoutMs = timeoutMs;
  settings.cancel = std::move(cancel);
  const soap::HttpRequest request{{}, {}, {"Content-Type: text/xml; charset=utf-8"}};
  for (int redirects = 0;; ++redirects) {
    soap::HttpRequest get = request;
    get.url = address;
    const soap::HttpResponse response = soap::Exchange(get, settings);
    if (IsRedirect(response.status) && !response.redirectUrl.empty()) {
      if (redirects == kMaxWsdlRedirects)
        return Failed("More than five redirects from " + soap::UrlForMessages(address));
      if (soap::SchemeOf(address) == "https" && soap::SchemeOf(response.redirectUrl) != "https") {
        return Failed("Refused a redirect from https to " + soap::UrlForMessages(response.redirectUrl));
      }
      address = response.redirectUrl;
      continue;
    }
    if (response.status < 200 || response.status > 299) {
      return Failed("The server at " + soap::UrlForMessages(address) + " answered with HTTP status " +
                    std::to_string(response.status));
    }
    return WsdlDownload{true, response.body, {}};
  }
}

}  // namespace

std::string WsdlAddress(const std::string& url) {
  const std::string ending = "?wsdl";
  if (url.size() >= ending.size() && Lower(url.substr(url.size() - ending.size())) == ending) return url;
  return url + "?WSDL";
}

WsdlDownload DownloadWsdl(const std::string& url, int64_t timeoutMs,
                          std::shared_ptr<const soap::CancelFlag> cancel) {
  return DownloadDocument(WsdlAddress(url), timeoutMs, std::move(cancel));
}

WsdlDownload DownloadDocument(const std::string& url, int64_t timeoutMs,
                              std::shared_ptr<const soap::CancelFlag> cancel) {
  try {
    const std::string scheme = soap::SchemeOf(url);
    if (scheme != "http" && scheme != "https") return Failed("Not an http or https address: " + url);
    return Follow(url, timeoutMs, std::move(cancel));
  } catch (const com::ComError& e) {
    return Failed(e.description());
  } catch (const std::exception& e) {
    return Failed(e.what());
  }
}

WsdlDownload DownloadWsdlOffUiThread(const std::string& url, int64_t timeoutMs,
                                     std::shared_ptr<const soap::CancelFlag> cancel) {
  return RunOffUiThread([&] { return DownloadWsdl(url, timeoutMs, cancel); });
}

soap::WsdlDescription ReadWsdlDescription(const xml::Document& wsdl, const std::string& address,
                                          std::shared_ptr<const soap::CancelFlag> cancel, int64_t timeoutMs) {
  const soap::DocumentFetcher fetch = [&](const std::string& url) {
    if (soap::SchemeOf(address) == "https" && soap::SchemeOf(url) != "https")
      soap::RaiseSoapError("The WSDL fetched over https imports a plain http document: " +
                           soap::UrlForMessages(url));
    const WsdlDownload download = DownloadDocument(url, timeoutMs, cancel);
    if (!download.ok) soap::RaiseSoapError(download.reason);
    xml::Document imported;
    if (!imported.loadXML(download.text))
      soap::RaiseSoapError("The document at " + soap::UrlForMessages(url) +
                           " is not well-formed XML: " + imported.parseError().reason);
    return imported;
  };
  return soap::ReadDescription(wsdl, address, fetch);
}

}  // namespace VireoWebCall
