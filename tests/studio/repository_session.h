#pragma once

#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "cSinchronize.h"
#include "engines.h"
#include "repository_test_server.h"

namespace studio_test {

// Logs `pSinchronize` on to `pServer` as the sample store's user, reaching the server directly
// (the shared connection settings are set to use no web proxy) through the real repository
// engine. False, with the error stored in `pSinchronize`, when the log-on fails.
inline bool ConnectToTestServer(cSinchronize& pSinchronize, const repotest::RepositoryTestServer& pServer) {
  cConnectionSettings connection;
  connection.SetConnectionXML(cCustomize().GetConnection());
  connection.SetProxyValue(0);
  cCustomize().SetConnection(connection.GetConnectionXML());
  proxies::RegisterEngines();
  pSinchronize.SetUrl(pServer.Url());
  pSinchronize.SetUsrId("ana");
  pSinchronize.SetPassword("s3cret");
  return pSinchronize.Connect("SOAP");
}

}  // namespace studio_test
