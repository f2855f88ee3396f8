#pragma once

#include <optional>
#include <string>

namespace VireoStudio {

// Where a pattern folder that a document names (EntitiesPatternPath, NetPatternPath,
// BehaviorPatternPath) lies. A relative path ("Entities/Petri") names a folder below the
// templates folder `pTemplates`; an absolute one is taken as it stands but must lie below the
// templates folder too. None when the path is blank, when there is no templates folder, or
// when the path leads outside it (".." included): such a path is repaired like a missing one.
// Both are read with the separators that every later use gives them (cCustomize::GetValidPath),
// so "Net\..\..\etc" is the climb out that it becomes once joined.
// Whether the folder exists is not asked here.
std::optional<std::string> ResolvePatternPath(const std::string& pStored, const std::string& pTemplates);

}  // namespace VireoStudio
