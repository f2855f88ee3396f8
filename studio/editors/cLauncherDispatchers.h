#pragma once

#include <memory>
#include <string>

#include "cLauncherDispatcher.h"
#include "node_wrapper.h"

// The dispatcher catalogue: a wrapper over the catalogue's root element (whatever its name) that
// answers whether a plug-in is installed for a dispatcher kind, finds its entry, and lists the
// entries offered for a kind of activity. It never changes the catalogue.
class cLauncherDispatchers : public model::NodeWrapper {
 public:
  // True when an entry's `Type` and `InterfaceType` equal the given texts exactly.
  bool ExistLauncherDispatcher(const std::string& pType, const std::string& pInterfaceType);
  // A new entry object over the first such entry; null when there is none.
  std::shared_ptr<cLauncherDispatcher> GetLauncherDispatcher(const std::string& pType,
                                                             const std::string& pInterfaceType);
  // New entry objects over the entries offered for the entity kind `pEntityType`
  // ("Initial_Activity", "Activity", "External_Process", "FinalActivity", or "" for every
  // entry), in document order. An entry whose `Activity` is empty or not a number is left out
  // and logged.
  model::Collection<cLauncherDispatcher> GetLauncherDispatchersAsCollection(const std::string& pEntityType);
  void SetLauncherDispatchersXML(const xml::Node& pLauncherDispatchersXML);
};
