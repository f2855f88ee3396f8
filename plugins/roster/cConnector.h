#pragma once

#include <string>

#include "proxy_connection.h"

namespace VireoRoster {

// The plug-in's connection to the organisation-chart server: the shared proxy connection (the
// caller sets address, user, password and the engine's name, here "VireoRosterLink.Engine";
// Connect reads the settings and logs on, storing any failure) with the one read the profile
// page needs. The engine is made through the plug-ins' object creation, so a name that cannot
// be made is reported with its class.
class cConnector : public repo::ProxyConnection {
 public:
  cConnector();

  // The server's profile list as it answered it; "" with the error stored when the call fails,
  // also when no engine is held or the engine has no such operation. Never raises.
  std::string ProfilesGetAllEx();
};

}  // namespace VireoRoster
