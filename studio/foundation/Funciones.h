#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "soap/soap_client.h"

// The designer's helpers for the process-type import: the SOAP call of the repository's
// process-types service, the client set-up it uses, base64 decoding and the icon folder.
namespace VireoStudio::Funciones {

// The answer of the operation GetXmlVerticalsAndImages of the service at `pUrl` (an address
// without "?wsdl"), called without proxy or SSL switch and with the default time-out. Errors of
// the client reach the caller unchanged.
std::string RequestVerticals(const std::string& pUrl);

// A SOAP client bound to the WSDL at `pUrl` followed by "?wsdl" (its only service and port),
// with the time-out in milliseconds (0 or less: five minutes), the SSL switch and the proxy.
std::unique_ptr<soap::SoapClient> CreateSoapClient(const std::string& pUrl, bool pUseProxy, bool pUseSSL,
                                                   const std::string& pProxyServer,
                                                   const std::string& pProxyPort,
                                                   const std::string& pProxyUser,
                                                   const std::string& pProxyPassword, int64_t pTimeout);

// The bytes of a base64 text, read as the typed value of a "bin.base64" element; a text that is
// not base64 raises.
std::vector<uint8_t> DecodeBase64(const std::string& pText);

// The folder of the process-type icons, exactly as the settings hold it.
std::string GetPathSaveImagesVerticals();

}  // namespace VireoStudio::Funciones
