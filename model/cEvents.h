#pragma once

#include <memory>
#include <string>

#include "cEvent.h"
#include "keyed_items.h"

// The events of one activity: the `Event` items of its `Events` element, keyed by the text of
// `Type` (case-sensitive).
class cEvents {
 public:
  bool AddEvent(const std::shared_ptr<cEvent>& pEvent);
  void DeleteAllEvents();
  bool DeleteEvent(const std::string& pType);
  std::shared_ptr<cEvent> GetEvent(const std::string& pEventType);
  model::Collection<cEvent> GetEventsAsCollection();
  bool ModifyEvent(const std::shared_ptr<cEvent>& pEvent);
  void SetEventsXML(const xml::Node& pXmlEvents);

 private:
  model::KeyedItems<cEvent, &cEvent::SetEventXML> items_{"Event", "Type"};
};
