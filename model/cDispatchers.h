#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cDispatcher.h"
#include "keyed_items.h"

// The dispatchers of one dispatcher condition: the `Dispatcher` items of its `Dispatchers`
// element, found by `DispatcherId` and by `DispatcherType`. Edits go through the wrappers that
// the getters return, which are bound to the stored items, so there is no Modify.
class cDispatchers {
 public:
  int32_t GetNewDispatcherId();
  bool AddDispatcher(const std::shared_ptr<cDispatcher>& pDispatcher);
  void DeleteAllDispatchers();
  bool DeleteDispatcher(const std::string& pType);
  bool DeleteDispatcherById(int32_t pId);
  std::shared_ptr<cDispatcher> GetDispatcher(const std::string& pType);
  std::shared_ptr<cDispatcher> GetDispatcherById(int32_t pId);
  model::Collection<cDispatcher> GetDispatchersAsCollection();
  void SetDispatchersXML(const xml::Node& pXmlDispatchers);

 private:
  using Items = model::KeyedItems<cDispatcher, &cDispatcher::SetDispatcherXML>;
  Items byId_{"Dispatcher", "DispatcherId"};
  Items byType_{"Dispatcher", "DispatcherType"};
};
