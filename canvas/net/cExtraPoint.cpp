/*
 * Builds stored bend points from the template and puts them back onto a control link, with the
 * location text handed to WithLocation around each operation.
 */
#include "net/cExtraPoint.h"

#include "cPatternEngine.h"
#include "com/location.h"
#include "diagram/flow_link.h"
#include "net/net_values.h"

using VireoCanvas::ReadNumber;
using VireoCanvas::WriteNumber;

xml::Node cExtraPoint::Create(const std::string& pEntitiesPath, int32_t px, int32_t py,
                              int32_t pIndex) const {
  return com::WithLocation(" cExtraPoint.Create() ", [&] {
    xml::Node point = cPatternEngine().GetPattern("ExtraPoint", pEntitiesPath);
    WriteNumber(point, "CoordX", px);
    WriteNumber(point, "CoordY", py);
    WriteNumber(point, "Index", pIndex);
    return point;
  });
}

void cExtraPoint::Draw(diagram::FlowLink& pLink, const xml::Node& pExtraPoint) const {
  com::WithLocation(" cExtraPoint.Draw() ", [&] {
    // Index is not read here, so the order of the bend points rests on the order of the caller's
    // calls.
    pLink.ExtraPoints().Add(ReadNumber(pExtraPoint, "CoordX"), ReadNumber(pExtraPoint, "CoordY"));
  });
}
