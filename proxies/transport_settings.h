#pragma once

#include <string>

#include "com/dispatch.h"

namespace proxies {

// The settings a transport is filled with for one call, read and written by their property
// names ("pubPxySOAPWsdlUrl" ... "pubPxySOAPTimeOut").
struct TransportSettings {
  std::string wsdlUrl;
  std::string serviceName;
  std::string className;
  bool useProxy = false;
  bool useSsl = false;
  std::string proxyServer;
  std::string proxyPort;
  std::string proxyUser;
  std::string proxyPassword;
  // Milliseconds; 0 or less means the client's default.
  double timeOut = 0;
};

// The setting of that property name as a value; false when no setting has that name.
bool GetTransportSetting(const TransportSettings& pSettings, const std::string& pName, com::Value& pValue);
// Stores `pValue`, converted to the setting's type (a conversion that fails raises 13); false
// when no setting has that name.
bool PutTransportSetting(TransportSettings& pSettings, const std::string& pName, const com::Value& pValue);

}  // namespace proxies
