#include "ProxySOAP.h"

#include <memory>

#include "com/location.h"
#include "modFnc.h"

namespace proxies {
namespace {

std::unique_ptr<soap::SoapClient> ClientFor(const TransportSettings& settings) {
  return modFnc::SOAPObjectGetOne(
      settings.wsdlUrl, settings.serviceName, settings.className, settings.useProxy, settings.useSsl,
      settings.proxyServer, settings.proxyPort, settings.proxyUser, settings.proxyPassword, settings.timeOut);
}

}  // namespace

std::string ProxySOAP::Call(const ProxyOperation& pOperation, std::vector<com::Value> pArguments) {
  const std::string location = " ProxySOAP.Proxy_" + std::string(pOperation.name) + "() ";
  return com::WithLocation(location.c_str(), [&] {
    std::unique_ptr<soap::SoapClient> client = ClientFor(settings_);
    if (pOperation.appendsTransportUrl) pArguments.emplace_back(settings_.wsdlUrl);
    return client->Call(std::string(pOperation.name), pArguments);
  });
}

bool ProxySOAP::ConnectionTest() {
  return com::WithLocation(" ProxySOAP.Proxy_ConnectionTest() ", [&] {
    ClientFor(settings_);
    return true;
  });
}

com::Value ProxySOAP::PropertyGet(const std::string& pName) const {
  com::Value value = std::string();
  GetTransportSetting(settings_, pName, value);
  return value;
}

void ProxySOAP::PropertyPut(const std::string& pName, const com::Value& pValue) {
  PutTransportSetting(settings_, pName, pValue);
}

}  // namespace proxies
