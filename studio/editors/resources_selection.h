#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cResources.h"

namespace VireoStudio {

// The list the resources selector offers for one structure: a copy of the catalogue in which
// every resource of the structure stands in for the catalogue's resource of the same id
// (trimmed, any case). Its order is the catalogue resources the structure does not hold, in
// catalogue order, then the structure's own, in its order. Neither input changes.
std::shared_ptr<cResources> MergeSelectorResources(cResources& pAll, cResources& pStructure);

// The structure's resources become copies of the merged list's resources with the ticked ids,
// in the order given; an id with no resource, or one already taken (trimmed, any case), is
// passed over.
void TakeSelectedResources(cResources& pMerged, const std::vector<std::string>& pTickedIds,
                           cResources& pStructure);

}  // namespace VireoStudio
