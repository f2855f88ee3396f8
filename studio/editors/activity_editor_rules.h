#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "activity_editor_state.h"

class LanguageCatalog;

namespace VireoStudio {

// The rules of the activity editor's frame that do not need a window: the priority list, which
// tabs and options each kind of activity gets, the message texts and the write-back on OK.

// The language keys of the priority list's entries, highest first; entry i carries the
// priority i + 1. Without a language text an entry shows its key.
inline constexpr std::array<const char*, 5> kPriorityKeys = {"MuyAlta", "Alta", "Media", "Baja", "MuyBaja"};
// The entry selected until the activity's own priority is shown: "Media".
inline constexpr int kDefaultPriorityPosition = 2;

// The list position of a stored priority: "1" to "5" give 0 to 4; anything else (an empty text,
// no whole number, a number outside 1-5) gives none, so the list keeps "Media".
std::optional<int> PriorityPosition(const std::string& pPriority);

// The texts of the priority entries from the language, each keeping its key where the language
// has no text; the keys themselves without a language.
std::vector<std::string> PriorityTexts(const LanguageCatalog* pCatalog);

// Fills the editor's message texts from its section of the language; a message the language
// lacks keeps the text it has.
void LoadActivityMessages(const LanguageCatalog& pCatalog, ActivityMessages& pMessages);

// What the editor shows for one kind of activity.
struct ActivityKindLayout {
  std::vector<std::string> hiddenTabs;  // keys of the tabs hidden
  bool executionEnabled = true;         // both execution options can be chosen
  bool manualVisible = true;            // the manual option is shown
  bool priorityVisible = true;          // the priority list and its label are shown
};

// An initial activity hides the tabs that do not apply to a start and locks the execution
// options; a final activity keeps only General and Events and cannot be manual; an external
// process has no priority.
ActivityKindLayout LayoutFor(const ActivityEditorState& pState);

// The last step of OK, once every page has written into the working copies: the working
// activity, its parts in the stored activity's order, replaces the process's one where that one
// stands, unless it holds what that one holds; then the answers the opener reads are set.
// Nothing reaches the process before this call.
void CommitActivity(ActivityEditorState& pState);

}  // namespace VireoStudio
