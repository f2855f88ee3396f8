/*
 * Manages publication records through one `KeyedItems` member over the container given to
 * `SetServersXML`, which comes before the other calls. Additions and changes take the record's
 * element, and lookups take its `ServerId`.
 */
#include "cServers.h"

#include "com/location.h"

using com::WithLocation;

bool cServers::AddServer(const std::shared_ptr<cServer>& pServer) {
  return WithLocation(" cServers.AddServer() ", [&] {
    items_.add(model::Need(pServer).GetXMLNode());
    return true;
  });
}

bool cServers::DeleteServer(const std::string& pServerId) {
  return WithLocation(" cServers.DeleteServer() ", [&] {
    // True is returned with or without a match, so a caller who needs to know asks `ExistServer`
    // beforehand.
    items_.removeFirst(pServerId);
    return true;
  });
}

bool cServers::ExistServer(const std::string& pServerId) {
  return WithLocation(" cServers.ExistServer() ", [&] { return items_.exists(pServerId); });
}

std::shared_ptr<cServer> cServers::GetServer(const std::string& pServerId) {
  return WithLocation(" cServers.GetServer() ", [&] { return items_.get(pServerId); });
}

model::Collection<cServer> cServers::GetServersAsCollection() {
  return WithLocation(" cServers.GetServersAsCollection() ", [&] { return items_.all(); });
}

bool cServers::ModifyServer(const std::shared_ptr<cServer>& pServer) {
  return WithLocation(" cServers.ModifyServer() ", [&] {
    cServer& server = model::Need(pServer);
    xml::Node element = server.GetXMLNode();
    // The key comes from the record passed in, so the search uses its present id: if a caller
    // changed `A` to `B` first, the item looked for is `B`, not `A`.
    items_.modify(element, server.GetServerId());
    return true;
  });
}

void cServers::SetServersXML(const xml::Node& pXmlServers) {
  WithLocation(" cServers.SetServersXML() ", [&] { items_.setContainer(pXmlServers); });
}

bool cServers::DeleteAllServers() {
  return WithLocation(" cServers.DeleteAllServers() ", [&] {
    items_.removeAll();
    return true;
  });
}
