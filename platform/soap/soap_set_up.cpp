/*
 * Turns a ClientSetUp into a client ready for calls: what governs the WSDL fetch is set before
 * mssoapinit, the connector's properties after it. If a step throws, the unique_ptr destroys the
 * half-prepared client.
 */
#include "soap_set_up.h"

#include <cctype>
#include <utility>

namespace soap {

bool IsHttpsAddress(const std::string& pUrl) {
  const std::string::size_type colon = pUrl.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme;
  // "HTTPS:" yields "https". The cast matters because tolower is undefined for negative char
  // values.
  for (char c : pUrl.substr(0, colon)) scheme += char(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "https";
}

std::unique_ptr<SoapClient> SetUpClient(const ClientSetUp& pSetUp) {
  std::unique_ptr<SoapClient> client = CreateSoapClient();
  // Both 0 and -5 become 300000 here, so the exchange limits and "Timeout" below get the same
  // positive value.
  const int64_t timeoutMs = pSetUp.timeoutMs > 0 ? pSetUp.timeoutMs : kDefaultTimeoutMs;
  client->SetExchangeLimits(timeoutMs, pSetUp.cancel);
  if (IsHttpsAddress(pSetUp.wsdlUrl)) client->ClientProperty("ServerHTTPRequest", true);
  client->mssoapinit(pSetUp.wsdlUrl, pSetUp.serviceName, pSetUp.portName);
  client->ConnectorProperty("Timeout", timeoutMs);
  if (pSetUp.useSsl) client->ConnectorProperty("UseSSL", true);
  if (!pSetUp.useProxy) return client;
  client->ConnectorProperty("UseProxy", true);
  // Points at the strings in pSetUp, which outlives the loop, instead of copying them.
  const std::pair<const char*, const std::string*> proxyTexts[] = {{"ProxyPassword", &pSetUp.proxyPassword},
                                                                   {"ProxyPort", &pSetUp.proxyPort},
                                                                   {"ProxyServer", &pSetUp.proxyServer},
                                                                   {"ProxyUser", &pSetUp.proxyUser}};
  for (const auto& [name, text] : proxyTexts)
    if (!text->empty()) client->ConnectorProperty(name, *text);
  return client;
}

}  // namespace soap
