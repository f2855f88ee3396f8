/*
 * Lists and edits the events, dispatcher conditions and dispatchers of the activity being edited,
 * and works out which buttons and grid columns belong to which of them. Nearly every operation
 * goes through Conditions, which finds the live condition list of an event or raises an error. The
 * exception is the End event of a final activity, which may not exist yet: Unmade detects that
 * case, the listing methods show it as empty, and NewCondition creates it on first use.
 */
#include "activity_events.h"

#include <utility>

#include "cDispatcher.h"
#include "cDispatcherCondition.h"
#include "cDispatchers.h"
#include "cDispatchersConditions.h"
#include "cEvent.h"
#include "cEvents.h"
#include "com/convert.h"
#include "com/location.h"

namespace VireoStudio {

using com::WithLocation;

// Relies on the dispatcher columns being numbered in a row, 2 to 4. The hidden id column 5 and a
// negative column lead to no group.
DetailsGroup GroupOfColumn(int pColumn) {
  if (pColumn == kConditionIdColumn || pColumn == kConditionDescriptionColumn)
    return DetailsGroup::Conditions;
  if (pColumn >= kDispatcherTypeColumn && pColumn <= kDispatcherDescriptionColumn)
    return DetailsGroup::Dispatchers;
  return DetailsGroup::None;
}

std::string ConditionKey(const std::string& pEventType, int32_t pConditionId) {
  return pEventType + "/" + com::ToText(pConditionId);
}

// Searching from the end keeps a "/" inside the event type harmless: "End/7" gives 7 and "A/B/12"
// gives 12. A key without a slash is converted as a whole.
int32_t ConditionIdOfKey(const std::string& pKey) {
  const std::string::size_type slash = pKey.rfind('/');
  return com::ToLong(slash == std::string::npos ? pKey : pKey.substr(slash + 1));
}

EventButtons EnabledButtonsEvents(bool pFinalActivity, int pLevel, bool pRowSelected,
                                  const std::string& pEventType) {
  EventButtons buttons;
  // With the default empty event type a final activity therefore shows no buttons at all.
  if (pFinalActivity && pEventType != kFinalActivityEvent) return buttons;
  if (pLevel == 0) buttons.shown = DetailsGroup::Conditions;
  if (pLevel == 1) buttons.shown = DetailsGroup::Dispatchers;
  if (buttons.shown == DetailsGroup::None) return buttons;
  buttons.newEnabled = true;
  // New needs only a tree node, while Edit and Delete need a grid row to act on. For level 1
  // without a selected row the dispatcher buttons appear with only New enabled.
  buttons.editEnabled = pRowSelected;
  return buttons;
}

// The events are shared with the caller, not copied, so changes show up in the working activity.
// Whether the activity is final is fixed here; if that changes, a new object is needed.
ActivityEvents::ActivityEvents(std::shared_ptr<cEvents> pEvents, xml::Node pDocLanguages, bool pFinalActivity)
    : events_(std::move(pEvents)), docLanguages_(std::move(pDocLanguages)), finalActivity_(pFinalActivity) {}

bool ActivityEvents::Unmade(const std::string& pEventType) const {
  return finalActivity_ && pEventType == kFinalActivityEvent && !model::Need(events_).GetEvent(pEventType);
}

std::vector<EventNode> ActivityEvents::Tree(const std::string& pLanguage) const {
  return WithLocation(" frmEditActivity.FillEvents() ", [&] {
    std::vector<EventNode> tree;
    for (const std::shared_ptr<cEvent>& event : model::Need(events_).GetEventsAsCollection()) {
      const std::string type = event->GetType();
      tree.push_back({type, ConditionRows(type, pLanguage)});
    }
    // Added last and without conditions. Once NewCondition has made the event, the loop above
    // lists it and Unmade turns false, so it does not appear twice.
    if (Unmade(kFinalActivityEvent)) tree.push_back({kFinalActivityEvent, {}});
    return tree;
  });
}

std::vector<EventConditionRow> ActivityEvents::ConditionRows(const std::string& pEventType,
                                                             const std::string& pLanguage) const {
  std::vector<EventConditionRow> rows;
  // This test must precede the lookup, since Conditions raises an error for an event that is not
  // there.
  if (Unmade(pEventType)) return rows;
  for (const std::shared_ptr<cDispatcherCondition>& condition :
       Conditions(pEventType)->GetDispatchersConditionsAsCollection())
    rows.push_back({condition->GetConditionId(), condition->GetDescriptionInLanguage(pLanguage)});
  return rows;
}

std::vector<DispatcherRow> ActivityEvents::DispatcherRows(const std::string& pEventType,
                                                          int32_t pConditionId) const {
  std::vector<DispatcherRow> rows;
  const std::shared_ptr<cDispatcherCondition> condition =
      Conditions(pEventType)->GetDispatcherCondition(pConditionId);
  // The values are filled by position, so their order has to match the fields of DispatcherRow.
  for (const std::shared_ptr<cDispatcher>& dispatcher :
       model::Need(model::Need(condition).GetDispatchers()).GetDispatchersAsCollection())
    rows.push_back({dispatcher->GetType(), dispatcher->GetInterfaceType(), dispatcher->GetDescription(),
                    dispatcher->GetDispatcherId()});
  return rows;
}

std::string ActivityEvents::ConditionDescription(const std::string& pEventType, int32_t pConditionId,
                                                 const std::string& pLanguage) const {
  return model::Need(Conditions(pEventType)->GetDispatcherCondition(pConditionId))
      .GetDescriptionInLanguage(pLanguage);
}

EventConditionRow ActivityEvents::NewCondition(const std::string& pEventType, const std::string& pLanguage) {
  return WithLocation(" frmEditActivity.NewCondition() ", [&] {
    // Only the End event of a final activity is created on demand; any other missing type fails in
    // the Conditions call below. The event has to be added before that call, which looks it up by
    // type.
    if (Unmade(pEventType)) {
      auto event = std::make_shared<cEvent>();
      event->Create();
      event->SetType(pEventType);
      events_->AddEvent(event);
    }
    const std::shared_ptr<cDispatchersConditions> conditions = Conditions(pEventType);
    auto condition = std::make_shared<cDispatcherCondition>();
    condition->Create();
    // The id is taken before the condition joins the list, so it is worked out from the existing
    // ones: with 1 and 4 present the new one gets 5.
    const int32_t id = conditions->GetNewDispatcherConditionId();
    condition->SetDispatcherConditionId(id);
    condition->SetEvalCode(kDefaultDispatcherConditionScript);
    // A clone is handed over so that the document's own Languages element stays where it is.
    condition->AddFirstDescription(model::Need(docLanguages_).cloneNode(true));
    conditions->AddDispatcherCondition(condition);
    // The description is read back through the list, which works only after the condition has been
    // added.
    return EventConditionRow{id, ConditionDescription(pEventType, id, pLanguage)};
  });
}

void ActivityEvents::DeleteCondition(const std::string& pEventType, int32_t pConditionId) {
  WithLocation(" frmEditActivity.DeleteCondition() ",
               [&] { Conditions(pEventType)->DeleteDispatcherCondition(pConditionId); });
}

// A dispatcher is looked for only within the given condition, so the event type and condition id
// must be those it is listed under.
void ActivityEvents::DeleteDispatcher(const std::string& pEventType, int32_t pConditionId,
                                      int32_t pDispatcherId) {
  WithLocation(" frmEditActivity.DeleteDispatcher() ", [&] {
    const std::shared_ptr<cDispatcherCondition> condition =
        Conditions(pEventType)->GetDispatcherCondition(pConditionId);
    model::Need(model::Need(condition).GetDispatchers()).DeleteDispatcherById(pDispatcherId);
  });
}

// Checks each step of the way: the events object, the event and its list. Callers can therefore
// use the result without a null test, and what they change through it changes the working activity
// directly.
std::shared_ptr<cDispatchersConditions> ActivityEvents::Conditions(const std::string& pEventType) const {
  const std::shared_ptr<cDispatchersConditions> conditions =
      model::Need(model::Need(events_).GetEvent(pEventType)).GetDispatchersConditions();
  model::Need(conditions);
  return conditions;
}

}  // namespace VireoStudio
