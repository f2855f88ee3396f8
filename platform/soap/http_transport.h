#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cancel_flag.h"
#include "xml/parse_budget.h"
#include "xml/xml.h"

// The HTTP exchanges of the SOAP client, over libcurl. Only http and https are spoken, no
// redirect is followed, and over https the peer's certificate and host name are always
// verified against the system's trust store and the trusted CA file, if one is set. Without
// a proxy of their own the exchanges ignore the proxy variables of the environment. Every answer
// stops at a size limit, the whole exchange at its time-out, and a caller may cancel it from
// another thread (through the settings' flag or the flag of the exchanging thread's CancelScope).
namespace soap {

// The text every cancelled exchange raises with, after the address.
inline constexpr const char* kCancelledText = "was cancelled";

// The size limit of an answer when no other is set: 64 MiB.
inline constexpr int64_t kDefaultMaxAnswerBytes = int64_t(64) << 20;

// The limit for every exchange that sets none of its own (the callers feed it from the per-user
// value "MaxAnswerSize", in megabytes); 0 or less restores the default.
void SetMaxAnswerBytes(int64_t bytes);
int64_t MaxAnswerBytes();

// One read of several documents bounded as a whole (a description with its imports): the answer
// limit counts the bytes of every answer together, the time-out runs from the read's start and
// the documents share one parse budget as large as the answer limit, for what their trees take
// in memory: a text of small elements takes thirty times its size parsed, so the bytes alone do
// not bound what a read holds.
// `address` is the read's first address, which the refusals name.
struct ReadBudget {
  std::string address;
  int64_t timeoutMs = 0;
  int64_t maxAnswerBytes = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  int64_t used = 0;
  xml::ParseBudget parsed{0};
};

struct HttpSettings {
  // The whole exchange, from connecting to the answer's last byte.
  int64_t timeoutMs = 300000;
  // 0: the limit in force (MaxAnswerBytes).
  int64_t maxAnswerBytes = 0;
  // When set, the exchange is one of a read bounded as a whole: the budget's time-out and answer
  // limit stand for the two above, and the exchange counts its answer's bytes in it.
  std::shared_ptr<ReadBudget> budget;
  // Raised: the exchange ends. The flag of the thread's CancelScope ends it as well.
  std::shared_ptr<const CancelFlag> cancel;
  bool useProxy = false;
  std::string proxyServer;
  int32_t proxyPort = 0;  // 0: the proxy's default port
  std::string proxyUser;
  std::string proxyPassword;
};

struct HttpRequest {
  std::string url;
  std::string body;  // empty: a GET, else a POST of this body
  std::vector<std::string> headers;
};

struct HttpResponse {
  long status = 0;
  std::string body;
  // Where a redirect answer points, resolved against the request's address; "" otherwise.
  std::string redirectUrl;
};

// Runs one exchange. A failure to exchange (refused connection, time-out, certificate refused, an
// answer over the size limit, a cancel) raises with the address and the reason; any HTTP status
// is handed back.
HttpResponse Exchange(const HttpRequest& request, const HttpSettings& settings);

// The address's scheme in lower case ("HTTPS://h" gives "https"); "" for a text that is no
// address.
std::string SchemeOf(const std::string& url);

// `reference` resolved against the address `base` ("../x.xsd" next to "http://h/a/b.wsdl" gives
// "http://h/x.xsd"); an absolute reference stays as it is. "" when neither makes an address.
std::string ResolveUrl(const std::string& base, const std::string& reference);

// A budget for one read that starts now, bounded by the time-out and the answer limit of
// `settings` (the limit in force when they set none).
std::shared_ptr<ReadBudget> StartReadBudget(const std::string& address, const HttpSettings& settings);

// Parses `text` into `dom`, as one of the documents of the read of `settings` when they have a
// budget: its tree is built only while the documents of the read take no more memory than the
// budget allows, and a document that would take more raises the read's refusal, which names the
// read's first address and the limit. False for a text that is no XML (parseError tells why).
bool LoadReadDocument(xml::Document& dom, std::string_view text, const HttpSettings& settings);

// The address as every text shown or logged tells it: a password in its user part replaced by
// "***" ("ftp://bob:***@host/"), the rest as given.
std::string UrlForMessages(const std::string& url);

}  // namespace soap
