/*
 * Offers the conditions of one state by integer id, forwarding each call to a single keyed list
 * that takes its keys as text, hence the ToText conversions. SetConditionsXML supplies the
 * container and has to come before the other calls. Adding and replacing pass on the element
 * inside the wrapper, not the wrapper object.
 */
#include "cConditions.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

model::Collection<cCondition> cConditions::GetConditionsAsCollection() {
  return WithLocation(" cConditions.GetConditionsAsCollection() ", [&] { return items_.all(); });
}

bool cConditions::DeleteCondition(int32_t pConditionId) {
  return WithLocation(" cConditions.DeleteCondition() ", [&] {
    items_.removeFirst(com::ToText(pConditionId));
    // Returned whether or not the id was found; ExistCondition gives that answer.
    return true;
  });
}

bool cConditions::ExistCondition(int32_t pConditionId) {
  return WithLocation(" cConditions.ExistCondition() ",
                      [&] { return items_.exists(com::ToText(pConditionId)); });
}

std::shared_ptr<cCondition> cConditions::GetCondition(int32_t pConditionId) {
  return WithLocation(" cConditions.GetCondition() ", [&] { return items_.get(com::ToText(pConditionId)); });
}

int32_t cConditions::GetNewConditionId() {
  return WithLocation(" cConditions.GetNewConditionId() ", [&] { return items_.newId(); });
}

bool cConditions::ModifyCondition(const std::shared_ptr<cCondition>& pCondition) {
  return WithLocation(" cConditions.ModifyCondition() ", [&] {
    cCondition& condition = model::Need(pCondition);
    xml::Node element = condition.GetXMLNode();
    // The incoming condition's own `ConditionId` picks the item to replace, so a detached
    // condition renumbered from 3 to 5 takes the place of 5 and leaves 3 alone.
    items_.replace(element, com::ToText(condition.GetConditionId()));
    return true;
  });
}

bool cConditions::AddCondition(const std::shared_ptr<cCondition>& pCondition) {
  return WithLocation(" cConditions.AddCondition() ", [&] {
    items_.add(model::Need(pCondition).GetXMLNode());
    return true;
  });
}

void cConditions::SetConditionsXML(const xml::Node& pXmlConditions) {
  WithLocation(" cConditions.SetConditionsXML() ", [&] { items_.setContainer(pXmlConditions); });
}
