/*
 * Reads and writes the sub-process id of one link element through the accessors inherited from
 * NodeWrapper. The wrapper is bound by Create or SetPosSubProcessXML before the id is used, and a
 * link fresh from Create still needs SetSubProId.
 */
#include "cPosSubProcess.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cPosSubProcess::GetXMLNode() {
  return WithLocation(" cPosSubProcess.GetXMLNode() ", [&] { return node(); });
}

xml::Node cPosSubProcess::Create() {
  return WithLocation(" cPosSubProcess.Create() ", [&] { return bindTemplate("PosSubProcess"); });
}

// The location keeps the spelling callers already match on.
void cPosSubProcess::SetPosSubProcessXML(const xml::Node& pPosSubProcessXML) {
  WithLocation(" cPosSubProcess.SetPosSSubProcessXML() ", [&] { bind(pPosSubProcessXML); });
}

void cPosSubProcess::SetSubProId(int32_t pSubProId) {
  WithLocation(" cPosSubProcess.SetSubProId() ", [&] { setLong("SubProId", pSubProId); });
}

int32_t cPosSubProcess::GetSubProId() {
  return WithLocation(" cPosSubProcess.GetSubProId() ", [&] { return getLong("SubProId"); });
}
