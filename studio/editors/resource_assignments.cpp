#include "resource_assignments.h"

#include <memory>
#include <vector>

#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cResStructures.h"
#include "node_wrapper.h"

namespace VireoStudio {

std::string AssignedStructureKey(const std::string& pStructureKey) {
  const std::string::size_type bar = pStructureKey.rfind('|');
  return bar == std::string::npos ? std::string() : pStructureKey.substr(0, bar);
}

namespace {

// Without a structures element no structure holds anything.
bool StillHeld(cResStructures* pStructures, cBPResourceAssigned& pAssignment) {
  if (!pStructures) return false;
  const std::shared_ptr<cResStructure> structure =
      pStructures->GetStructureFromTree(AssignedStructureKey(pAssignment.GetStructureKey()));
  return structure && structure->oResources &&
         structure->oResources->ExistResource(pAssignment.GetResourceId());
}

}  // namespace

int32_t PruneResourceAssignments(cBusinessProcess& pProcess) {
  // A fresh object over the structures the process holds now.
  cResStructures structures;
  const xml::Node container = pProcess.GetResourceStructuresAsXML();
  if (container) structures.SetResStructuresXML(container);
  cResStructures* held = container ? &structures : nullptr;
  int32_t removed = 0;
  for (const auto& activity : model::Need(pProcess.GetActivities()).GetActivitiesAsCollection()) {
    const std::shared_ptr<cSimulation> simulation = activity->GetSimulation();
    if (!simulation || !simulation->oResources) continue;
    std::vector<std::string> gone;
    for (const auto& assignment : simulation->oResources->GetResourcesAsCollection())
      if (!StillHeld(held, *assignment)) gone.push_back(assignment->GetStructureKey());
    for (const std::string& key : gone) simulation->oResources->DeleteResourceByStructureKey(key);
    removed += int32_t(gone.size());
  }
  return removed;
}

}  // namespace VireoStudio
