#pragma once

#include <string>
#include <vector>

#include "com/dispatch.h"
#include "proxy_profile.h"

namespace proxies {

// A transport of the proxy engines: it carries one operation to the server, over SOAP or
// through a component on this machine, and hands the answer back as text. The engine fills it
// through its setting properties ("pubPxySOAPWsdlUrl" ... "pubPxySOAPTimeOut",
// "pubPxyCOMServerId") and drops it after one operation.
class Proxy {
 public:
  virtual ~Proxy() = default;

  // Calls `pOperation` with `pArguments` in the engine's order; a transport that adds its own
  // address to the operation does so at the end. Returns the answer as text.
  virtual std::string Call(const ProxyOperation& pOperation, std::vector<com::Value> pArguments) = 0;
  // True when the server or component can be reached; raises the reason otherwise.
  virtual bool ConnectionTest() = 0;

  // A setting the transport does not keep reads as "" and is written to no effect.
  virtual com::Value PropertyGet(const std::string& pName) const = 0;
  virtual void PropertyPut(const std::string& pName, const com::Value& pValue) = 0;
};

}  // namespace proxies
