/*
 * Reads and writes the state id of one link element through the accessors inherited from
 * NodeWrapper. Create or SetPosStateXML binds the element first, and SetSttId then gives a newly
 * made link its id.
 */
#include "cPosState.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cPosState::GetXMLNode() {
  return WithLocation(" cPosState.GetXMLNode() ", [&] { return node(); });
}

xml::Node cPosState::Create() {
  return WithLocation(" cPosState.Create() ", [&] { return bindTemplate("PosState"); });
}

void cPosState::SetPosStateXML(const xml::Node& pPosStateXML) {
  WithLocation(" cPosState.SetPosStateXML() ", [&] { bind(pPosStateXML); });
}

void cPosState::SetSttId(int32_t pSttId) {
  WithLocation(" cPosState.SetSttId() ", [&] { setLong("SttId", pSttId); });
}

int32_t cPosState::GetSttId() {
  return WithLocation(" cPosState.GetSttId() ", [&] { return getLong("SttId"); });
}
