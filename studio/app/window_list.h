#pragma once

#include <optional>
#include <string>

#include "tool_model.h"

namespace VireoStudio {

// The window list of the main window: one ticked state button per open document in the drop-down
// menu of "ID_Window", after the menu's own entries. An entry's id is its document's key, which
// is never reused, and its tag is the document's path; so two open files whose names differ only
// in letter case still get an entry each, although tool ids are looked up without regard to case.

// Adds the entry of a document and ticks it; when the menu then holds exactly five tools, the
// separator goes in before the first entry.
void AddWindowListEntry(ToolModel& pTools, const std::string& pDocKey, const std::string& pPath,
                        const std::string& pCaption);
// The key of the entry whose path is exactly `pPath`; none when no entry has it.
std::optional<std::string> FindWindowListEntry(ToolModel& pTools, const std::string& pPath);
// True when an entry's path, trimmed, equals `pPath` trimmed (letter case counts).
bool WindowListHoldsPath(ToolModel& pTools, const std::string& pPath);

}  // namespace VireoStudio
