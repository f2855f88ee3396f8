#include "cMenuItem.h"

#include "cMenuItems.h"
#include "com/location.h"

using com::WithLocation;

namespace {
constexpr const char* kProperties = "BusinessProcessProperties";
constexpr const char* kFunctions = "BusinessProcessProperties/Functions";
constexpr const char* kFilters = "BusinessProcessProperties/Filters";
}  // namespace

model::Collection<cFilter> cMenuItem::GetFiltersAsCollection() {
  return WithLocation(" cMenuItem.GetFiltersAsCollection() ",
                      [&] { return model::Need(filters_).GetFiltersAsCollection(); });
}

model::Collection<cFunction> cMenuItem::GetFunctionsAsCollection() {
  return WithLocation(" cMenuItem.GetFunctionsAsCollection() ",
                      [&] { return model::Need(functions_).GetFunctionsAsCollection(); });
}

model::Collection<cMenuItem> cMenuItem::GetMenuItemsAsCollection() {
  return WithLocation(" cMenuItem.GetMenuItemsAsCollection() ",
                      [&] { return model::Need(menuItems_).GetMenuItemsAsCollection(); });
}

int32_t cMenuItem::GetSubProId() {
  return WithLocation(" cMenuItem.GetSubProId() ",
                      [&] { return getLong("BusinessProcessProperties/SubProId"); });
}

bool cMenuItem::HasFunctions() {
  return WithLocation(" cMenuItem.HasFunctions() ",
                      [&] { return !model::Need(functions_).GetFunctionsAsCollection().empty(); });
}

bool cMenuItem::HasChildMenus() {
  return WithLocation(" cMenuItem.HasChildMenus() ",
                      [&] { return !model::Need(menuItems_).GetMenuItemsAsCollection().empty(); });
}

void cMenuItem::SetDescription(const xml::Node& pDesc) {
  WithLocation(" cMenuItem.SetDescription() ", [&] { replaceSubtree("", "Description", pDesc); });
}

void cMenuItem::SetActId(int32_t pActId) {
  WithLocation(" cMenuItem.SetActId() ", [&] { setLong("BusinessProcessProperties/ActId", pActId); });
}

void cMenuItem::SetFunctionsXML(const xml::Node& pFunctions) {
  WithLocation(" cMenuItem.SetFunctionsXML() ", [&] {
    replaceSubtree(kProperties, "Functions", pFunctions);
    model::Need(functions_).SetFunctionsXML(optionalField(kFunctions));
  });
}

void cMenuItem::SetFiltersXML(const xml::Node& pFilters) {
  WithLocation(" cMenuItem.SetFiltersXML() ", [&] {
    replaceSubtree(kProperties, "Filters", pFilters);
    model::Need(filters_).SetFiltersXML(optionalField(kFilters));
  });
}

void cMenuItem::SetMenuItemId(int32_t pId) {
  WithLocation(" cMenuItem.SetMenuItemId() ", [&] { setLong("MenuItemId", pId); });
}

void cMenuItem::SetMenuItemKey(const std::string& pKey) {
  WithLocation(" cMenuItem.SetMenuItemKey() ", [&] { setText("Key", pKey); });
}

std::shared_ptr<cFilters> cMenuItem::GetFilters() {
  return WithLocation(" cMenuItem.GetFilters() ", [&] { return filters_; });
}

std::shared_ptr<cFunctions> cMenuItem::GetFunctions() {
  return WithLocation(" cMenuItem.GetFunctions() ", [&] { return functions_; });
}

std::shared_ptr<cMenuItems> cMenuItem::GetMenuItems() {
  return WithLocation(" cMenuItem.GetMenuItems() ", [&] { return menuItems_; });
}

xml::Node cMenuItem::GetFiltersAsXML(bool pCloned) {
  return WithLocation(" cMenuItem.GetFiltersAsXML() ", [&] { return container(kFilters, pCloned); });
}

xml::Node cMenuItem::GetFunctionsAsXML(bool pCloned) {
  return WithLocation(" cMenuItem.GetFunctionsAsXML() ", [&] { return container(kFunctions, pCloned); });
}

xml::Node cMenuItem::GetMenuItemsAsXML(bool pCloned) {
  return WithLocation(" cMenuItem.GetMenuItemsAsXML() ", [&] { return container("MenuItems", pCloned); });
}

xml::Node cMenuItem::GetXMLNode() {
  return WithLocation(" cMenuItem.GetXMLNode() ", [&] { return node(); });
}

xml::Node cMenuItem::GetDescription() {
  return WithLocation(" cMenuItem.GetDescription() ", [&] { return field("Description"); });
}

std::string cMenuItem::GetDescriptionInLanguage(const std::string& pLang) {
  return WithLocation(" cMenuItem.GetDescriptionInLanguage() ",
                      [&] { return description().GetDescriptionInLanguage(pLang); });
}

void cMenuItem::SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
  WithLocation(" cMenuItem.SetDescriptionInLanguage() ",
               [&] { description().SetDescriptionInLanguage(pLang, pDescription); });
}

void cMenuItem::SetLanguageAsDefault(const std::string& pLang) {
  WithLocation(" cMenuItem.SetLanguageAsDefault() ", [&] { description().SetLanguageAsDefault(pLang); });
}

void cMenuItem::ClearDefaultLanguage() {
  WithLocation(" cMenuItem.ClearDefaultLanguage() ", [&] { description().ClearDefaultLanguage(); });
}

int32_t cMenuItem::GetActId() {
  return WithLocation(" cMenuItem.GetActId() ", [&] { return getLong("BusinessProcessProperties/ActId"); });
}

int32_t cMenuItem::GetMenuItemId() {
  return WithLocation(" cMenuItem.GetMenuItemId() ", [&] { return getLong("MenuItemId"); });
}

std::string cMenuItem::GetMenuItemKey() {
  return WithLocation(" cMenuItem.GetMenuItemKey() ", [&] { return getText("Key"); });
}

std::string cMenuItem::GetType() {
  return WithLocation(" cMenuItem.GetType() ", [&] { return getText("Type"); });
}

void cMenuItem::SetMenuItemXML(const xml::Node& pXmlMenuItem) {
  WithLocation(" cMenuItem.SetMenuItemXML() ", [&] {
    bind(pXmlMenuItem);
    MakeCollections();
  });
}

xml::Node cMenuItem::Create() {
  return WithLocation(" cMenuItem.Create() ", [&] {
    xml::Node made = bindTemplate("MenuItem");
    MakeCollections();
    return made;
  });
}

void cMenuItem::SetSubProId(int32_t pSubProId) {
  WithLocation(" cMenuItem.SetSubProId() ",
               [&] { setLong("BusinessProcessProperties/SubProId", pSubProId); });
}

void cMenuItem::SetType(const std::string& pType) {
  WithLocation(" cMenuItem.SetType() ", [&] { setText("Type", pType); });
}

void cMenuItem::MakeCollections() {
  WithLocation(" cMenuItem.MakeCollections() ", [&] {
    remakeList<cFilters, &cFilters::SetFiltersXML>(filters_, kFilters);
    remakeList<cFunctions, &cFunctions::SetFunctionsXML>(functions_, kFunctions);
    remakeList<cMenuItems, &cMenuItems::SetMenuItemsXML>(menuItems_, "MenuItems");
  });
}

model::DescriptionBlock cMenuItem::description() const {
  return model::DescriptionBlock(node(), "Description");
}
