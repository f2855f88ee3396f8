#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cMenuItem.h"
#include "keyed_items.h"

// One level of a menu tree: the `MenuItem` items of a `MenuItems` element (a profile's top level
// or an item's sub-items), keyed by `MenuItemId` and found also by `Key`. Only direct children
// are seen. The order of the items is the order of the menu.
class cMenuItems {
 public:
  model::Collection<cMenuItem> GetMenuItemsAsCollection();
  bool AddMenuItem(const std::shared_ptr<cMenuItem>& pMenuItem);
  void SetMenuItemsXML(const xml::Node& pXmlMenuItems);
  int32_t GetNewMenuItemId();
  bool DeleteMenuItem(int32_t pMenuItemId);
  std::shared_ptr<cMenuItem> GetMenuItem(int32_t pMenuItemId);
  std::shared_ptr<cMenuItem> GetMenuItemByKey(const std::string& pMenuItemKey);
  // The item with `pMenuItem`'s id takes its type, description and business-process properties
  // in place; it keeps its position, id, key and sub-items. Raises 91 when no item has the id.
  bool ModifyMenuItem(const std::shared_ptr<cMenuItem>& pMenuItem);
  // Inserts a deep copy of `pMenuItem` before the first item with `MenuItemIdBefore`, or last
  // when no item has that id.
  bool AddMenuItemBefore(const std::shared_ptr<cMenuItem>& pMenuItem, int32_t MenuItemIdBefore);

 private:
  model::KeyedItems<cMenuItem, &cMenuItem::SetMenuItemXML> items_{"MenuItem", "MenuItemId"};
};
