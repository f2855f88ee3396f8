/*
 * Supplies the trees panel's fixed tables of toolbars, menu entries and tool ids, and works out
 * from them what to show and enable. Each table is a function-local static, built on the first
 * call and handed out by const reference, so a caller may keep the reference. The two rule
 * functions return lists of their own instead, which a caller may change freely. Nothing here
 * holds the panel's state: the tab key, the profile and the selected node's kind come in as
 * arguments.
 */
#include "trees_tools.h"

#include <map>

namespace VireoStudio::TreesTools {

namespace {

TreesTool Tool(const char* id, const char* caption) { return {id, caption, false}; }
TreesTool Combo(const char* id, const char* caption) { return {id, caption, true}; }
// Relies on the defaults of the struct: the id stays empty, and that is what separator() tests.
TreesTool Separator() { return {}; }

}  // namespace

const std::vector<TreesToolbar>& Toolbars() {
  // Ids tie these rows to the lists below, so an id renamed here has to be renamed in those lists
  // too.
  static const std::vector<TreesToolbar> toolbars = {
      {"Nets", {Tool("ID_Expand", "Expand"), Tool("ID_Collapse", "Collapse")}},
      {"Attributes",
       {Tool("ID_NewAttribute", "New Attribute"), Tool("ID_EditAttribute", "Edit Attribute"),
        Tool("ID_DeleteAttribute", "Delete Attribute"),
        Combo("ID_AttributeLanguages", "Attribute Languages")}},
      {"Profiles",
       {Tool("ID_NewProfile", "New Profile"), Tool("ID_DuplicateProfile", "Duplicate Profile"),
        Tool("ID_EditProfile", "Edit Profile"), Tool("ID_DeleteProfile", "Delete Profile"),
        Tool("ID_Profile_Server", "Profile_Server"), Combo("ID_Profiles", "Profiles")}},
      {"MenuItems",
       {Tool("ID_Functions", "Functions..."), Tool("ID_SetDefaultFunction", "Set Default Function"),
        Tool("ID_MoveUp", "MoveUp"), Tool("ID_MoveDown", "MoveDown"), Separator(),
        Tool("ID_NewRootMenuItem", "New Root Menu Item"), Tool("ID_AddItem", "Add Item"),
        Tool("ID_EditItem", "Edit Item"), Tool("ID_DeleteItem", "Delete Item"), Separator(),
        Tool("ID_AssignActivity", "Assign Activity"), Tool("ID_RemoveActivity", "Remove Activity"),
        Tool("ID_Filters", "Filters..."), Tool("ID_GoToActivity", "Go To Activity"), Separator(),
        Combo("ID_ItemsLanguages", "Items Languages")}},
  };
  return toolbars;
}

// The captions are left empty here; the ids are those of toolbar tools, which carry the captions.
const std::vector<TreesTool>& ItemsMenu() {
  static const std::vector<TreesTool> entries = {Tool("ID_NewRootMenuItem", ""),
                                                 Tool("ID_AddItem", ""),
                                                 Tool("ID_EditItem", ""),
                                                 Tool("ID_DeleteItem", ""),
                                                 Separator(),
                                                 Tool("ID_AssignActivity", ""),
                                                 Tool("ID_RemoveActivity", ""),
                                                 Separator(),
                                                 Tool("ID_Functions", "")};
  return entries;
}

std::optional<std::vector<std::string>> ToolbarsShownOn(const std::string& pTabKey) {
  // "Profiles" is the one page with two toolbars, so its key brings up "MenuItems" as well.
  static const std::map<std::string, std::vector<std::string>> shown = {
      {"Nets", {"Nets"}}, {"Attributes", {"Attributes"}}, {"Profiles", {"MenuItems", "Profiles"}}};
  const auto at = shown.find(pTabKey);
  // No value means an unknown key, which a caller can tell apart from a page with an empty list.
  if (at == shown.end()) return std::nullopt;
  return at->second;
}

const std::vector<std::string>& MenuItemTools() {
  static const std::vector<std::string> tools = {
      "ID_NewRootMenuItem", "ID_ItemsLanguages",     "ID_Items",          "ID_AddItem",
      "ID_EditItem",        "ID_DeleteItem",         "ID_AssignActivity", "ID_RemoveActivity",
      "ID_Functions",       "ID_SetDefaultFunction", "ID_GoToActivity",   "ID_Filters"};
  return tools;
}

// Builds the list in two steps: the two tools that need only a profile, then those of the selected
// node's kind.
std::vector<std::string> EnabledMenuItemTools(bool pHasProfile, const std::optional<std::string>& pKind,
                                              bool pHasChildMenus) {
  if (!pHasProfile) return {};
  std::vector<std::string> enabled = {"ID_NewRootMenuItem", "ID_ItemsLanguages"};
  if (!pKind) return enabled;
  // Declared ahead of the map, which copies it into three of its rows.
  static const std::vector<std::string> activity = {"ID_RemoveActivity", "ID_Functions",    "ID_EditItem",
                                                    "ID_DeleteItem",     "ID_GoToActivity", "ID_Filters"};
  // An item with sub-items opens a menu: it takes no activity and no functions.
  static const std::vector<std::string> parentItem = {"ID_AddItem", "ID_EditItem", "ID_DeleteItem"};
  static const std::map<std::string, std::vector<std::string>> byKind = {
      {"Activity", activity},
      {"Initial_Activity", activity},
      {"External_Process", activity},
      {"Function", {"ID_SetDefaultFunction"}},
      {"AppNet", {"ID_Functions", "ID_EditItem", "ID_DeleteItem"}},
      {"MenuItem", {"ID_AddItem", "ID_EditItem", "ID_DeleteItem", "ID_AssignActivity", "ID_Functions"}},
  };
  const auto at = byKind.find(*pKind);
  // A kind without a row is no error: it gets the same two tools as no selection.
  if (at == byKind.end()) return enabled;
  // A "MenuItem" without sub-items ends with 2 + 5 = 7 tools, one with them with 2 + 3 = 5. The
  // flag changes nothing for other kinds.
  const std::vector<std::string>& more = *pKind == "MenuItem" && pHasChildMenus ? parentItem : at->second;
  enabled.insert(enabled.end(), more.begin(), more.end());
  return enabled;
}

}  // namespace VireoStudio::TreesTools
