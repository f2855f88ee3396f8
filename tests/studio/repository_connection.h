#pragma once

#include <string>

#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "cSinchronize.h"
#include "engines.h"

namespace studio_test {

// Logs `pSinchronize` on to the test repository server at `pUrl` as the sample store's user,
// through the real repository engine, reaching the server directly rather than through a web
// proxy. False, with the stored error left for the caller, when the log-on fails.
inline bool ConnectToTestServer(cSinchronize& pSinchronize, const std::string& pUrl) {
  cConnectionSettings connection;
  connection.SetConnectionXML(cCustomize().GetConnection());
  connection.SetProxyValue(0);
  cCustomize().SetConnection(connection.GetConnectionXML());
  proxies::RegisterEngines();
  pSinchronize.SetUrl(pUrl);
  pSinchronize.SetUsrId("ana");
  pSinchronize.SetPassword("s3cret");
  return pSinchronize.Connect("SOAP");
}

}  // namespace studio_test
