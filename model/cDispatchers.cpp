/*
 * Keeps two keyed lists over the same `Dispatchers` element, one keyed by id and one by type, and
 * sends each call to the list whose key fits. SetDispatchersXML has to run first, as it gives both
 * lists their container. Work that needs no type, such as adding, listing and clearing, goes
 * through the id list.
 */
#include "cDispatchers.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

int32_t cDispatchers::GetNewDispatcherId() {
  return WithLocation(" cDispatchers.GetNewDispatcherId() ", [&] { return byId_.newId(); });
}

bool cDispatchers::AddDispatcher(const std::shared_ptr<cDispatcher>& pDispatcher) {
  return WithLocation(" cDispatchers.AddDispatcher() ", [&] {
    byId_.add(model::Need(pDispatcher).GetXMLNode());
    return true;
  });
}

void cDispatchers::DeleteAllDispatchers() {
  WithLocation(" cDispatchers.DeleteAllDispatchers() ", [&] { byId_.removeAll(); });
}

bool cDispatchers::DeleteDispatcher(const std::string& pType) {
  return WithLocation(" cDispatchers.DeleteDispatcher() ", [&] {
    // Types need not be unique, and only the first match goes: with two dispatchers of one type
    // the second stays. DeleteDispatcherById picks a particular one.
    byType_.removeFirst(pType);
    return true;
  });
}

bool cDispatchers::DeleteDispatcherById(int32_t pId) {
  return WithLocation(" cDispatchers.DeleteDispatcherById() ", [&] {
    byId_.removeFirst(com::ToText(pId));
    return true;
  });
}

std::shared_ptr<cDispatcher> cDispatchers::GetDispatcher(const std::string& pType) {
  return WithLocation(" cDispatchers.GetDispatcher() ", [&] { return byType_.get(pType); });
}

std::shared_ptr<cDispatcher> cDispatchers::GetDispatcherById(int32_t pId) {
  return WithLocation(" cDispatchers.GetDispatcherById() ", [&] { return byId_.get(com::ToText(pId)); });
}

model::Collection<cDispatcher> cDispatchers::GetDispatchersAsCollection() {
  return WithLocation(" cDispatchers.GetDispatchersAsCollection() ", [&] { return byId_.all(); });
}

void cDispatchers::SetDispatchersXML(const xml::Node& pXmlDispatchers) {
  WithLocation(" cDispatchers.SetDispatchersXML() ", [&] {
    byId_.setContainer(pXmlDispatchers);
    // Both lists must get the same element; otherwise lookups by type and by id would answer from
    // different containers.
    byType_.setContainer(pXmlDispatchers);
  });
}
