#include "Funciones.h"

#include "cCustomize.h"
#include "com/location.h"
#include "soap/soap_set_up.h"
#include "soap_config.h"
#include "xml/xml.h"

namespace VireoStudio::Funciones {

std::string RequestVerticals(const std::string& pUrl) {
  const std::unique_ptr<soap::SoapClient> client = CreateSoapClient(pUrl, false, false, "", "", "", "", 0);
  return client->Call("GetXmlVerticalsAndImages", {});
}

std::unique_ptr<soap::SoapClient> CreateSoapClient(const std::string& pUrl, bool pUseProxy, bool pUseSSL,
                                                   const std::string& pProxyServer,
                                                   const std::string& pProxyPort,
                                                   const std::string& pProxyUser,
                                                   const std::string& pProxyPassword, int64_t pTimeout) {
  soap::ClientSetUp setUp;
  setUp.wsdlUrl = pUrl + "?wsdl";
  setUp.useProxy = pUseProxy;
  setUp.useSsl = pUseSSL;
  setUp.proxyServer = pProxyServer;
  setUp.proxyPort = pProxyPort;
  setUp.proxyUser = pProxyUser;
  setUp.proxyPassword = pProxyPassword;
  setUp.timeoutMs = pTimeout;
  proxies::ApplyTransportSettings();
  return soap::SetUpClient(setUp);
}

std::vector<uint8_t> DecodeBase64(const std::string& pText) {
  xml::Document document;
  const xml::Node element = document.createElement("b64");
  element.setDataType("bin.base64");
  element.setText(pText);
  return element.nodeTypedValue();
}

std::string GetPathSaveImagesVerticals() {
  return com::WithLocation(" Funciones.GetPathSaveImagesVerticals() ",
                           [] { return cCustomize().GetPathImagesVerticals(); });
}

}  // namespace VireoStudio::Funciones
