/*
 * Offers a set of dispatcher conditions by integer id, forwarding each call to `items_` with the
 * id turned into text. SetDispatchersConditionsXML supplies the container and comes before the
 * other calls. A new condition takes its number from GetNewDispatcherConditionId, is given it
 * through its own setter, and is then added.
 */
#include "cDispatchersConditions.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

model::Collection<cDispatcherCondition> cDispatchersConditions::GetDispatchersConditionsAsCollection() {
  return WithLocation(" cDispatchersConditions.GetDispatchersConditionsAsCollection() ",
                      [&] { return items_.all(); });
}

bool cDispatchersConditions::DeleteDispatcherCondition(int32_t pConditionId) {
  return WithLocation(" cDispatchersConditions.DeleteDispatcherCondition() ", [&] {
    items_.removeFirst(com::ToText(pConditionId));
    // Does not tell whether a condition had this id; ExistDispatcherCondition does.
    return true;
  });
}

bool cDispatchersConditions::ExistDispatcherCondition(int32_t pConditionId) {
  return WithLocation(" cDispatchersConditions.ExistDispatcherCondition() ",
                      [&] { return items_.exists(com::ToText(pConditionId)); });
}

std::shared_ptr<cDispatcherCondition> cDispatchersConditions::GetDispatcherCondition(int32_t pConditionId) {
  return WithLocation(" cDispatchersConditions.GetDispatcherCondition() ",
                      [&] { return items_.get(com::ToText(pConditionId)); });
}

int32_t cDispatchersConditions::GetNewDispatcherConditionId() {
  return WithLocation(" cDispatchersConditions.GetNewDispatcherConditionId() ",
                      [&] { return items_.newId(); });
}

bool cDispatchersConditions::ModifyDispatcherCondition(
    const std::shared_ptr<cDispatcherCondition>& pCondition) {
  return WithLocation(" cDispatchersConditions.ModifyDispatcherCondition() ", [&] {
    cDispatcherCondition& condition = model::Need(pCondition);
    xml::Node element = condition.GetXMLNode();
    // The key comes from the condition passed in, not from a separate argument: one whose
    // `ConditionId` is 6 is matched against the stored 6, whatever number it carried before.
    items_.replace(element, com::ToText(condition.GetConditionId()));
    return true;
  });
}

bool cDispatchersConditions::AddDispatcherCondition(
    const std::shared_ptr<cDispatcherCondition>& pDispatcherCondition) {
  return WithLocation(" cDispatchersConditions.AddDispatcherCondition() ", [&] {
    // The element goes in as it stands and this method assigns no id, so `ConditionId` should be
    // set before the call.
    items_.add(model::Need(pDispatcherCondition).GetXMLNode());
    return true;
  });
}

void cDispatchersConditions::SetDispatchersConditionsXML(const xml::Node& pXmlDispatchersConditions) {
  WithLocation(" cDispatchersConditions.SetDispatchersConditionsXML() ",
               [&] { items_.setContainer(pXmlDispatchersConditions); });
}
