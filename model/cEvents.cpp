#include "cEvents.h"

#include "com/location.h"

using com::WithLocation;

bool cEvents::AddEvent(const std::shared_ptr<cEvent>& pEvent) {
  return WithLocation(" cEvents.AddEvent() ", [&] {
    items_.add(model::Need(pEvent).GetXMLNode());
    return true;
  });
}

void cEvents::DeleteAllEvents() {
  WithLocation(" cEvents.DeleteAllEvents() ", [&] { items_.removeAll(); });
}

bool cEvents::DeleteEvent(const std::string& pType) {
  return WithLocation(" cEvents.DeleteEvent() ", [&] {
    items_.removeFirst(pType);
    return true;
  });
}

std::shared_ptr<cEvent> cEvents::GetEvent(const std::string& pEventType) {
  return WithLocation(" cEvents.GetEvent() ", [&] { return items_.get(pEventType); });
}

model::Collection<cEvent> cEvents::GetEventsAsCollection() {
  return WithLocation(" cEvents.GetEventsAsCollection() ", [&] { return items_.all(); });
}

bool cEvents::ModifyEvent(const std::shared_ptr<cEvent>& pEvent) {
  return WithLocation(" cEvents.ModifyEvent() ", [&] {
    cEvent& event = model::Need(pEvent);
    xml::Node element = event.GetXMLNode();
    items_.modify(element, event.GetType());
    return true;
  });
}

void cEvents::SetEventsXML(const xml::Node& pXmlEvents) {
  WithLocation(" cEvents.SetEventsXML() ", [&] { items_.setContainer(pXmlEvents); });
}
