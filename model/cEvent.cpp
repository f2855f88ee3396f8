#include "cEvent.h"

#include "com/location.h"

using com::WithLocation;

std::shared_ptr<cDispatchersConditions> cEvent::GetDispatchersConditions() {
  return WithLocation(" cEvent.GetDispatchersConditions() ", [&] { return conditions_; });
}

void cEvent::SetEventXML(const xml::Node& pEventXML) {
  WithLocation(" cEvent.SetEventXML() ", [&] {
    bind(pEventXML);
    MakeCollections();
  });
}

std::string cEvent::GetType() {
  return WithLocation(" cEvent.GetType() ", [&] { return getText("Type"); });
}

void cEvent::SetType(const std::string& pType) {
  WithLocation(" cEvent.SetType() ", [&] { setText("Type", pType); });
}

xml::Node cEvent::GetXMLNode() {
  return WithLocation(" cEvent.GetXMLNode() ", [&] { return node(); });
}

xml::Node cEvent::Create() {
  return WithLocation(" cEvent.Create() ", [&] {
    xml::Node made = bindTemplate("Event");
    MakeCollections();
    return made;
  });
}

void cEvent::MakeCollections() {
  WithLocation(" cEvent.MakeCollections() ", [&] {
    remakeList<cDispatchersConditions, &cDispatchersConditions::SetDispatchersConditionsXML>(
        conditions_, "DispatchersConditions");
  });
}
