#pragma once

#include <cstdint>

#include "node_wrapper.h"

// The simulation parameters of one state: a wrapper over its `Simulation` element with the
// capacity (`Capacity/Load`, `Capacity/Quantity`) and the cost (`Cost/Value` per time unit
// `Cost/UnitTime`). Values are recorded for simulation; nothing is checked.
class cStateSimulation : public model::NodeWrapper {
 public:
  // Binds the object to a detached deep copy of the "SimulationState" template's root.
  void Create();
  double GetCapacityLoad();
  double GetCapacityQuantity();
  int32_t GetCostUnitTime();
  double GetCostValue();
  // The bound element itself; a null node before binding.
  xml::Node GetSimulationXML();
  void SetCapacityQuantity(double pData);
  void SetCapacityLoad(double pData);
  void SetCostUnitTime(int32_t pData);
  void SetCostValue(double pData);
  // Binds the object to `pData` itself; a null node is accepted.
  void SetSimulationXML(const xml::Node& pData);
};
