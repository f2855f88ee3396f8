/*
 * Carries a SOAP client through its life: settings are stored, mssoapinit reads the WSDL and its
 * imports and keeps one port, and Call then sends operations to that port's address. Every
 * exchange goes through the transport's free function Exchange with the stored settings, and the
 * answers are read by ReadAnswer. mssoapinit must succeed before Call, which raises otherwise.
 * Failures are raised with a message for people and, where an answer or its absence is to blame,
 * an AnswerFailure with the kind and details.
 */
#include "http_soap_client.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "envelope.h"
#include "soap_error.h"
#include "xml/xml.h"

namespace soap {
namespace {

// An address that does not parse has the scheme "" and is refused here as well. `what` is the noun
// the message uses for the address.
void RequireHttpAddress(const std::string& url, const std::string& what) {
  const std::string scheme = SchemeOf(url);
  if (scheme != "http" && scheme != "https") {
    RaiseSoapError("The " + what + " is no http or https address: " + UrlForMessages(url));
  }
}

// Text of a body whose markup is gone, each entity read as the XML layer reads it (an "&" that
// starts none stays as it is); an entity cut off at the end of the text is dropped.
std::string EntitiesRead(const std::string& text) {
  constexpr size_t kLongestEntity = 12;
  std::string read;
  size_t at = 0;
  for (size_t amp = text.find('&'); amp != std::string::npos; amp = text.find('&', at)) {
    read.append(text, at, amp - at);
    const size_t end = text.find(';', amp);
    // An entity cut off at the end: in "Tom &am" no ';' follows and three characters are left, so
    // the result is "Tom ". In "A & B" the blank shows that the '&' is plain text, and it stays.
    if (end == std::string::npos && text.size() - amp <= kLongestEntity &&
        text.find(' ', amp) == std::string::npos)
      return read;
    xml::Document entity;
    // The XML parser does the decoding: a candidate such as "&lt;" is wrapped in a small element
    // and its text taken. If that does not load, the '&' is kept and the search goes on right
    // behind it, so a later entity is still found.
    if (end != std::string::npos && end - amp <= kLongestEntity &&
        entity.loadXML("<t>" + text.substr(amp, end + 1 - amp) + "</t>")) {
      read += entity.documentElement().text();
      at = end + 1;
    } else {
      read += '&';
      at = amp + 1;
    }
  }
  return read + text.substr(at);
}

// What a server said in an answer that is no SOAP envelope: its text without markup, its
// entities read, blanks joined, cut to a line's length (never inside a character); "" for an
// answer without text.
std::string Excerpt(const std::string& body) {
  constexpr size_t kLength = 200;
  // Enough of the body for the line once its markup and entities are gone.
  constexpr size_t kRead = 8 * kLength;
  std::string text;
  // A tag counts as one blank, so that words on both sides stay apart: "<h1>Error</h1><p>Try
  // later</p>" becomes "Error Try later". The test against the last character keeps blanks from
  // doubling.
  bool inTag = false;
  for (char c : body) {
    if (text.size() >= kRead) break;
    if (c == '<') inTag = true;
    if (!inTag) {
      const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
      if (!blank)
        text += c;
      else if (!text.empty() && text.back() != ' ')
        text += ' ';
    } else if (c == '>') {
      inTag = false;
      if (!text.empty() && text.back() != ' ') text += ' ';
    }
  }
  // Entities are read after the markup is gone; the other way round, a '<' that came from "&lt;"
  // would start a tag and swallow the text behind it.
  text = EntitiesRead(text);
  if (text.size() > kLength) {
    // A UTF-8 continuation byte has the top bits 10. With a two-byte character at 199 and 200, the
    // cut steps back from 200 to 199 and the whole character goes.
    size_t cut = kLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

[[noreturn]] void RaiseStatus(const HttpResponse& response, const std::string& url) {
  RaiseAnswerFault("The server at " + UrlForMessages(url) + " answered with HTTP status " +
                       std::to_string(response.status),
                   {AnswerFailure::Kind::HttpStatus, Excerpt(response.body), response.status});
}

// The status is looked at before the body is parsed, so an HTML error page is reported by its
// status and not as bad XML. Redirects are not followed by the transport, so a 302 ends here too.
// The empty request body makes this a GET.
xml::Document FetchDocument(const std::string& url, const HttpSettings& settings, const char* what) {
  RequireHttpAddress(url, what);
  HttpResponse response = soap::Exchange(HttpRequest{url, {}, {}}, settings);
  if (response.status != 200) RaiseStatus(response, url);
  xml::Document dom;
  // A document refused for its cost raises inside LoadReadDocument; false means the text could not
  // be loaded for another reason.
  if (!LoadReadDocument(dom, response.body, settings)) {
    RaiseSoapError("The WSDL at " + UrlForMessages(url) + " is not XML: " + dom.parseError().reason);
  }
  return dom;
}

// The excerpt as the English descriptions show it.
std::string Told(const std::string& excerpt) { return excerpt.empty() ? "(an empty answer)" : excerpt; }

}  // namespace

void HttpSoapClient::ClientProperty(const std::string& pName, const Value& pValue) {
  com::WithLocation(" SoapClient.ClientProperty() ", [&] {
    if (pName != "ServerHTTPRequest")
      RaiseSoapError("The SOAP client has no client property \"" + pName + "\"");
    serverHttpRequest_ = com::ValueBoolean(pValue);
  });
}

void HttpSoapClient::SetExchangeLimits(int64_t pTimeoutMs, std::shared_ptr<const CancelFlag> pCancel) {
  // Zero or a negative time-out keeps the present one, while the cancel flag is replaced in any
  // case, so a null pointer removes it.
  if (pTimeoutMs > 0) settings_.timeoutMs = pTimeoutMs;
  settings_.cancel = std::move(pCancel);
}

void HttpSoapClient::mssoapinit(const std::string& pWsdlUrl, const std::string& pServiceName,
                                const std::string& pPortName) {
  com::WithLocation(" SoapClient.mssoapinit() ", [&] {
    // The old port goes first and the new one is stored last, after all checks. A failed
    // initialisation therefore leaves no port, and Call raises kObjectNotSet instead of using the
    // earlier service.
    port_.reset();
    // The document and its imports are one read: the time-out and the answer limit bound them
    // together. Imports come only over https when the WSDL came so.
    HttpSettings read = settings_;
    // The budget belongs to this copy of the settings, so later calls are not charged to it. The
    // copies share it by pointer, and each import uses up what the documents before it left.
    read.budget = StartReadBudget(pWsdlUrl, settings_);
    const DocumentFetcher fetchImport = [&](const std::string& url) {
      if (SchemeOf(pWsdlUrl) == "https" && SchemeOf(url) != "https")
        RaiseSoapError("The WSDL fetched over https imports a plain http document: " + UrlForMessages(url));
      return FetchDocument(url, read, "WSDL import");
    };
    const WsdlDescription description =
        ReadDescription(FetchDocument(pWsdlUrl, read, "WSDL address"), pWsdlUrl, fetchImport);
    WsdlPort port = PickPort(description, pServiceName, pPortName);
    RequireHttpAddress(port.address, "service address");
    // A WSDL that came over a verified channel must not send the calls over a plain one.
    if (SchemeOf(pWsdlUrl) == "https" && SchemeOf(port.address) != "https") {
      RaiseSoapError("The WSDL fetched over https names a plain http service address: " +
                     UrlForMessages(port.address));
    }
    port_ = std::move(port);
  });
}

// Settings act on exchanges that start later: a proxy or time-out set before mssoapinit also
// governs the WSDL read, one set after it the calls alone.
void HttpSoapClient::ConnectorProperty(const std::string& pName, const Value& pValue) {
  com::WithLocation(" SoapClient.ConnectorProperty() ", [&] {
    if (pName == "Timeout") {
      const double timeout = com::ValueNumber(pValue);
      // Written as a negation so that NaN is refused along with zero and negative numbers.
      if (!(timeout > 0)) com::Raise(com::kInvalidProcedureCall);
      settings_.timeoutMs = com::RoundToLong(timeout);
    } else if (pName == "UseSSL") {
      // Changes nothing about the address; Call compares the flag with the port's scheme.
      useSsl_ = com::ValueBoolean(pValue);
    } else if (pName == "UseProxy") {
      settings_.useProxy = com::ValueBoolean(pValue);
    } else if (pName == "ProxyServer") {
      settings_.proxyServer = com::ValueText(pValue);
    } else if (pName == "ProxyPort") {
      settings_.proxyPort = com::ToLong(com::ValueText(pValue));
    } else if (pName == "ProxyUser") {
      settings_.proxyUser = com::ValueText(pValue);
    } else if (pName == "ProxyPassword") {
      settings_.proxyPassword = com::ValueText(pValue);
    } else {
      RaiseSoapError("The SOAP client has no connector property \"" + pName + "\"");
    }
  });
}

std::string HttpSoapClient::Call(const std::string& pOperation, const std::vector<Value>& pArguments) {
  return com::WithLocation(" SoapClient.Call() ", [&] {
    if (!port_) com::Raise(com::kObjectNotSet);
    auto found = port_->operations.find(pOperation);
    if (found == port_->operations.end()) {
      throw com::ComError(com::kMethodNotSupported,
                          com::PlatformDescription(com::kMethodNotSupported) + ": " + pOperation);
    }
    // Tested at each call, because UseSSL can be set before or after the port is chosen.
    if (useSsl_ && SchemeOf(port_->address) != "https") {
      RaiseSoapError("UseSSL is set but the service address is not https: " + UrlForMessages(port_->address));
    }
    return Exchange(found->second, pArguments);
  });
}

std::string HttpSoapClient::Exchange(const WsdlOperation& operation,
                                     const std::vector<Value>& arguments) const {
  // `unusable` holds the reason as text; empty means the operation can be called.
  if (!operation.unusable.empty())
    RaiseSoapError("The operation \"" + operation.name + "\" cannot be called: " + operation.unusable);
  HttpRequest request{port_->address, BuildEnvelope(operation, arguments, port_->version),
                      RequestHeaders(operation, port_->version)};
  // The qualifier is needed: inside this class the plain name Exchange finds the member function,
  // not the transport.
  HttpResponse response = soap::Exchange(request, settings_);
  const bool complexResult = operation.result && !operation.result->simple;
  const bool repeatedResult = operation.result && operation.result->repeated && !operation.bareResult;
  // The body is read before the status is judged, because SOAP faults usually arrive with HTTP
  // 500. The checks below depend on their order: fault, status, missing envelope, missing result.
  Answer answer = ReadAnswer(response.body, complexResult, operation.bareResult, repeatedResult);
  const std::string address = UrlForMessages(port_->address);
  using Kind = AnswerFailure::Kind;
  if (answer.isFault) {
    std::string code = answer.faultCode;
    // Code "Sender" with subcode "Limit" gives "Sender (Limit)"; without a code it is "(Limit)",
    // with no leading blank.
    if (!answer.faultSubcode.empty()) code += (code.empty() ? "" : " ") + ("(" + answer.faultSubcode + ")");
    RaiseAnswerFault("The server at " + address + " answered with a SOAP Fault: " + FaultText(answer),
                     {Kind::Fault, answer.faultString, response.status, code});
  }
  const std::string excerpt = Excerpt(response.body);
  if (response.status != 200) {
    RaiseAnswerFault("The server at " + address + " answered with HTTP status " +
                         std::to_string(response.status) + ": " + Told(excerpt),
                     {Kind::HttpStatus, excerpt, response.status});
  }
  if (!answer.isEnvelope) {
    RaiseAnswerFault(
        "The answer of " + address + " to \"" + operation.name +
            "\" holds no result element: it is no SOAP envelope: " + Told(excerpt),
        {response.body.empty() ? Kind::EmptyAnswer : Kind::NoEnvelope, excerpt, response.status});
  }
  if (!answer.hasResult) {
    // An operation that declares no result answers with an empty response element.
    if (!operation.result) return std::string();
    RaiseAnswerFault("The answer of " + address + " to \"" + operation.name + "\" holds no result element",
                     {Kind::NoResult, {}, response.status});
  }
  return answer.result;
}

std::unique_ptr<SoapClient> MakeHttpSoapClient() { return std::make_unique<HttpSoapClient>(); }

}  // namespace soap
