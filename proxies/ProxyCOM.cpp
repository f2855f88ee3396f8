#include "ProxyCOM.h"

#include <memory>
#include <utility>

#include "com/location.h"
#include "modFnc.h"

namespace proxies {

ProxyCOM::ProxyCOM(std::string pComponentProgId) : componentProgId_(std::move(pComponentProgId)) {}

std::string ProxyCOM::Call(const ProxyOperation& pOperation, std::vector<com::Value> pArguments) {
  const std::string location = " ProxyCOM.Proxy_" + std::string(pOperation.name) + "() ";
  return com::WithLocation(location.c_str(), [&] {
    std::unique_ptr<com::Dispatch> component = modFnc::CreateObject(componentProgId_, "");
    // The address the component is given is this transport's own, which it never keeps.
    if (pOperation.appendsTransportUrl) pArguments.push_back(PropertyGet("pubPxySOAPWsdlUrl"));
    return com::ValueText(component->Invoke(std::string(pOperation.name), pArguments));
  });
}

bool ProxyCOM::ConnectionTest() {
  return com::WithLocation(" ProxyCOM.Proxy_ConnectionTest() ", [&] {
    modFnc::CreateObject(componentProgId_, "");
    return true;
  });
}

com::Value ProxyCOM::PropertyGet(const std::string&) const { return std::string(); }

void ProxyCOM::PropertyPut(const std::string&, const com::Value&) {}

}  // namespace proxies
