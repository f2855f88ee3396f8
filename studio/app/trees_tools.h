#pragma once

#include <optional>
#include <string>
#include <vector>

// The tools of the trees panel's toolbar set and the rules for showing and enabling them: plain
// tables, so that the panel's window only puts them on screen.
namespace VireoStudio::TreesTools {

// An entry of a toolbar or of the "ID_Items" menu: a tool, or a separator line (empty id).
struct TreesTool {
  std::string id;
  std::string caption;
  bool combo = false;
  bool separator() const { return id.empty(); }
};

// One toolbar of the set: its name and its tools in order.
struct TreesToolbar {
  std::string name;
  std::vector<TreesTool> tools;
};

// The toolbars "Nets", "Attributes", "Profiles" and "MenuItems", in this order.
const std::vector<TreesToolbar>& Toolbars();
// The pop-up menu "ID_Items": its caption and entries (tools of the toolbars and separators).
inline constexpr const char* kItemsMenu = "ID_Items";
inline constexpr const char* kItemsCaption = "Items";
const std::vector<TreesTool>& ItemsMenu();

// The names of the toolbars shown on the page with this tab key; the others are hidden. None
// for a key that is not one of the three pages.
std::optional<std::vector<std::string>> ToolbarsShownOn(const std::string& pTabKey);

// The twelve tools whose states follow the profiles tree, "ID_Items" among them.
const std::vector<std::string>& MenuItemTools();
// The tools of that list enabled with a profile chosen: those for the kind of the tree's
// selected node (none selected: no kind), a "MenuItem" told apart by having sub-items, besides
// "ID_NewRootMenuItem" and "ID_ItemsLanguages". Without a profile every one stays disabled.
std::vector<std::string> EnabledMenuItemTools(bool pHasProfile, const std::optional<std::string>& pKind,
                                              bool pHasChildMenus);

}  // namespace VireoStudio::TreesTools
