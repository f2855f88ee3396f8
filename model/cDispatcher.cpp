/*
 * Reads and edits one `Dispatcher` element, bound by Create or SetDispatcherXML before anything
 * else is called. The identifier, the two types and the description are simple values, while
 * `FreeDefinition` and `ExtraProperties` are handled as whole subtrees. With no fields added here,
 * two wrappers bound to the same element see each other's edits.
 */
#include "cDispatcher.h"

#include "com/location.h"

using com::WithLocation;

void cDispatcher::SetDispatcherId(int32_t pDispatcherId) {
  // cDispatchers looks items up by this value, so renumbering a stored dispatcher changes the id
  // it is found under.
  WithLocation(" cDispatcher.SetDispatcherId() ", [&] { setLong("DispatcherId", pDispatcherId); });
}

int32_t cDispatcher::GetDispatcherId() {
  return WithLocation(" cDispatcher.GetDispatcherId() ", [&] { return getLong("DispatcherId"); });
}

void cDispatcher::SetDispatcherXML(const xml::Node& pDispatcherXML) {
  WithLocation(" cDispatcher.SetDispatcherXML() ", [&] { bind(pDispatcherXML); });
}

xml::Node cDispatcher::Create() {
  return WithLocation(" cDispatcher.Create() ", [&] { return bindTemplate("Dispatcher"); });
}

xml::Node cDispatcher::GetXMLNode() {
  return WithLocation(" cDispatcher.GetXMLNode() ", [&] { return node(); });
}

xml::Node cDispatcher::GetFreeDefinition() {
  return WithLocation(" cDispatcher.GetFreeDefinition() ", [&] { return optionalField("FreeDefinition"); });
}

std::string cDispatcher::GetType() {
  return WithLocation(" cDispatcher.GetType() ", [&] { return getText("DispatcherType"); });
}

std::string cDispatcher::GetInterfaceType() {
  return WithLocation(" cDispatcher.GetInterfaceType() ", [&] { return getText("InterfaceType"); });
}

std::string cDispatcher::GetDescription() {
  // A single text, without the per-language block that conditions have.
  return WithLocation(" cDispatcher.GetDescription() ", [&] { return getText("Description"); });
}

void cDispatcher::SetFreeDefinition(const xml::Node& pFreeDefinition) {
  // Keeps the element's place among its siblings, whereas SetExtraProperties moves its element to
  // the end. Since a copy is stored, later edits to the argument do not reach the dispatcher.
  WithLocation(" cDispatcher.SetFreeDefinition() ",
               [&] { replaceInPlace("FreeDefinition", pFreeDefinition); });
}

void cDispatcher::SetType(const std::string& pType) {
  // Also a lookup key: GetDispatcher and DeleteDispatcher in cDispatchers search by this text.
  WithLocation(" cDispatcher.SetType() ", [&] { setText("DispatcherType", pType); });
}

void cDispatcher::SetInterfaceType(const std::string& pInterfaceType) {
  WithLocation(" cDispatcher.SetInterfaceType() ", [&] { setText("InterfaceType", pInterfaceType); });
}

void cDispatcher::SetDescription(const std::string& pDescription) {
  WithLocation(" cDispatcher.SetDescription() ", [&] { setText("Description", pDescription); });
}

xml::Node cDispatcher::GetExtraProperties() {
  return WithLocation(" cDispatcher.GetExtraProperties() ", [&] { return optionalField("ExtraProperties"); });
}

void cDispatcher::SetExtraProperties(const xml::Node& pExtraProperties) {
  WithLocation(" cDispatcher.SetExtraProperties() ",
               [&] { replaceSubtree("", "ExtraProperties", pExtraProperties); });
}
