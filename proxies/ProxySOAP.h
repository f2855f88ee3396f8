#pragma once

#include "Proxy.h"
#include "transport_settings.h"

namespace proxies {

// The SOAP transport: every call builds its own client from the settings it was given, calls the
// service operation of the same name and drops the client. It keeps the SOAP settings, not the
// component server id.
class ProxySOAP : public Proxy {
 public:
  std::string Call(const ProxyOperation& pOperation, std::vector<com::Value> pArguments) override;
  // Builds a client, which reads the service's WSDL: true, or the reason it cannot be reached.
  bool ConnectionTest() override;

  com::Value PropertyGet(const std::string& pName) const override;
  void PropertyPut(const std::string& pName, const com::Value& pValue) override;

 private:
  TransportSettings settings_;
};

}  // namespace proxies
