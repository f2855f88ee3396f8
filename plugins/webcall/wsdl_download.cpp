#include "wsdl_download.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "com/com_error.h"
#include "com/convert.h"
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
WsdlDownload Follow(std::string address, const soap::HttpSettings& settings) {
  const soap::HttpRequest request{{}, {}, {"Content-Type: text/xml; charset=utf-8"}};
  for (int redirects = 0;; ++redirects) {
    soap::HttpRequest get = request;
    get.url = address;
    soap::HttpResponse response = soap::Exchange(get, settings);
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
    return WsdlDownload{true, std::move(response.body), {}};
  }
}

WsdlDownload Download(const std::string& url, const soap::HttpSettings& settings) {
  try {
    const std::string scheme = soap::SchemeOf(url);
    if (scheme != "http" && scheme != "https")
      return Failed("Not an http or https address: " + soap::UrlForMessages(url));
    return Follow(url, settings);
  } catch (const com::ComError& e) {
    return Failed(e.description());
  } catch (const std::exception& e) {
    return Failed(e.what());
  }
}

// The settings of one read that starts now, bounded as a whole.
soap::HttpSettings ReadSettings(const std::string& url, int64_t timeoutMs,
                                std::shared_ptr<const soap::CancelFlag> cancel) {
  soap::HttpSettings settings;
  settings.timeoutMs = timeoutMs;
  settings.cancel = std::move(cancel);
  settings.budget = soap::StartReadBudget(url, settings);
  return settings;
}

// The description `wsdl`, fetched from `address`, read with its imports, which are downloaded
// in the same read. Raises with the reason when the description or an import cannot be read.
soap::WsdlDescription ReadDescription(const xml::Document& wsdl, const std::string& address,
                                      const soap::HttpSettings& settings) {
  const soap::DocumentFetcher fetch = [&](const std::string& url) {
    if (soap::SchemeOf(address) == "https" && soap::SchemeOf(url) != "https")
      soap::RaiseSoapError("The WSDL fetched over https imports a plain http document: " +
                           soap::UrlForMessages(url));
    const WsdlDownload download = Download(url, settings);
    if (!download.ok) soap::RaiseSoapError(download.reason);
    xml::Document imported;
    if (!soap::LoadReadDocument(imported, download.text, settings))
      soap::RaiseSoapError("The document at " + soap::UrlForMessages(url) +
                           " is not well-formed XML: " + imported.parseError().reason);
    return imported;
  };
  return soap::ReadDescription(wsdl, address, fetch);
}

// Why the description gives no service one can call; "" when it gives one.
std::string ServiceFailure(const soap::WsdlDescription& description) {
  if (description.services.empty() || com::Trim(description.services.front().name).empty())
    return "The document names no wsdl:service";
  const soap::WsdlService& service = description.services.front();
  for (const soap::WsdlPort& port : service.ports)
    if (port.unusable.empty()) return {};
  return "The service \"" + service.name + "\" has no SOAP port";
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
  return Download(url, ReadSettings(url, timeoutMs, std::move(cancel)));
}

WsdlDownload DownloadWsdlOffUiThread(const std::string& url, int64_t timeoutMs,
                                     std::shared_ptr<const soap::CancelFlag> cancel) {
  return RunOffUiThread([&] { return DownloadWsdl(url, timeoutMs, cancel); });
}

WsdlRead ReadWsdl(const std::string& url, int64_t timeoutMs, std::shared_ptr<const soap::CancelFlag> cancel) {
  WsdlRead read;
  const std::string address = WsdlAddress(url);
  const soap::HttpSettings settings = ReadSettings(address, timeoutMs, std::move(cancel));
  WsdlDownload download = Download(address, settings);
  if (!download.ok) {
    read.reason = std::move(download.reason);
    return read;
  }
  read.text = std::move(download.text);
  try {
    read.parsed = soap::LoadReadDocument(read.document, read.text, settings);
    if (!read.parsed) {
      read.reason = "The answer is not well-formed XML: " + read.document.parseError().reason;
      return read;
    }
    read.description = ReadDescription(read.document, address, settings);
  } catch (const com::ComError& e) {
    read.reason = e.description();
    if (settings.budget->parsed.refused()) read.memoryLimit = int64_t(settings.budget->parsed.limit());
    return read;
  }
  read.described = true;
  read.reason = ServiceFailure(read.description);
  return read;
}

}  // namespace VireoWebCall
