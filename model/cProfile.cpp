/*
 * Binds a profile element and gives access to its menu, entities and documentation. Create and
 * SetProfileXML both bind first and then rebuild the two collections, so these follow the current
 * element. Direct menu access goes through menuItems_ and sees the top level, while the lookups by
 * activity or key use the menu_tree functions on the bound element and reach every depth.
 */
#include "cProfile.h"

#include "com/convert.h"
#include "com/location.h"
#include "menu_tree.h"

using com::WithLocation;

namespace {

// A menu item that no longer stands for an activity: a plain item without functions or filters.
void ResetMenuItems(const std::vector<xml::Node>& elements) {
  // The elements were gathered before this loop, so clearing an activity id here cannot disturb
  // the search that found them.
  for (const xml::Node& element : elements) {
    cMenuItem item;
    // Binding comes first: it creates the function and filter collections used below and makes the
    // setters write into the element in the tree. The wrapper is temporary; the changes stay in
    // the element.
    item.SetMenuItemXML(element);
    item.SetActId(0);
    item.SetSubProId(0);
    item.SetType("MenuItem");
    item.GetFunctions()->DeleteAllFunctions();
    item.GetFilters()->DeleteAllFilters();
  }
}

}  // namespace

xml::Node cProfile::Create() {
  return WithLocation(" cProfile.Create() ", [&] {
    xml::Node made = bindTemplate("Profile");
    // Must follow the binding, because the collections are built over children of the new element.
    MakeCollections();
    return made;
  });
}

void cProfile::DeleteMenuItemsByAct(int32_t pActId) {
  WithLocation(" cProfile.DeleteMenuItemsByAct() ",
               [&] { ResetMenuItems(model::MenuItemsOfActivity(bound(), pActId)); });
}

void cProfile::DeleteMenuItemsByActs(const std::vector<int32_t>& pActIds) {
  WithLocation(" cProfile.DeleteMenuItemsByActs() ",
               [&] { ResetMenuItems(model::MenuItemsOfActivities(bound(), pActIds)); });
}

std::shared_ptr<cMenuItem> cProfile::GetMenuItemFromTree(const std::string& pKey) {
  return WithLocation(" cProfile.GetMenuItemFromTree() ", [&] {
    auto item = std::make_shared<cMenuItem>();
    // Binding raises 91 on a null node, so the caller never receives a wrapper over nothing. Each
    // call makes a new wrapper.
    item->SetMenuItemXML(model::MenuItemByKey(bound(), pKey));
    return item;
  });
}

xml::Node cProfile::GetXMLNode() {
  return WithLocation(" cProfile.GetXMLNode() ", [&] { return node(); });
}

void cProfile::SetProfileXML(const xml::Node& pXmlProfile) {
  WithLocation(" cProfile.SetProfileXML() ", [&] {
    bind(pXmlProfile);
    MakeCollections();
  });
}

std::shared_ptr<cMenuItems> cProfile::GetMenuItems() {
  // Null until the profile is first bound. A pointer kept across a rebinding still refers to the
  // earlier collection, so fetch it again afterwards.
  return WithLocation(" cProfile.GetMenuItems() ", [&] { return menuItems_; });
}

std::shared_ptr<cEntities> cProfile::GetEntities() {
  return WithLocation(" cProfile.GetEntities() ", [&] { return entities_; });
}

model::Collection<cMenuItem> cProfile::GetMenuItemsAsCollection() {
  // Need turns the null pointer of an unbound profile into an error here, whereas GetMenuItems
  // hands that null out.
  return WithLocation(" cProfile.GetMenuItemsAsCollection() ",
                      [&] { return model::Need(menuItems_).GetMenuItemsAsCollection(); });
}

model::Collection<cEntity> cProfile::GetEntitiesAsCollection() {
  return WithLocation(" cProfile.GetEntitiesAsCollection() ",
                      [&] { return model::Need(entities_).GetEntitiesAsCollection(); });
}

xml::Node cProfile::GetMenuItemsAsXML(bool pCloned) {
  return WithLocation(" cProfile.GetMenuItemsAsXML() ", [&] { return container("MenuItems", pCloned); });
}

xml::Node cProfile::GetEntitiesAsXML(bool pCloned) {
  return WithLocation(" cProfile.GetEntitiesAsXML() ", [&] { return container("Entities", pCloned); });
}

xml::Node cProfile::GetDocumentation() {
  return WithLocation(" cProfile.GetDocumentation() ", [&] { return optionalField("Documentation"); });
}

std::string cProfile::GetProfileId() {
  return WithLocation(" cProfile.GetProfileId() ", [&] { return getText("PrfId"); });
}

void cProfile::SetProfileId(const std::string& pProfileId) {
  WithLocation(" cProfile.SetProfileId() ", [&] { setText("PrfId", pProfileId); });
}

xml::Node cProfile::GetExtendedDocumentation() {
  return WithLocation(" cProfile.GetExtendedDocumentation() ",
                      [&] { return optionalField("ExtendedDocumentation"); });
}

void cProfile::MakeCollections() {
  WithLocation(" cProfile.MakeCollections() ", [&] {
    // Any new way of binding a profile has to reach this step too, or the members would keep
    // serving the previous element's menu and entities.
    remakeList<cMenuItems, &cMenuItems::SetMenuItemsXML>(menuItems_, "MenuItems");
    remakeList<cEntities, &cEntities::SetEntitiesXML>(entities_, "Entities");
  });
}
