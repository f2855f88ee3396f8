#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cancel_flag.h"
#include "com/dispatch.h"

// The SOAP client: it reads a service's WSDL, binds to one service and port, and calls the
// service's operations by name with positional arguments, handing back each result as text.
// Properties set before `mssoapinit` shape how the WSDL is fetched ("ServerHTTPRequest");
// connector properties shape every request after it ("Timeout" in milliseconds, "UseSSL",
// "UseProxy", "ProxyServer", "ProxyPort", "ProxyUser", "ProxyPassword").
//
// A broken exchange raises: an HTTP status other than 200, a SOAP Fault (its faultcode and
// faultstring in the description), an answer without a result element, a refused connection or
// a time-out. TLS peers and host names are always verified.
namespace soap {

// A property or argument value: texts, whole numbers, numbers and switches, as every late-bound
// call takes them.
using Value = com::Value;

class SoapClient {
 public:
  virtual ~SoapClient() = default;

  virtual void ClientProperty(const std::string& pName, const Value& pValue) = 0;
  // Bounds every exchange of the client from here on, the WSDL fetch of mssoapinit included:
  // the time-out in milliseconds (0 or less keeps the client's) and a flag that cancels them
  // from another thread (none: not cancellable). "Timeout" still sets the calls' time-out.
  virtual void SetExchangeLimits(int64_t /*pTimeoutMs*/, std::shared_ptr<const CancelFlag> /*pCancel*/) {}
  // Reads the WSDL at `pWsdlUrl` and binds the client to the service and port named; empty
  // names take the WSDL's only service and its only port.
  virtual void mssoapinit(const std::string& pWsdlUrl, const std::string& pServiceName = "",
                          const std::string& pPortName = "") = 0;
  virtual void ConnectorProperty(const std::string& pName, const Value& pValue) = 0;
  // Calls the operation of the bound port; the arguments fill its parts (or the wrapper's
  // elements) in order. Raises 438 for an operation the port does not have.
  virtual std::string Call(const std::string& pOperation, const std::vector<Value>& pArguments) = 0;
};

using SoapClientFactory = std::function<std::unique_ptr<SoapClient>()>;

// A new client: the real one over HTTP, or what the factory in force makes.
std::unique_ptr<SoapClient> CreateSoapClient();
// For tests: puts `pFactory` in force and gives back the one it replaces; an empty factory
// restores the real client.
SoapClientFactory SetSoapClientFactory(SoapClientFactory pFactory);

// The CA file that the real client trusts besides the system store, for every exchange after
// the call (the callers feed it from the per-user value "CAFile"); empty: the system store
// alone. Verification of the peer and its host name cannot be switched off.
void SetTrustedCaFile(std::string pPath);

}  // namespace soap
