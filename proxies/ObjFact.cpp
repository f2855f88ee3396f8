#include "ObjFact.h"

#include "ProxyCOM.h"
#include "ProxySOAP.h"
#include "com/convert.h"
#include "com/location.h"
#include "soap_config.h"

namespace proxies {

ObjFact::ObjFact(const ProxyProfile& pProfile) : profile_(pProfile) {}

std::unique_ptr<Proxy> ObjFact::GetProxyType(const std::string& pProxyType) const {
  const std::string location = " " + std::string(profile_.factoryClass) + ".GetProxyType() ";
  return com::WithLocation(location.c_str(), [&]() -> std::unique_ptr<Proxy> {
    const bool soap = !profile_.hasLocalComponent || com::UCase(pProxyType) == "SOAP";
    if (soap && !(profile_.readsComComponentSwitch && ValidateComComponent()))
      return std::make_unique<ProxySOAP>();
    return std::make_unique<ProxyCOM>(std::string(RemoteServiceOf(profile_.service).componentProgId));
  });
}

bool ObjFact::ValidateComComponent() const {
  return com::WithLocation(" ObjFact.ValidateComComponent() ",
                           [] { return SoapConfigSwitch("ComComponent"); });
}

}  // namespace proxies
