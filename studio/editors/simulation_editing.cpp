/*
 * Reads and writes a simulation's values for an editor, and builds the tree of resources that can
 * be assigned to it. ResourceTree gives nodes whose keys AssignResource stores, and the same keys
 * then lead UnassignResource, FiguresOf and SetFigures to the assignment. ReadSimulation turns
 * stored data into values; WriteSimulation takes them back, along with the values first read if
 * untouched fields are to stay as stored. Two further functions find the type held in a piece of
 * XML.
 */
#include "simulation_editing.h"

#include <memory>

#include "cBPResourceAssigned.h"
#include "cBPResourcesAssigned.h"
#include "cBusinessProcess.h"
#include "cResStructure.h"
#include "cResStructures.h"
#include "cResource.h"
#include "cResources.h"
#include "cSimulation.h"
#include "com/com_error.h"
#include "definitions/cDistributions.h"
#include "definitions/cSchedule.h"

namespace VireoStudio {

namespace {

// Calls itself for the inner structures, which come after the resources at each level. Resource
// keys are built here, while structures bring their own.
ResourceNode StructureNode(cResStructure& pStructure) {
  ResourceNode node;
  node.text = pStructure.GetDescription();
  node.key = pStructure.GetKey();
  node.structureId = pStructure.GetStructureId();
  for (const std::shared_ptr<cResource>& resource : pStructure.oResources->GetResourcesAsCollection()) {
    ResourceNode child;
    child.isResource = true;
    child.resourceId = resource->GetResourceId();
    child.text = child.resourceId;
    child.key = ResourceKey(node.key, child.resourceId);
    // A resource node carries the id of the structure holding it, which AssignResource writes into
    // the assignment.
    child.structureId = node.structureId;
    node.children.push_back(std::move(child));
  }
  for (const std::shared_ptr<cResStructure>& inner : pStructure.oStructures->GetStructuresAsCollection())
    node.children.push_back(StructureNode(*inner));
  return node;
}

// The position of a stored unit in a list of the units 0 to `pLast`.
std::optional<int32_t> UnitIn(int32_t pUnit, int32_t pLast) {
  // With a last unit of 6, a stored 7 or -1 gives none. WriteUnit writes nothing for none, so an
  // unlisted stored unit is kept rather than replaced.
  if (pUnit < 0 || pUnit > pLast) return std::nullopt;
  return pUnit;
}

template <class Setter>
void WriteUnit(const std::optional<int32_t>& pUnit, Setter&& pSet) {
  if (pUnit) pSet(*pUnit);
}

}  // namespace

// "R1|I4" and "Clerk" give "R1|I4|Clerk", from which AssignedStructureKey gets the structure's key
// back by cutting at the last bar.
std::string ResourceKey(const std::string& pStructureKey, const std::string& pResourceId) {
  return pStructureKey + "|" + pResourceId;
}

std::vector<ResourceNode> ResourceTree(cBusinessProcess& pProcess) {
  std::vector<ResourceNode> tree;
  for (const std::shared_ptr<cResStructure>& structure : pProcess.GetResourceStructuresAsCollection())
    tree.push_back(StructureNode(*structure));
  return tree;
}

// Expects a resource node, as StructureNode fills in no resource id for a structure. The
// assignment starts with quantity 1 and participation 100.
void AssignResource(cSimulation& pSimulation, const ResourceNode& pNode) {
  auto assignment = std::make_shared<cBPResourceAssigned>();
  assignment->Create();
  assignment->SetResourceId(pNode.resourceId);
  assignment->SetStructureId(pNode.structureId);
  assignment->SetStructureKey(pNode.key);
  assignment->SetQuantity(1.0);
  assignment->SetParticipation(100.0);
  pSimulation.oResources->AddResource(assignment);
}

void UnassignResource(cSimulation& pSimulation, const std::string& pKey) {
  pSimulation.oResources->DeleteResourceByStructureKey(pKey);
}

std::optional<AssignmentFigures> FiguresOf(cSimulation& pSimulation, const std::string& pKey) {
  const std::shared_ptr<cBPResourceAssigned> assignment =
      pSimulation.oResources->GetResourceByStructureKey(pKey);
  if (!assignment) return std::nullopt;
  return AssignmentFigures{assignment->GetQuantity(), assignment->GetParticipation()};
}

void SetFigures(cSimulation& pSimulation, const std::string& pKey, const AssignmentFigures& pFigures) {
  const std::shared_ptr<cBPResourceAssigned> assignment =
      pSimulation.oResources->GetResourceByStructureKey(pKey);
  // FiguresOf answers none for an unassigned key, but here the figures would have nowhere to go,
  // so this raises before anything is written.
  if (!assignment) throw com::ComError(com::kObjectNotSet, "The resource " + pKey + " is not assigned");
  assignment->SetParticipation(pFigures.participation);
  assignment->SetQuantity(pFigures.quantity);
}

SimulationValues ReadSimulation(cSimulation& pSimulation, bool pInitial) {
  SimulationValues values;
  values.priority = pSimulation.GetPriority();
  values.errorLevel = pSimulation.GetErrorLevel();
  values.tokensMethod = pSimulation.GetGetTokensMethod();
  // A stored 0 is read as method 1; other values outside 1 to 3 raise, and no values are returned.
  if (values.tokensMethod == 0) values.tokensMethod = 1;
  if (values.tokensMethod < 1 || values.tokensMethod > 3) com::Raise(com::kSubscriptOutOfRange);
  // Without the flag the unit stays none. WriteSimulation skips it under the same flag, so both
  // calls should be given the same one.
  if (pInitial) values.generationUnit = UnitIn(pSimulation.GetDistributionsUnitTime(), kLastGenerationUnit);
  values.startUpDuration = pSimulation.GetStartUpDurationValue();
  values.startUpUnit = UnitIn(pSimulation.GetStartUpDurationUnitTime(), kLastDurationUnit);
  values.startUpCost = pSimulation.GetStartUpAmountValue();
  values.processingUnit = UnitIn(pSimulation.GetProcessingDurationUnitTime(), kLastDurationUnit);
  values.processingCost = pSimulation.GetProcessingAmountValue();
  values.othersDuration = pSimulation.GetOthersDurationValue();
  values.othersUnit = UnitIn(pSimulation.GetOthersDurationUnitTime(), kLastDurationUnit);
  values.othersCost = pSimulation.GetOthersAmountValue();
  values.materialsCost = pSimulation.GetMaterialsAmountValue();
  return values;
}

void WriteSimulation(cSimulation& pSimulation, const SimulationValues& pValues, bool pInitial,
                     const SimulationValues* pLoaded) {
  // Takes a pointer to a member, so one test serves fields of different types. Without loaded
  // values every field counts as changed.
  const auto changed = [&](auto SimulationValues::*pField) {
    return !pLoaded || pValues.*pField != pLoaded->*pField;
  };
  if (changed(&SimulationValues::priority)) pSimulation.SetPriority(pValues.priority);
  if (changed(&SimulationValues::errorLevel)) pSimulation.SetErrorLevel(pValues.errorLevel);
  // A method stored as 0 and read as 1 stays 0 when the loaded values also say 1; without loaded
  // values, 1 is written. A method out of range is passed over.
  if (changed(&SimulationValues::tokensMethod) && pValues.tokensMethod >= 1 && pValues.tokensMethod <= 3)
    pSimulation.SetTokensMethod(pValues.tokensMethod);
  if (pInitial && changed(&SimulationValues::generationUnit))
    WriteUnit(pValues.generationUnit, [&](int32_t u) { pSimulation.SetUnitTimeDistributions(u); });
  if (changed(&SimulationValues::startUpCost)) pSimulation.SetStartUpAmountValue(pValues.startUpCost);
  if (changed(&SimulationValues::startUpDuration))
    pSimulation.SetStartUpDurationValue(pValues.startUpDuration);
  // A unit that was cleared counts as changed, yet none writes nothing, so the stored unit
  // remains.
  if (changed(&SimulationValues::startUpUnit))
    WriteUnit(pValues.startUpUnit, [&](int32_t u) { pSimulation.SetStartUpDurationUnitTime(u); });
  if (changed(&SimulationValues::processingCost))
    pSimulation.SetProcessingAmountValue(pValues.processingCost);
  if (changed(&SimulationValues::processingUnit))
    WriteUnit(pValues.processingUnit, [&](int32_t u) { pSimulation.SetProcessingDurationUnitTime(u); });
  if (changed(&SimulationValues::othersCost)) pSimulation.SetOthersAmountValue(pValues.othersCost);
  if (changed(&SimulationValues::othersDuration)) pSimulation.SetOthersDurationValue(pValues.othersDuration);
  if (changed(&SimulationValues::othersUnit))
    WriteUnit(pValues.othersUnit, [&](int32_t u) { pSimulation.SetOthersDurationUnitTime(u); });
  if (changed(&SimulationValues::materialsCost)) pSimulation.SetMaterialsAmountValue(pValues.materialsCost);
}

int32_t DistributionsType(const xml::Node& pDistributions) {
  cDistributions distributions;
  // The temporary object gets a deep copy, so the caller's node keeps its place in its own
  // document.
  distributions.SetDistributionsXML(pDistributions.cloneNode(true));
  return distributions.GetType();
}

int32_t ScheduleType(const xml::Node& pSchedule) {
  cSchedule schedule;
  // A deep copy is handed over here too, for the same reason as in DistributionsType.
  schedule.SetScheduleXML(pSchedule.cloneNode(true));
  return schedule.GetType();
}

}  // namespace VireoStudio
