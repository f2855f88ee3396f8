/*
 * Tests the wrapper that reads and writes the capacity and cost figures of one state's simulation
 * element. The element comes either from a template, as a detached copy, or from a process
 * document, and setters change it in place. Doubles must read back exactly as written, and unit
 * times are stored without a range check. Broken fixture elements then show which error number and
 * location each kind of bad content gives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "cStateSimulation.h"
#include "model_fixture.h"

namespace {

using model_test::ChildNames;
using model_test::ErrorCase;

// Adds nothing to the shared fixture; the derived name gives these tests a suite of their own.
class StateSimulationTest : public model_test::ModelTest {};

TEST_F(StateSimulationTest, CreateWrapsADetachedCopyOfTheTemplate) {
  cStateSimulation simulation;
  // Before binding, the element getter returns a null node, while the value accessors raise an
  // error in that state.
  EXPECT_TRUE(simulation.GetSimulationXML().isNull());
  simulation.Create();
  xml::Node element = simulation.GetSimulationXML();
  ASSERT_TRUE(element);
  EXPECT_EQ(element.nodeName(), "Simulation");
  // No parent means that the element belongs to no state yet; whoever creates it has to place it.
  EXPECT_TRUE(element.parentNode().isNull());
  EXPECT_EQ(ChildNames(element), (std::vector<std::string>{"Capacity", "Cost"}));
  EXPECT_EQ(simulation.GetCapacityLoad(), 0.0);
  EXPECT_EQ(simulation.GetCapacityQuantity(), 0.0);
  EXPECT_EQ(simulation.GetCostUnitTime(), 0);
  EXPECT_EQ(simulation.GetCostValue(), 0.0);

  simulation.SetCostUnitTime(4);
  EXPECT_EQ(simulation.GetSimulationXML(), element);  // the same element, changed in place
  EXPECT_EQ(element.selectSingleNode("Cost/UnitTime").xml(), "<UnitTime>4</UnitTime>");
}

TEST_F(StateSimulationTest, ValuesReadBackAsWritten) {
  cStateSimulation simulation;
  // Bound to the element inside the process document, so the writes below change that document.
  simulation.SetSimulationXML(process().selectSingleNode("States/State[SttId='3']/Simulation"));
  EXPECT_EQ(simulation.GetCapacityLoad(), 1.5);
  EXPECT_EQ(simulation.GetCapacityQuantity(), 2.0);
  EXPECT_EQ(simulation.GetCostUnitTime(), 3);
  EXPECT_EQ(simulation.GetCostValue(), 40.25);

  // Pairs a setter with its getter so that one loop covers all three doubles. The path only labels
  // a failure and is not used for lookup.
  struct Accessor {
    const char* path;
    std::function<void(double)> set;
    std::function<double()> get;
  };
  const Accessor accessors[] = {
      {"Capacity/Load", [&](double v) { simulation.SetCapacityLoad(v); },
       [&] { return simulation.GetCapacityLoad(); }},
      {"Capacity/Quantity", [&](double v) { simulation.SetCapacityQuantity(v); },
       [&] { return simulation.GetCapacityQuantity(); }},
      {"Cost/Value", [&](double v) { simulation.SetCostValue(v); },
       [&] { return simulation.GetCostValue(); }},
  };
  for (const Accessor& a : accessors) {
    // Covers a fraction with no exact binary form, a negative value, a value that needs 17 digits,
    // one beyond the 64-bit integer range, and zero.
    for (double value : {12.75, 0.1, -3.5, 1.0 / 3.0, 1e20, 0.0}) {
      // to_string keeps six decimals, so one third shows as 0.333333 in the label; the comparison
      // uses the full value.
      SCOPED_TRACE(std::string(a.path) + " " + std::to_string(value));
      a.set(value);
      EXPECT_EQ(a.get(), value);
    }
  }
  // Written again because the loop left 0 as the last value in this element.
  simulation.SetCapacityLoad(12.75);
  EXPECT_EQ(simulation.GetSimulationXML().selectSingleNode("Capacity/Load").xml(), "<Load>12.75</Load>");
  for (int32_t unit : {4, -2, 99}) {  // stored unchecked
    simulation.SetCostUnitTime(unit);
    EXPECT_EQ(simulation.GetCostUnitTime(), unit);
  }
  // The last value of the loop, seen in the document itself and not just through the getter.
  EXPECT_EQ(simulation.GetSimulationXML().selectSingleNode("Cost/UnitTime").text(), "99");
}

TEST_F(StateSimulationTest, EmptyValueFailsUntilItIsWritten) {
  cStateSimulation simulation;
  // Here the Cost/Value element is present but has no text.
  simulation.SetSimulationXML(brokenCase("simulation-empty-value"));
  EXPECT_COM_ERROR(simulation.GetCostValue(), com::kTypeMismatch, " cStateSimulation.GetCostValue() ");
  // Writing needs just the element, not a readable old value, so it repairs what the getter
  // refused.
  simulation.SetCostValue(10);
  EXPECT_EQ(simulation.GetCostValue(), 10.0);
}

// Each broken element spoils particular fields, and the test checks both the failures and that the
// sound fields beside them still work.
TEST_F(StateSimulationTest, FailuresCarryTheirNumberAndLocation) {
  cStateSimulation noCapacity;
  noCapacity.SetSimulationXML(brokenCase("simulation-no-capacity"));
  cStateSimulation empty;
  // This element serves two cases: its cost value is empty and its unit time is too large for 32
  // bits.
  empty.SetSimulationXML(brokenCase("simulation-empty-value"));
  cStateSimulation outOfRange;
  outOfRange.SetSimulationXML(brokenCase("simulation-out-of-range"));
  cStateSimulation unbound;
  // Three numbers separate three causes: object not set for a missing element or binding, type
  // mismatch for text that is no number, and overflow for a number outside the range. Setters use
  // overflow too, as infinity has no text form.
  const std::vector<ErrorCase> cases = {
      {"no capacity: load", [&] { noCapacity.GetCapacityLoad(); }, com::kObjectNotSet,
       " cStateSimulation.GetCapacityLoad() "},
      {"no capacity: quantity", [&] { noCapacity.GetCapacityQuantity(); }, com::kObjectNotSet,
       " cStateSimulation.GetCapacityQuantity() "},
      {"no capacity: set load", [&] { noCapacity.SetCapacityLoad(1); }, com::kObjectNotSet,
       " cStateSimulation.SetCapacityLoad() "},
      {"no capacity: set quantity", [&] { noCapacity.SetCapacityQuantity(1); }, com::kObjectNotSet,
       " cStateSimulation.SetCapacityQuantity() "},
      {"unit time past the 32-bit range", [&] { empty.GetCostUnitTime(); }, com::kOverflow,
       " cStateSimulation.GetCostUnitTime() "},
      {"load past the double range", [&] { outOfRange.GetCapacityLoad(); }, com::kOverflow,
       " cStateSimulation.GetCapacityLoad() "},
      {"quantity that is no number", [&] { outOfRange.GetCapacityQuantity(); }, com::kTypeMismatch,
       " cStateSimulation.GetCapacityQuantity() "},
      {"value that has no text form", [&] { empty.SetCostValue(std::numeric_limits<double>::infinity()); },
       com::kOverflow, " cStateSimulation.SetCostValue() "},
      {"unbound: value", [&] { unbound.GetCostValue(); }, com::kObjectNotSet,
       " cStateSimulation.GetCostValue() "},
      {"unbound: set unit time", [&] { unbound.SetCostUnitTime(1); }, com::kObjectNotSet,
       " cStateSimulation.SetCostUnitTime() "},
  };
  model_test::ExpectErrors(cases);
  // Paths are resolved for each access, so a missing Capacity does not affect the values under
  // Cost.
  EXPECT_EQ(noCapacity.GetCostUnitTime(), 2);  // the cost accessors still work
  EXPECT_EQ(noCapacity.GetCostValue(), 7.5);
}

}  // namespace
