#pragma once

#include <memory>
#include <string>

#include "Proxy.h"
#include "proxy_profile.h"

namespace proxies {

// Chooses the transport of one engine call.
class ObjFact {
 public:
  explicit ObjFact(const ProxyProfile& pProfile);

  // "SOAP" in any letter case gives the SOAP transport (the local component instead when the
  // profile reads the "ComComponent" switch and it is on); every other text gives the local
  // component. An engine without a local component always gets the SOAP transport.
  std::unique_ptr<Proxy> GetProxyType(const std::string& pProxyType) const;

 private:
  // The per-user switch "ComComponent".
  bool ValidateComComponent() const;

  const ProxyProfile& profile_;
};

}  // namespace proxies
