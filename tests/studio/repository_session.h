#pragma once

#include <string>

#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "cSinchronize.h"
#include "engines.h"

namespace studio_test {

// Makes the repository engines reach a test server directly rather than through a web proxy.
inline void UseTestServersDirectly() {
  cConnectionSettings connection;
  connection.SetConnectionXML(cCustomize().GetConnection());
  connection.SetProxyValue(0);
  cCustomize().SetConnection(connection.GetConnectionXML());
  proxies::RegisterEngines();
}

// Connects `pSinchronize` as the sample store's user "ana" to the test repository server at
// `pUrl`, through the real repository engine. False, with the error stored in the object, when
// the log-on fails.
inline bool ConnectToTestServer(cSinchronize& pSinchronize, const std::string& pUrl) {
  UseTestServersDirectly();
  pSinchronize.SetUrl(pUrl);
  pSinchronize.SetUsrId("ana");
  pSinchronize.SetPassword("s3cret");
  return pSinchronize.Connect("SOAP");
}

}  // namespace studio_test
