/*
 * Keeps the open documents' entries in the window menu and finds them again by path. An entry
 * lives in two places: the tool itself in the model, and its id in the menu. Searches walk the
 * menu's ids and read each tool from the model.
 */
#include "window_list.h"

#include <functional>

#include "com/com_error.h"
#include "com/convert.h"
#include "tool_layout.h"

namespace VireoStudio {

namespace {

constexpr const char* kWindowMenu = "ID_Window";
constexpr int32_t kSeparatorPosition = 5;

// Raises kObjectNotSet when the model has no such menu, so callers need no null check.
prefs::ToolbarTools& WindowMenu(ToolModel& tools) {
  prefs::ToolbarTools* menu = tools.MenuTools(kWindowMenu);
  if (!menu) com::Raise(com::kObjectNotSet);
  return *menu;
}

// The first entry of the window menu whose path satisfies `matches`.
std::optional<std::string> FindEntry(ToolModel& tools,
                                     const std::function<bool(const std::string&)>& matches) {
  prefs::ToolbarTools& menu = WindowMenu(tools);
  for (int32_t i = 1; i <= menu.Count(); ++i) {
    const Tool& entry = tools.Get(menu.IdAt(i));
    // The group test passes over the menu's own entries, whose tags are not paths.
    if (entry.group == kWindowListGroup && matches(entry.tag)) return entry.id;
  }
  return std::nullopt;
}

}  // namespace

void AddWindowListEntry(ToolModel& pTools, const std::string& pDocKey, const std::string& pPath,
                        const std::string& pCaption) {
  Tool entry;
  entry.id = pDocKey;
  entry.type = ToolType::StateButton;
  entry.caption = pCaption;
  entry.tag = pPath;
  entry.group = kWindowListGroup;
  entry.alternatePicture = "CHECK";
  // The tool enters the model first, since the state and the menu refer to it by id.
  pTools.Add(entry);
  pTools.SetState(pDocKey, 1);
  prefs::ToolbarTools& menu = WindowMenu(pTools);
  pTools.InsertEntry(kWindowMenu, menu.Count() + 1, pDocKey);
  // With four entries of its own, the menu counts 5 after the first document; the separator takes
  // position 5 and moves that document to 6. The next document makes the count 7, so no second
  // separator follows.
  if (menu.Count() == kSeparatorPosition) pTools.InsertEntry(kWindowMenu, kSeparatorPosition, kSeparatorTool);
}

std::optional<std::string> FindWindowListEntry(ToolModel& pTools, const std::string& pPath) {
  return FindEntry(pTools, [&](const std::string& path) { return path == pPath; });
}

bool WindowListHoldsPath(ToolModel& pTools, const std::string& pPath) {
  const std::string wanted = com::Trim(pPath);
  return FindEntry(pTools, [&](const std::string& path) { return com::Trim(path) == wanted; }).has_value();
}

}  // namespace VireoStudio
