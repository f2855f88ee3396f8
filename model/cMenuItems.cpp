/*
 * Edits one level of a menu tree by turning each request into a lookup or change on the container
 * held by items_. SetMenuItemsXML supplies that container, so it comes before the other calls.
 * Integer ids become text first because items are matched on the text of their key element. The
 * bool results are true on every normal return; a failure leaves as an error instead.
 */
#include "cMenuItems.h"

#include "com/convert.h"
#include "com/location.h"
#include "xml/keyed.h"

using com::WithLocation;

namespace {

// The children a modified item takes from the edited one, in this order.
constexpr const char* kModifiedChildren[] = {"Type", "Description", "BusinessProcessProperties"};

}  // namespace

model::Collection<cMenuItem> cMenuItems::GetMenuItemsAsCollection() {
  return WithLocation(" cMenuItems.GetMenuItemsAsCollection() ", [&] { return items_.all(); });
}

bool cMenuItems::AddMenuItem(const std::shared_ptr<cMenuItem>& pMenuItem) {
  return WithLocation(" cMenuItems.AddMenuItem() ", [&] {
    items_.add(model::Need(pMenuItem).GetXMLNode());
    return true;
  });
}

void cMenuItems::SetMenuItemsXML(const xml::Node& pXmlMenuItems) {
  WithLocation(" cMenuItems.SetMenuItemsXML() ", [&] { items_.setContainer(pXmlMenuItems); });
}

int32_t cMenuItems::GetNewMenuItemId() {
  return WithLocation(" cMenuItems.GetNewMenuItemId() ", [&] { return items_.newId(); });
}

bool cMenuItems::DeleteMenuItem(int32_t pMenuItemId) {
  return WithLocation(" cMenuItems.DeleteMenuItem() ", [&] {
    items_.removeFirst(com::ToText(pMenuItemId));
    return true;
  });
}

std::shared_ptr<cMenuItem> cMenuItems::GetMenuItem(int32_t pMenuItemId) {
  return WithLocation(" cMenuItems.GetMenuItem() ", [&] { return items_.get(com::ToText(pMenuItemId)); });
}

std::shared_ptr<cMenuItem> cMenuItems::GetMenuItemByKey(const std::string& pMenuItemKey) {
  return WithLocation(" cMenuItems.GetMenuItemByKey() ", [&] {
    // Names the key field explicitly, since the one-argument lookup goes by MenuItemId.
    return items_.get({xml::Key{"Key", pMenuItemKey}});
  });
}

bool cMenuItems::ModifyMenuItem(const std::shared_ptr<cMenuItem>& pMenuItem) {
  return WithLocation(" cMenuItems.ModifyMenuItem() ", [&] {
    cMenuItem& edited = model::Need(pMenuItem);
    xml::Node element = edited.GetXMLNode();
    // The replacements come from a deep copy, so the edited item keeps its own children even when
    // it wraps the stored element itself.
    xml::Node copy = model::Need(element).cloneNode(true);
    xml::Node target = model::Need(items_.find(com::ToText(edited.GetMenuItemId())));
    // Each of the three children must exist in both the edited and the stored item, as Need checks
    // both lookups.
    for (const char* name : kModifiedChildren)
      target.replaceChild(model::Need(copy.selectSingleNode(name)).cloneNode(true),
                          model::Need(target.selectSingleNode(name)));
    return true;
  });
}

bool cMenuItems::AddMenuItemBefore(const std::shared_ptr<cMenuItem>& pMenuItem, int32_t MenuItemIdBefore) {
  return WithLocation(" cMenuItems.AddMenuItemBefore() ", [&] {
    xml::Node copy = model::Need(model::Need(pMenuItem).GetXMLNode()).cloneNode(true);
    // With items 1, 2, 3, an id of 3 gives 1, 2, new, 3, while an unknown id of 9 gives 1, 2, 3,
    // new. The copy keeps the id it came with.
    items_.container().insertBefore(copy, items_.find(com::ToText(MenuItemIdBefore)));
    return true;
  });
}
