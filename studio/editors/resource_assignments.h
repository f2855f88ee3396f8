#pragma once

#include <cstdint>
#include <string>

class cActivity;
class cBusinessProcess;

namespace VireoStudio {

// The structure an assignment's key names: the part before its last "|" (the rest is the
// resource). A key without "|" names no structure, so it gives "".
std::string AssignedStructureKey(const std::string& pStructureKey);

// Removes from every activity of the process each resource assignment whose structure is no
// longer in the process's structures, or whose structure no longer holds the assigned resource.
// The number of assignments removed.
int32_t PruneResourceAssignments(cBusinessProcess& pProcess);
// The same over one activity (of the process or not yet in it).
int32_t PruneResourceAssignments(cBusinessProcess& pProcess, cActivity& pActivity);

}  // namespace VireoStudio
