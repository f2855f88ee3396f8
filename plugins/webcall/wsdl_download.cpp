#include "wsdl_download.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <utility>

#include "com/com_error.h"
#include "com/convert.h"
#include "off_ui_thread.h"
#include "soap/http_transport.h"
#include "soap/soap_error.h"
#include "xml/namespaces.h"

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

WsdlDownload Failed(std::string reason, WsdlFailureKind kind, const std::string& address,
                    std::string detail = {}) {
  return WsdlDownload{false, {}, std::move(reason), {kind, soap::UrlForMessages(address), std::move(detail)}};
}

// The kind of a break of the exchange that the transport raised; a failure of another kind, or
// none, is an address that cannot be read.
WsdlFailureKind KindOf(std::optional<soap::AnswerFailure::Kind> failure) {
  using Kind = soap::AnswerFailure::Kind;
  switch (failure.value_or(Kind::NoEnvelope)) {
    case Kind::Cancelled:
      return WsdlFailureKind::Cancelled;
    case Kind::TooLarge:
      return WsdlFailureKind::TooLarge;
    case Kind::TooCostly:
      return WsdlFailureKind::TooCostly;
    case Kind::TimedOut:
      return WsdlFailureKind::TimedOut;
    case Kind::HostUnknown:
      return WsdlFailureKind::HostUnknown;
    case Kind::Refused:
      return WsdlFailureKind::Refused;
    case Kind::Certificate:
      return WsdlFailureKind::Certificate;
    case Kind::Broken:
    case Kind::EmptyAnswer:
      return WsdlFailureKind::Broken;
    case Kind::HttpStatus:
    case Kind::NoEnvelope:
    case Kind::NoResult:
    case Kind::Fault:
    case Kind::NotWhole:
      break;
  }
  return WsdlFailureKind::Unreadable;
}

// One exchange after another until an answer that is no redirect, or a refusal.
WsdlDownload Follow(std::string address, const soap::HttpSettings& settings) {
  const soap::HttpRequest request{{}, {}, {"Content-Type: text/xml; charset=utf-8"}};
  for (int redirects = 0;; ++redirects) {
    soap::HttpRequest get = request;
    get.url = address;
    soap::HttpResponse response = soap::Exchange(get, settings);
    if (IsRedirect(response.status) && !response.redirectUrl.empty()) {
      if (redirects == kMaxWsdlRedirects)
        return Failed("More than five redirects from " + soap::UrlForMessages(address),
                      WsdlFailureKind::TooManyRedirects, address);
      if (soap::SchemeOf(address) == "https" && soap::SchemeOf(response.redirectUrl) != "https") {
        return Failed("Refused a redirect from https to " + soap::UrlForMessages(response.redirectUrl),
                      WsdlFailureKind::InsecureRedirect, response.redirectUrl);
      }
      address = response.redirectUrl;
      continue;
    }
    if (response.status < 200 || response.status > 299) {
      return Failed("The server at " + soap::UrlForMessages(address) + " answered with HTTP status " +
                        std::to_string(response.status),
                    WsdlFailureKind::HttpStatus, address, std::to_string(response.status));
    }
    return WsdlDownload{true, std::move(response.body), {}, {}};
  }
}

WsdlDownload Download(const std::string& url, const soap::HttpSettings& settings) {
  try {
    const std::string scheme = soap::SchemeOf(url);
    if (scheme != "http" && scheme != "https")
      return Failed("Not an http or https address: " + soap::UrlForMessages(url), WsdlFailureKind::NotHttp,
                    url);
    return Follow(url, settings);
  } catch (const com::ComError& e) {
    return Failed(e.description(), KindOf(soap::FailureOf(e)), url);
  } catch (const std::exception& e) {
    return Failed(e.what(), WsdlFailureKind::Unreadable, url);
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
// in the same read. Raises with the reason when the description or an import cannot be read;
// why an import could not be read is kept in `pImportFailure` as well.
soap::WsdlDescription ReadDescription(const xml::Document& wsdl, const std::string& address,
                                      const soap::HttpSettings& settings, WsdlFailure& pImportFailure) {
  const soap::DocumentFetcher fetch = [&](const std::string& url) {
    if (soap::SchemeOf(address) == "https" && soap::SchemeOf(url) != "https") {
      pImportFailure = {WsdlFailureKind::InsecureImport, soap::UrlForMessages(url), {}};
      soap::RaiseSoapError("The WSDL fetched over https imports a plain http document: " +
                           soap::UrlForMessages(url));
    }
    const WsdlDownload download = Download(url, settings);
    if (!download.ok) {
      pImportFailure = download.failure;
      soap::RaiseSoapError(download.reason);
    }
    xml::Document imported;
    if (!soap::LoadReadDocument(imported, download.text, settings)) {
      pImportFailure = {WsdlFailureKind::ImportNotXml, soap::UrlForMessages(url), {}};
      soap::RaiseSoapError("The document at " + soap::UrlForMessages(url) +
                           " is not well-formed XML: " + imported.parseError().reason);
    }
    return imported;
  };
  return soap::ReadDescription(wsdl, address, fetch);
}

// Why a description that was parsed cannot be read: an import's failure, a root that is no
// WSDL's, or imports that the reader refused.
WsdlFailure DescriptionFailure(const xml::Document& wsdl, const std::string& address,
                               const WsdlFailure& pImportFailure) {
  if (pImportFailure.kind != WsdlFailureKind::None) return pImportFailure;
  if (!xml::ElementView(wsdl.documentElement()).is(soap::kWsdlNs, "definitions"))
    return {WsdlFailureKind::NotWsdl, soap::UrlForMessages(address), {}};
  return {WsdlFailureKind::BadImports, soap::UrlForMessages(address), {}};
}

// Why the description gives no service one can call, in `pRead`; nothing when it gives one.
void ServiceFailure(WsdlRead& pRead) {
  const soap::WsdlDescription& description = pRead.description;
  if (description.services.empty() || com::Trim(description.services.front().name).empty()) {
    pRead.reason = "The document names no wsdl:service";
    pRead.failure = {WsdlFailureKind::NoService, {}, {}};
    return;
  }
  const soap::WsdlService& service = description.services.front();
  for (const soap::WsdlPort& port : service.ports)
    if (port.unusable.empty()) return;
  pRead.reason = "The service \"" + service.name + "\" has no SOAP port";
  pRead.failure = {WsdlFailureKind::NoSoapPort, service.name, {}};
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
    read.failure = std::move(download.failure);
    return read;
  }
  read.text = std::move(download.text);
  WsdlFailure importFailure;
  try {
    read.parsed = soap::LoadReadDocument(read.document, read.text, settings);
    if (!read.parsed) {
      const xml::ParseError& error = read.document.parseError();
      read.reason = "The answer is not well-formed XML: " + error.reason;
      read.failure = {WsdlFailureKind::NotXml, soap::UrlForMessages(address), std::to_string(error.line)};
      return read;
    }
    read.description = ReadDescription(read.document, address, settings, importFailure);
  } catch (const com::ComError& e) {
    read.reason = e.description();
    read.failure = settings.budget->parsed.refused()
                       ? WsdlFailure{WsdlFailureKind::TooCostly, soap::UrlForMessages(address),
                                     std::to_string(settings.budget->parsed.limit() >> 20) + " MB"}
                       : DescriptionFailure(read.document, address, importFailure);
    return read;
  }
  read.described = true;
  ServiceFailure(read);
  return read;
}

}  // namespace VireoWebCall
