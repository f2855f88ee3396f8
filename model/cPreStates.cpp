/*
 * Looks up, adds and removes the pre-state links of one activity by passing each call to items_.
 * SetPreStatesXML supplies the container first. The key is the state id alone, as text; the
 * condition id plays no part in finding a link.
 */
#include "cPreStates.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cPreStates::ExistState(int32_t pSttId) {
  return WithLocation(" cPreStates.ExistState() ", [&] { return items_.exists(com::ToText(pSttId)); });
}

model::Collection<cPreState> cPreStates::GetPreStatesAsCollection() {
  return WithLocation(" cPreStates.GetPreStatesAsCollection() ", [&] { return items_.all(); });
}

bool cPreStates::AddPreState(const std::shared_ptr<cPreState>& pPreState) {
  return WithLocation(" cPreStates.AddPreState() ", [&] {
    // SttId is read from the link itself in later lookups, so it is set before adding.
    items_.add(model::Need(pPreState).GetXMLNode());
    return true;
  });
}

bool cPreStates::DeletePreState(int32_t pSttId) {
  return WithLocation(" cPreStates.DeletePreState() ", [&] {
    items_.removeFirst(com::ToText(pSttId));
    return true;
  });
}

std::shared_ptr<cPreState> cPreStates::GetPreState(int32_t pSttId) {
  return WithLocation(" cPreStates.GetPreState() ", [&] { return items_.get(com::ToText(pSttId)); });
}

void cPreStates::SetPreStatesXML(const xml::Node& pXmlPreStates) {
  WithLocation(" cPreStates.SetPreStatesXML() ", [&] { items_.setContainer(pXmlPreStates); });
}
