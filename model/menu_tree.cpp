#include "menu_tree.h"

#include "com/convert.h"
#include "xml/keyed.h"

namespace model {

std::vector<xml::Node> MenuItemsOfActivity(const xml::Node& root, int32_t actId) {
  std::string id = com::ToText(actId);
  return xml::SelectKeyedDescendants(root, "MenuItem", {xml::Key{"BusinessProcessProperties/ActId", id}});
}

std::vector<xml::Node> MenuItemsOfActivities(const xml::Node& root, const std::vector<int32_t>& actIds) {
  xml::KeyValues ids;
  for (int32_t actId : actIds) ids.insert(com::ToText(actId));
  return xml::SelectKeyedDescendantsIn(root, "MenuItem", "BusinessProcessProperties/ActId", ids);
}

xml::Node MenuItemByKey(const xml::Node& profile, std::string_view key) {
  for (const xml::Node& menu : xml::ChildElements(profile, "MenuItems")) {
    std::vector<xml::Node> found = xml::SelectKeyedDescendants(menu, "MenuItem", {xml::Key{"Key", key}});
    if (!found.empty()) return found.front();
  }
  return xml::Node();
}

}  // namespace model
