/*
 * Reads and writes the two ids of one pre-state link, the state and its guarding condition,
 * through the accessors inherited from NodeWrapper. Create or SetPreStateXML binds the element
 * first. After Create both ids still have to be set, and each setter changes only its own field.
 */
#include "cPreState.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cPreState::GetXMLNode() {
  return WithLocation(" cPreState.GetXMLNode() ", [&] { return node(); });
}

xml::Node cPreState::Create() {
  return WithLocation(" cPreState.Create() ", [&] { return bindTemplate("PreState"); });
}

int32_t cPreState::GetConditionId() {
  return WithLocation(" cPreState.GetConditionId() ", [&] { return getLong("ConditionId"); });
}

void cPreState::SetConditionId(int32_t pConditionId) {
  WithLocation(" cPreState.SetConditionId() ", [&] { setLong("ConditionId", pConditionId); });
}

void cPreState::SetPreStateXML(const xml::Node& pPreStateXML) {
  WithLocation(" cPreState.SetPreStateXML() ", [&] { bind(pPreStateXML); });
}

void cPreState::SetSttId(int32_t pSttId) {
  WithLocation(" cPreState.SetSttId() ", [&] { setLong("SttId", pSttId); });
}

int32_t cPreState::GetSttId() {
  return WithLocation(" cPreState.GetSttId() ", [&] { return getLong("SttId"); });
}
