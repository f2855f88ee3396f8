#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tool_model.h"

namespace VireoStudio {

// The id of the separator tool. It stands for the line between two entries: each place a menu
// or toolbar holds it shows a line of its own.
inline constexpr const char* kSeparatorTool = "separator";
// The group of the entries of the window list.
inline constexpr const char* kWindowListGroup = "WindowList";

// One toolbar of the main window: its name, whether it starts a new line of toolbars, and the
// ids of its tools, in order.
struct ToolbarLayout {
  std::string name;
  bool startsLine;
  std::vector<std::string> tools;
};

// A menu of the main window, the menu bar's and those its sub-menus and drop-down buttons open,
// and its entries in order; each kSeparatorTool among them is a line of its own.
struct MenuLayout {
  std::string id;
  std::vector<std::string> entries;
};

// The keys of a tool, in the portable text form ("Ctrl+Shift+S"); the first is the one menus show.
struct ToolKeys {
  std::string id;
  std::vector<std::string> keys;
};

// A fixed colour of the colour drop-downs and its value in the 0x00BBGGRR form.
struct FixedColour {
  const char* id;
  int32_t colour;
};
// The fixed colours, in the order the colour drop-downs list them.
const std::vector<FixedColour>& FixedColours();

// The keyboard shortcuts of the main window's commands. A key acts only while its tool is enabled.
const std::vector<ToolKeys>& MainToolKeys();
// Every menu of the main window with its entries.
const std::vector<MenuLayout>& MainMenus();
// The menus of the main window's menu bar, in order.
const std::vector<std::string>& MenuBarMenus();
// The toolbars of the main window, in order.
const std::vector<ToolbarLayout>& MainToolbars();

// Adds every tool of the main window to an empty model: the menus with their entries, the
// drop-down buttons with their menus, the state buttons, the lists and the text field, with the
// values they start with. Until a language is loaded a tool's caption is its id without "ID_".
void AddMainTools(ToolModel& model);

}  // namespace VireoStudio
