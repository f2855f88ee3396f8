#pragma once

#include <optional>
#include <string_view>

namespace VireoStudio {

// The model object a shape stands for: the element of its id on the entity, the collection
// below `BusinessProcess` that holds it, its items and their key.
struct StoodFor {
  const char* idPath;
  const char* container;
  const char* item;
  const char* key;
};

inline constexpr StoodFor kActivityStoodFor{"ActId", "Activities", "Activity", "ActId"};
inline constexpr StoodFor kStateStoodFor{"SttId", "States", "State", "SttId"};
inline constexpr StoodFor kSubProcessStoodFor{"SubProId", "SubProcesses", "SubProcess", "SubProId"};

// What a shape of `pKind` stands for: an activity of any kind, a state or a sub-process; none for
// the other kinds, the connectors of a sub-net among them, which stand for a shape of the parent
// net rather than for a model object of their own.
inline std::optional<StoodFor> StoodForBy(std::string_view pKind) {
  if (pKind == "Activity" || pKind == "External_Process" || pKind == "Initial_Activity" ||
      pKind == "FinalActivity")
    return kActivityStoodFor;
  if (pKind == "State") return kStateStoodFor;
  if (pKind == "Subprocess") return kSubProcessStoodFor;
  return std::nullopt;
}

}  // namespace VireoStudio
