#pragma once

#include <cstdint>
#include <string>

// What the settings object asks of the program's toolbars: saving and restoring their layout,
// trimming a menu and colouring them. The program shell implements it over its own tool model;
// the settings library never sees the toolkit.
namespace prefs {

// An ordered list of tools: the toolbar's own, or the entries of one tool's menu. Indexes
// count from 1.
class ToolbarTools {
 public:
  virtual ~ToolbarTools() = default;
  virtual int32_t Count() const = 0;
  // The id of the tool at `index`; raises 9 when there is none.
  virtual std::string IdAt(int32_t index) const = 0;
  // Takes the tool with this id out of the list. Removed from the toolbar's own list, a tool
  // leaves every menu that held it too.
  virtual void Remove(const std::string& id) = 0;
};

class ToolbarControl {
 public:
  virtual ~ToolbarControl() = default;
  // Restores the layout from the file, or writes the current one to it, in the control's
  // own format.
  virtual void LoadLayout(const std::string& fileName) = 0;
  virtual void SaveLayout(const std::string& fileName) = 0;
  // Every tool of the toolbar.
  virtual ToolbarTools& Tools() = 0;
  // The entries of the menu that the tool with `key` opens; nullptr when no tool has that key
  // or it opens no menu.
  virtual ToolbarTools* MenuTools(const std::string& key) = 0;
  // Switches repainting off while several changes are made, and back on.
  virtual void SetRedraw(bool redraw) = 0;
  virtual void SetBackColor(int32_t color) = 0;
  virtual void SetForeColor(int32_t color) = 0;
};

}  // namespace prefs
