/*
 * Drops the resource assignments that the process's current structures no longer back. Both entry
 * points load the structures once, then hand them to Prune, which tests an activity's assignments
 * with StillHeld and deletes the failing ones by key. Without a structures element every
 * assignment fails the test.
 */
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
  // The last bar is the one that counts, since a structure key can have bars of its own:
  // "R1|I4|Clerk" gives "R1|I4".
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

// The process's structures as they are now; null without a structures element, where no
// structure holds anything.
struct HeldStructures {
  explicit HeldStructures(cBusinessProcess& pProcess) {
    const xml::Node container = pProcess.GetResourceStructuresAsXML();
    if (container) structures.SetResStructuresXML(container);
    held = container ? &structures : nullptr;
  }
  // The held pointer may lead to this object's own structures, so a copy would point into the
  // object it was copied from.
  HeldStructures(const HeldStructures&) = delete;
  HeldStructures& operator=(const HeldStructures&) = delete;
  cResStructures structures;
  cResStructures* held;
};

int32_t Prune(cResStructures* pHeld, cActivity& pActivity) {
  const std::shared_ptr<cSimulation> simulation = pActivity.GetSimulation();
  // An activity without simulation data has nothing to prune.
  if (!simulation || !simulation->oResources) return 0;
  // Keys are gathered first and deleted afterwards, so that no assignment is removed while the
  // collection is being walked.
  std::vector<std::string> gone;
  for (const auto& assignment : simulation->oResources->GetResourcesAsCollection())
    if (!StillHeld(pHeld, *assignment)) gone.push_back(assignment->GetStructureKey());
  for (const std::string& key : gone) simulation->oResources->DeleteResourceByStructureKey(key);
  return int32_t(gone.size());
}

}  // namespace

int32_t PruneResourceAssignments(cBusinessProcess& pProcess) {
  HeldStructures structures(pProcess);
  int32_t removed = 0;
  for (const auto& activity : model::Need(pProcess.GetActivities()).GetActivitiesAsCollection())
    removed += Prune(structures.held, *activity);
  return removed;
}

int32_t PruneResourceAssignments(cBusinessProcess& pProcess, cActivity& pActivity) {
  HeldStructures structures(pProcess);
  return Prune(structures.held, pActivity);
}

}  // namespace VireoStudio
