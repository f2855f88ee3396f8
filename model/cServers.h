#pragma once

#include <memory>
#include <string>

#include "cServer.h"
#include "keyed_items.h"

// The publication records of a process: the `Server` items of its
// `Properties/Synchronize/Servers` element, keyed by `ServerId` matched as a whole text.
class cServers {
 public:
  bool AddServer(const std::shared_ptr<cServer>& pServer);
  bool DeleteServer(const std::string& pServerId);
  bool ExistServer(const std::string& pServerId);
  std::shared_ptr<cServer> GetServer(const std::string& pServerId);
  model::Collection<cServer> GetServersAsCollection();
  bool ModifyServer(const std::shared_ptr<cServer>& pServer);
  void SetServersXML(const xml::Node& pXmlServers);
  // Removes every child node; the `Servers` element stays, empty.
  bool DeleteAllServers();

 private:
  model::KeyedItems<cServer, &cServer::SetServerXML> items_{"Server", "ServerId"};
};
