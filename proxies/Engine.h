#pragma once

#include <string>
#include <vector>

#include "Proxy.h"
#include "com/dispatch.h"
#include "proxy_profile.h"
#include "transport_settings.h"

namespace proxies {

// A proxy engine, created by name and called late-bound: it holds the connection settings its
// caller puts into it ("pubPxyType", the SOAP settings, "pubPxyCOMServerId") and offers the
// operations of its profile. Every operation chooses a transport, fills it, lets it call the
// server, reads the server's answer (raising the error it reports) and returns the value. The
// caller's arguments are never changed, and nothing of a call stays in the engine except the
// WSDL address as the caller set it at the last call.
class Engine : public com::Dispatch {
 public:
  explicit Engine(const ProxyProfile& pProfile);

  // Raises 438 for an operation the engine does not have, 449 when a required argument is
  // missing and 450 for too many arguments.
  com::Value Invoke(const std::string& pOperation, const std::vector<com::Value>& pArguments) override;
  com::Value PropertyGet(const std::string& pName) override;
  void PropertyPut(const std::string& pName, const com::Value& pValue) override;

 private:
  com::Value RunOperation(const ProxyOperation& pOperation, const std::vector<com::Value>& pArguments);
  bool ConnectionTest();
  std::unique_ptr<Proxy> MakeTransport() const;
  // Copies the settings into `pProxy`, completing a server address into the service's WSDL
  // address, and keeps the address as the caller set it.
  Proxy& ProxyFillData(Proxy& pProxy);
  // With the per-user switch "IntegratedLogin" on, the user becomes the account running the
  // program and the password the stored integrated-login password.
  void ValidateIntegratedLogin(std::string& pUsrId, std::string& pUsrPwd) const;
  std::string CompletedWsdlUrl(Proxy& pProxy) const;

  const ProxyProfile& profile_;
  std::string pubPxyType_;
  std::string pubPxyCOMServerId_;
  TransportSettings settings_;
  std::string wsdlCopy_;
};

}  // namespace proxies
