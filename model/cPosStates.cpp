/*
 * Looks up, adds and removes the post-state links of one activity by passing each call to items_,
 * with the state id converted to text as the key. SetPosStatesXML supplies the container those
 * calls work on.
 */
#include "cPosStates.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cPosStates::ExistState(int32_t pSttId) {
  return WithLocation(" cPosStates.ExistState() ", [&] { return items_.exists(com::ToText(pSttId)); });
}

model::Collection<cPosState> cPosStates::GetPosStatesAsCollection() {
  return WithLocation(" cPosStates.GetPosStatesAsCollection() ", [&] { return items_.all(); });
}

bool cPosStates::AddPosState(const std::shared_ptr<cPosState>& pPosState) {
  return WithLocation(" cPosStates.AddPosState() ", [&] {
    // The link's key is its own SttId, which Create leaves unset, so callers set it before adding.
    items_.add(model::Need(pPosState).GetXMLNode());
    return true;
  });
}

bool cPosStates::DeletePosState(int32_t pSttId) {
  return WithLocation(" cPosStates.DeletePosState() ", [&] {
    // Takes away one link per call, so a second link with the same SttId would stay.
    items_.removeFirst(com::ToText(pSttId));
    return true;
  });
}

std::shared_ptr<cPosState> cPosStates::GetPosState(int32_t pSttId) {
  return WithLocation(" cPosStates.GetPosState() ", [&] { return items_.get(com::ToText(pSttId)); });
}

void cPosStates::SetPosStatesXML(const xml::Node& pXmlPosStates) {
  WithLocation(" cPosStates.SetPosStatesXML() ", [&] { items_.setContainer(pXmlPosStates); });
}
