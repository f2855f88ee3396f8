#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "soap_client.h"

// The one way a SOAP client is made ready for a service: created through the factory in force,
// told to fetch the WSDL through the server-side HTTP stack when the address is https, bound to
// the service and port, and given its time-out, SSL switch and proxy.
namespace soap {

struct ClientSetUp {
  std::string wsdlUrl;
  // Empty names take the WSDL's only service and its only port.
  std::string serviceName{};
  std::string portName{};
  bool useProxy = false;
  bool useSsl = false;
  std::string proxyServer{};
  std::string proxyPort{};
  std::string proxyUser{};
  std::string proxyPassword{};
  // Milliseconds; 0 or less stands for the five-minute default. It bounds the WSDL fetch too.
  int64_t timeoutMs = 0;
  // Cancels the WSDL fetch and every call of the client when set from another thread.
  std::shared_ptr<const CancelFlag> cancel;
};

// The default time-out of a request, in milliseconds.
inline constexpr int64_t kDefaultTimeoutMs = 300000;

// True when the address's scheme, in any letter case, is https.
bool IsHttpsAddress(const std::string& pUrl);

// A new client set up in this order: its exchange limits (the time-out and the cancel flag, so
// that they bound the WSDL fetch), "ServerHTTPRequest" when the WSDL address is https, then
// mssoapinit, then "Timeout", "UseSSL" only when asked for, and "UseProxy" followed by each
// proxy text that is not empty ("ProxyPassword", "ProxyPort", "ProxyServer", "ProxyUser") only
// when a proxy is asked for. Errors of the client reach the caller unchanged.
std::unique_ptr<SoapClient> SetUpClient(const ClientSetUp& pSetUp);

}  // namespace soap
