#pragma once

#include <string>
#include <vector>

#include "node_wrapper.h"

// A reader of a list of cost-unit names: a list element (the settings' `CostUnits`) whose
// `Unit` children each name one cost unit.
class cCostUnits : public model::NodeWrapper {
 public:
  // Keeps a reference to the list element (not a copy).
  void SetCostUnitsXML(const xml::Node& pCostUnitsXML);
  // The text of every `Unit` child, in document order, without leading and trailing spaces.
  // Raises 91 before a list was given.
  std::vector<std::string> GetCostUnitsAsCollection();
};
