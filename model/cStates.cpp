/*
 * Manages the states below a container element through one `KeyedItems` member, which
 * `SetStatesXML` has to bind first. Keys are texts, so numeric ids are converted before a lookup.
 */
#include "cStates.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cStates::ExistState(const std::string& pSttId) {
  return WithLocation(" cStates.ExistState() ", [&] { return items_.exists(pSttId); });
}

model::Collection<cState> cStates::GetStatesAsCollection() {
  return WithLocation(" cStates.GetStatesAsCollection() ", [&] { return items_.all(); });
}

bool cStates::AddState(const std::shared_ptr<cState>& pState) {
  return WithLocation(" cStates.AddState() ", [&] {
    items_.add(model::Need(pState).GetXMLNode());
    return true;
  });
}

bool cStates::DeleteState(int32_t pSttId) {
  return WithLocation(" cStates.DeleteState() ", [&] {
    // The id 7 is looked up as the text `7`. True comes back whether or not a state matched.
    items_.removeFirst(com::ToText(pSttId));
    return true;
  });
}

std::shared_ptr<cState> cStates::GetState(const std::string& pSttId) {
  return WithLocation(" cStates.GetState() ", [&] { return items_.get(pSttId); });
}

bool cStates::ModifyState(const std::shared_ptr<cState>& pState) {
  return WithLocation(" cStates.ModifyState() ", [&] {
    cState& state = model::Need(pState);
    xml::Node element = state.GetXMLNode();
    // The id is taken from the state passed in, so a state renumbered from 3 to 5 beforehand is
    // searched for as `5`, and the item stored under `3` isn't the one addressed.
    items_.modify(element, com::ToText(state.GetStateId()));
    return true;
  });
}

void cStates::SetStatesXML(const xml::Node& pXmlStates) {
  WithLocation(" cStates.SetStatesXML() ", [&] { items_.setContainer(pXmlStates); });
}
