#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/event.h"
#include "toolbar_control.h"

namespace VireoStudio {

// The kinds of tool. A state button is checked (state 1) or not (0); a drop-down button opens
// the menu tool named by its `menu`; a menu holds an ordered list of entries; the separator
// tool draws a line wherever it is an entry.
enum class ToolType : int32_t {
  Button = 0,
  StateButton = 1,
  ComboBox = 2,
  TextBox = 3,
  Menu = 5,
  DropDownButton = 6,
  Separator = 8,
};

// One tool: a command of the main window shown as a menu entry, a toolbar button or both (every
// place that shows it is an instance of the same tool).
struct Tool {
  std::string id;
  ToolType type = ToolType::Button;
  std::string caption;
  int32_t state = 0;
  bool enabled = true;
  bool visible = true;
  // A value kept on the tool: a colour, a style number, a file path.
  std::string tag;
  // State buttons of one non-empty group are checked one at a time.
  std::string group;
  // Keys of the image list: the picture shown, and the one shown while checked.
  std::string picture;
  std::string alternatePicture;
  // Drop-down button: the menu it opens.
  std::string menu;
  // Menu: the ids of its entries, in order.
  std::vector<std::string> entries;
  // Combo box: its list, and whether a text outside it can be typed.
  std::vector<std::string> items;
  bool editable = false;
  // Combo box and text box: the text shown.
  std::string text;
};

// The tools of the main toolbar control, standing in for the toolbar component: tools looked up
// by id without regard to letter case, their states, captions, tags and groups, the entries of
// the menus, and the repaint switch. A window shows the tools and tells the model what the user
// did (Click); the model tells every view what changed through its events. A lookup of a tool
// that does not exist raises 9.
class ToolModel {
 public:
  ToolModel();
  ~ToolModel();
  ToolModel(const ToolModel&) = delete;
  ToolModel& operator=(const ToolModel&) = delete;

  // Adds a tool at the end of the collection; an id already there raises 5.
  const Tool& Add(Tool tool);
  // Takes the tool out of the collection and out of every menu that holds it.
  void Remove(const std::string& id);
  const Tool* Find(const std::string& id) const;
  const Tool& Get(const std::string& id) const;
  bool Exists(const std::string& id) const { return Find(id) != nullptr; }
  // Every tool, in the order of adding.
  std::vector<const Tool*> All() const;

  // Setting a state button of a group to 1 sets the other state buttons of the group to 0.
  void SetState(const std::string& id, int32_t state);
  void SetEnabled(const std::string& id, bool enabled);
  void SetVisible(const std::string& id, bool visible);
  void SetCaption(const std::string& id, const std::string& caption);
  void SetTag(const std::string& id, const std::string& tag);
  void SetPicture(const std::string& id, const std::string& picture);
  void SetAlternatePicture(const std::string& id, const std::string& picture);
  void SetText(const std::string& id, const std::string& text);
  void AddItem(const std::string& id, const std::string& item);
  void ClearItems(const std::string& id);

  // Puts the tool `entryId` into the menu `menuId` at `position` (from 1; Count + 1 appends).
  // A position outside 1 to Count + 1 raises 9, a menu id naming no menu raises 13.
  void InsertEntry(const std::string& menuId, int32_t position, const std::string& entryId);
  // Takes the first instance of `entryId` out of the menu; nothing when it holds none.
  void RemoveEntry(const std::string& menuId, const std::string& entryId);

  void SetRedraw(bool redraw);
  bool Redraw() const { return redraw_; }

  // Opens the menu tool, or the menu of the drop-down button, as a pop-up menu at (`x`, `y`) in
  // the coordinates of the active document window; an id naming neither raises 13.
  void PopupMenu(const std::string& id, float x, float y);

  // A click on a tool by the user: the view has already set a state button's new state.
  void Click(const std::string& id);
  // The list of a combo box closed on a choice; the view has already set the tool's text.
  void CloseUp(const std::string& id);
  // The menu of a drop-down button is about to open from its arrow.
  void DropDown(const std::string& id);
  // A combo box or text box gained or lost the keyboard focus; on the loss the view has already
  // set the tool's text.
  void GotFocus(const std::string& id);
  void LostFocus(const std::string& id);
  // A character typed into a combo box or text box (its character code, 8 for Backspace, 13
  // for Enter, 27 for Escape). Answers the code the subscribers left: 0 drops the key.
  int16_t KeyPress(const std::string& id, int16_t keyCode);

  // The collection and the menus as the settings library walks them.
  prefs::ToolbarTools& Tools();
  // The entries of a menu tool, or of the menu a drop-down button opens; nullptr otherwise.
  prefs::ToolbarTools* MenuTools(const std::string& key);

  com::Event<const Tool&> ToolAddedEvent;
  com::Event<const std::string&> ToolRemovedEvent;
  com::Event<const Tool&> ToolChangedEvent;
  com::Event<const Tool&> MenuChangedEvent;
  com::Event<bool> RedrawEvent;
  com::Event<const Tool&> ToolClickEvent;
  // A pop-up of the menu tool at a position (PopupMenu).
  com::Event<const Tool&, float, float> PopupMenuEvent;
  com::Event<const Tool&> ComboCloseUpEvent;
  com::Event<const Tool&> ToolDropDownEvent;
  com::Event<const Tool&> ToolGotFocusEvent;
  com::Event<const Tool&> ToolLostFocusEvent;
  com::Event<const Tool&, int16_t&> ToolKeyPressEvent;

 private:
  class ToolList;
  class MenuList;

  Tool& edit(const std::string& id);
  Tool& menuTool(const std::string& key);
  template <class Change>
  void change(const std::string& id, Change&& apply);

  std::vector<std::unique_ptr<Tool>> tools_;
  // The tools by their ids in small letters.
  std::map<std::string, Tool*> index_;
  bool redraw_ = true;
  std::unique_ptr<ToolList> toolList_;
  std::vector<std::unique_ptr<MenuList>> menuLists_;
};

// Same letters without regard to case (A-Z and a-z only), the way tools are looked up.
bool SameToolId(const std::string& a, const std::string& b);

}  // namespace VireoStudio
