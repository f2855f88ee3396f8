/*
 * Gives typed access to the capacity and cost numbers of a state's simulation element. `Create` or
 * `SetSimulationXML` chooses the element, and the accessors then work on it by relative path with
 * no copy of the values kept here.
 */
#include "cStateSimulation.h"

#include "cPatternEngine.h"
#include "com/location.h"

using com::WithLocation;

void cStateSimulation::Create() {
  // Cloning keeps later edits away from the node the pattern engine returned. It has to be deep: a
  // shallow copy would lack the children that paths such as `Capacity/Load` lead to.
  WithLocation(" cStateSimulation.Create() ",
               [&] { bind(cPatternEngine().GetPattern("SimulationState").cloneNode(true)); });
}

double cStateSimulation::GetCapacityLoad() {
  return WithLocation(" cStateSimulation.GetCapacityLoad() ", [&] { return getDouble("Capacity/Load"); });
}

double cStateSimulation::GetCapacityQuantity() {
  return WithLocation(" cStateSimulation.GetCapacityQuantity() ",
                      [&] { return getDouble("Capacity/Quantity"); });
}

int32_t cStateSimulation::GetCostUnitTime() {
  return WithLocation(" cStateSimulation.GetCostUnitTime() ", [&] { return getLong("Cost/UnitTime"); });
}

double cStateSimulation::GetCostValue() {
  return WithLocation(" cStateSimulation.GetCostValue() ", [&] { return getDouble("Cost/Value"); });
}

xml::Node cStateSimulation::GetSimulationXML() {
  return WithLocation(" cStateSimulation.GetSimulationXML() ", [&] { return node(); });
}

void cStateSimulation::SetCapacityQuantity(double pData) {
  WithLocation(" cStateSimulation.SetCapacityQuantity() ", [&] { setDouble("Capacity/Quantity", pData); });
}

void cStateSimulation::SetCapacityLoad(double pData) {
  WithLocation(" cStateSimulation.SetCapacityLoad() ", [&] { setDouble("Capacity/Load", pData); });
}

// Changes the unit alone: a cost of 10 stays 10 when the unit goes from 1 to 2, so a caller who
// needs an equal rate sets `Cost/Value` too.
void cStateSimulation::SetCostUnitTime(int32_t pData) {
  WithLocation(" cStateSimulation.SetCostUnitTime() ", [&] { setLong("Cost/UnitTime", pData); });
}

void cStateSimulation::SetCostValue(double pData) {
  WithLocation(" cStateSimulation.SetCostValue() ", [&] { setDouble("Cost/Value", pData); });
}

void cStateSimulation::SetSimulationXML(const xml::Node& pData) {
  WithLocation(" cStateSimulation.SetSimulationXML() ", [&] { bind(pData); });
}
