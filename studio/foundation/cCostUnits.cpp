#include "cCostUnits.h"

#include "com/location.h"

using com::WithLocation;

void cCostUnits::SetCostUnitsXML(const xml::Node& pCostUnitsXML) {
  WithLocation(" cCostUnits.SetCostUnitsXML() ", [&] { bind(pCostUnitsXML); });
}

std::vector<std::string> cCostUnits::GetCostUnitsAsCollection() {
  return WithLocation(" cCostUnits.GetCostUnitsAsCollection() ", [&] { return trimmedTexts("Unit"); });
}
