/*
 * Keeps the tools in order of adding, together with an index by lower-case id, and reports each
 * change through an event. Lookups go through Find or Get, and the setters go through change,
 * which edits the stored tool and then raises ToolChangedEvent. Menus hold only the ids of their
 * entries, so one tool can stand in several menus. ToolList and MenuList present the collection
 * and single menus to the settings library, counting from 1, and pass removals back to the model.
 */
#include "tool_model.h"

#include <algorithm>

#include "com/com_error.h"
#include "com/convert.h"

namespace VireoStudio {

bool SameToolId(const std::string& a, const std::string& b) { return com::LCase(a) == com::LCase(b); }

// The collection itself: removing from it removes the tool everywhere.
class ToolModel::ToolList : public prefs::ToolbarTools {
 public:
  explicit ToolList(ToolModel& model) : model_(model) {}
  int32_t Count() const override { return int32_t(model_.tools_.size()); }
  // Positions run from 1 to Count, so IdAt(1) reads element 0. Count is read live: after a removal
  // the later tools move down by one, which a caller removing while it walks must allow for.
  std::string IdAt(int32_t index) const override {
    if (index < 1 || index > Count()) com::Raise(com::kSubscriptOutOfRange);
    return model_.tools_[size_t(index - 1)]->id;
  }
  void Remove(const std::string& id) override { model_.Remove(id); }

 private:
  ToolModel& model_;
};

// The entries of one menu: removing from it leaves the tool in the collection.
class ToolModel::MenuList : public prefs::ToolbarTools {
 public:
  MenuList(ToolModel& model, std::string key) : model_(model), key_(std::move(key)) {}
  const std::string& key() const { return key_; }
  int32_t Count() const override { return int32_t(entries().size()); }
  std::string IdAt(int32_t index) const override {
    if (index < 1 || index > Count()) com::Raise(com::kSubscriptOutOfRange);
    return entries()[size_t(index - 1)];
  }
  // Takes out the first entry with this id, which for a repeated separator need not be the one the
  // caller has reached.
  void Remove(const std::string& id) override { model_.RemoveEntry(key_, id); }

 private:
  // The menu is looked up again on each call instead of being held by pointer, so a list kept
  // after its menu was removed raises an error rather than reading freed memory.
  const std::vector<std::string>& entries() const { return model_.menuTool(key_).entries; }

  ToolModel& model_;
  std::string key_;
};

ToolModel::ToolModel() : toolList_(std::make_unique<ToolList>(*this)) {}

// Defined here because destroying the unique_ptr members needs the full definitions of ToolList
// and MenuList, which the header only declares.
ToolModel::~ToolModel() = default;

const Tool& ToolModel::Add(Tool tool) {
  if (Exists(tool.id)) com::Raise(com::kInvalidProcedureCall);
  // Each tool is allocated on its own, so the pointers in the index and the references handed out
  // stay valid while the vector grows, until that tool is removed. The event comes last, when the
  // new tool can already be found.
  tools_.push_back(std::make_unique<Tool>(std::move(tool)));
  index_[com::LCase(tools_.back()->id)] = tools_.back().get();
  ToolAddedEvent.Raise(*tools_.back());
  return *tools_.back();
}

void ToolModel::Remove(const std::string& id) {
  // A copy is needed: the caller's `id` may be a reference into the very tool that is deleted
  // below, and the last event still has to name it.
  const std::string removed = Get(id).id;
  for (const auto& tool : tools_) {
    if (tool->type != ToolType::Menu) continue;
    if (std::erase_if(tool->entries, [&](const std::string& entry) { return SameToolId(entry, removed); }) >
        0)
      MenuChangedEvent.Raise(*tool);
  }
  index_.erase(com::LCase(removed));
  std::erase_if(tools_, [&](const auto& tool) { return tool->id == removed; });
  ToolRemovedEvent.Raise(removed);
}

const Tool* ToolModel::Find(const std::string& id) const {
  const auto at = index_.find(com::LCase(id));
  return at == index_.end() ? nullptr : at->second;
}

const Tool& ToolModel::Get(const std::string& id) const {
  const Tool* tool = Find(id);
  if (!tool) com::Raise(com::kSubscriptOutOfRange);
  return *tool;
}

std::vector<const Tool*> ToolModel::All() const {
  std::vector<const Tool*> all;
  for (const auto& tool : tools_) all.push_back(tool.get());
  return all;
}

// Casting const away is allowed because the tools are created as non-const objects, and it lets
// editing share Get's lookup and error.
Tool& ToolModel::edit(const std::string& id) { return const_cast<Tool&>(Get(id)); }

// The event is raised even when the new value equals the old one, so a subscriber that sets the
// same tool again from its handler would be called again.
template <class Change>
void ToolModel::change(const std::string& id, Change&& apply) {
  Tool& tool = edit(id);
  apply(tool);
  ToolChangedEvent.Raise(tool);
}

void ToolModel::SetState(const std::string& id, int32_t state) {
  const Tool& target = Get(id);
  if (state == 1 && !target.group.empty()) {
    // The others are cleared first, each with its own event, so views never see two checked. With
    // ID_Mouse checked, setting ID_Link to 1 reports ID_Mouse at 0 and then ID_Link at 1. Setting
    // a tool to 0 leaves its group alone, so a group may end up with none checked.
    for (const auto& other : tools_) {
      if (other.get() != &target && other->group == target.group && other->state != 0)
        change(other->id, [](Tool& t) { t.state = 0; });
    }
  }
  change(id, [&](Tool& t) { t.state = state; });
}

void ToolModel::SetEnabled(const std::string& id, bool enabled) {
  change(id, [&](Tool& t) { t.enabled = enabled; });
}

void ToolModel::SetVisible(const std::string& id, bool visible) {
  change(id, [&](Tool& t) { t.visible = visible; });
}

void ToolModel::SetCaption(const std::string& id, const std::string& caption) {
  change(id, [&](Tool& t) { t.caption = caption; });
}

void ToolModel::SetTag(const std::string& id, const std::string& tag) {
  change(id, [&](Tool& t) { t.tag = tag; });
}

void ToolModel::SetPicture(const std::string& id, const std::string& picture) {
  change(id, [&](Tool& t) { t.picture = picture; });
}

void ToolModel::SetAlternatePicture(const std::string& id, const std::string& picture) {
  change(id, [&](Tool& t) { t.alternatePicture = picture; });
}

void ToolModel::SetText(const std::string& id, const std::string& text) {
  change(id, [&](Tool& t) { t.text = text; });
}

void ToolModel::AddItem(const std::string& id, const std::string& item) {
  change(id, [&](Tool& t) { t.items.push_back(item); });
}

void ToolModel::ClearItems(const std::string& id) {
  change(id, [](Tool& t) { t.items.clear(); });
}

// Follows a drop-down button to its menu, so ID_DrawColor gives ID_DrawColors. A missing tool
// raises 9, and a tool of another kind raises 13.
Tool& ToolModel::menuTool(const std::string& key) {
  Tool& tool = edit(key);
  if (tool.type == ToolType::DropDownButton) return menuTool(tool.menu);
  if (tool.type != ToolType::Menu) com::Raise(com::kTypeMismatch);
  return tool;
}

void ToolModel::InsertEntry(const std::string& menuId, int32_t position, const std::string& entryId) {
  // The entry must already exist and is stored in the model's own spelling. Repeats are allowed,
  // as separators need them. All checks come before the insertion, so a failed call changes
  // nothing. In a menu of two entries, positions 1 to 3 are valid, and 3 appends.
  const std::string entry = Get(entryId).id;
  Tool& menu = menuTool(menuId);
  if (position < 1 || position > int32_t(menu.entries.size()) + 1) com::Raise(com::kSubscriptOutOfRange);
  menu.entries.insert(menu.entries.begin() + (position - 1), entry);
  MenuChangedEvent.Raise(menu);
}

void ToolModel::RemoveEntry(const std::string& menuId, const std::string& entryId) {
  Tool& menu = menuTool(menuId);
  auto at = std::find_if(menu.entries.begin(), menu.entries.end(),
                         [&](const std::string& entry) { return SameToolId(entry, entryId); });
  if (at == menu.entries.end()) return;
  menu.entries.erase(at);
  MenuChangedEvent.Raise(menu);
}

void ToolModel::SetRedraw(bool redraw) {
  redraw_ = redraw;
  RedrawEvent.Raise(redraw);
}

void ToolModel::PopupMenu(const std::string& id, float x, float y) {
  PopupMenuEvent.Raise(menuTool(id), x, y);
}

void ToolModel::Click(const std::string& id) { ToolClickEvent.Raise(Get(id)); }

void ToolModel::CloseUp(const std::string& id) { ComboCloseUpEvent.Raise(Get(id)); }

void ToolModel::DropDown(const std::string& id) { ToolDropDownEvent.Raise(Get(id)); }

void ToolModel::GotFocus(const std::string& id) { ToolGotFocusEvent.Raise(Get(id)); }

void ToolModel::LostFocus(const std::string& id) { ToolLostFocusEvent.Raise(Get(id)); }

int16_t ToolModel::KeyPress(const std::string& id, int16_t keyCode) {
  // Subscribers get this function's own copy of the code by reference, so what they write to it is
  // what is returned.
  ToolKeyPressEvent.Raise(Get(id), keyCode);
  return keyCode;
}

prefs::ToolbarTools& ToolModel::Tools() { return *toolList_; }

prefs::ToolbarTools* ToolModel::MenuTools(const std::string& key) {
  const Tool* tool = Find(key);
  if (!tool) return nullptr;
  // Uses Find, not Get: a button may name a menu that has been removed, and the answer is then
  // nullptr instead of an error.
  if (tool->type == ToolType::DropDownButton) tool = Find(tool->menu);
  if (!tool || tool->type != ToolType::Menu) return nullptr;
  for (const auto& list : menuLists_)
    if (SameToolId(list->key(), tool->id)) return list.get();
  // Keyed by the menu's id, not by the id asked for, so a button and its menu share one list.
  // Lists are kept as long as the model, so the returned pointer stays valid.
  menuLists_.push_back(std::make_unique<MenuList>(*this, tool->id));
  return menuLists_.back().get();
}

}  // namespace VireoStudio
