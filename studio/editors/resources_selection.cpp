/*
 * Builds the list a resource selector offers for a structure, and later takes the ticked choices
 * back into that structure.
 */
#include "resources_selection.h"

namespace VireoStudio {

std::shared_ptr<cResources> MergeSelectorResources(cResources& pAll, cResources& pStructure) {
  auto merged = std::make_shared<cResources>();
  // The deep clone keeps the deletions below out of the catalogue itself.
  merged->SetResourcesXML(pAll.GetResourcesXML().cloneNode(true));
  // A catalogue of A, B, C and a structure holding B end as A, C, B.
  for (const std::shared_ptr<cResource>& resource : merged->GetResourcesAsCollection())
    if (pStructure.ExistResource(resource->GetResourceId()))
      merged->DeleteResource(resource->GetResourceId());
  for (const std::shared_ptr<cResource>& resource : pStructure.GetResourcesAsCollection())
    merged->AddResource(resource);
  return merged;
}

void TakeSelectedResources(cResources& pMerged, const std::vector<std::string>& pTickedIds,
                           cResources& pStructure) {
  // The structure is emptied first, so the merged list must be a separate one.
  pStructure.DeleteAllResources();
  for (const std::string& id : pTickedIds) {
    const std::shared_ptr<cResource> resource = pMerged.GetResource(id);
    if (resource && !pStructure.ExistResource(id)) pStructure.AddResource(resource);
  }
}

}  // namespace VireoStudio
