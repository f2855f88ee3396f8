#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cancel_check.h"

// The HTTP exchanges of the SOAP client, over libcurl. Only http and https are spoken, no
// redirect is followed, and over https the peer's certificate and host name are always
// verified against the system's trust store and the trusted CA file, if one is set. Without
// a proxy of their own the exchanges ignore the proxy variables of the environment.
namespace soap {

struct HttpSettings {
  int64_t timeoutMs = 300000;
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
  // Asked while the exchange runs: true stops it. Empty: the calling thread's CancelScope, if
  // any, decides.
  CancelTest cancelled = {};
};

struct HttpResponse {
  long status = 0;
  std::string body;
  // Where a redirect answer points, resolved against the request's address; "" otherwise.
  std::string redirectUrl;
};

// Runs one exchange. A failure to exchange (refused connection, time-out, certificate refused,
// a cancelled exchange) raises with the address and the reason; any HTTP status is handed back.
HttpResponse Exchange(const HttpRequest& request, const HttpSettings& settings);

// The address's scheme in lower case ("HTTPS://h" gives "https"); "" for a text that is no
// address.
std::string SchemeOf(const std::string& url);

// The address as error texts show it: without any user name or password it carries.
std::string UrlForMessages(const std::string& url);

}  // namespace soap
