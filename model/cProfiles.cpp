/*
 * Stores and edits a set of profiles in the container given to SetProfilesXML, using PrfId text as
 * the key. Simple calls go straight to items_; two others reach into the profiles' menus and
 * change the stored elements in place.
 */
#include "cProfiles.h"

#include "com/convert.h"
#include "com/location.h"
#include "menu_tree.h"
#include "xml/keyed.h"

using com::WithLocation;

bool cProfiles::AddProfile(const std::shared_ptr<cProfile>& pProfile) {
  return WithLocation(" cProfiles.AddProfile() ", [&] {
    items_.add(model::Need(pProfile).GetXMLNode());
    return true;
  });
}

bool cProfiles::DeleteProfile(const std::string& pProfileId) {
  return WithLocation(" cProfiles.DeleteProfile() ", [&] {
    items_.removeFirst(pProfileId);
    return true;
  });
}

bool cProfiles::ModifyProfile(const std::shared_ptr<cProfile>& pProfile) {
  return WithLocation(" cProfiles.ModifyProfile() ", [&] {
    cProfile& profile = model::Need(pProfile);
    xml::Node element = profile.GetXMLNode();
    // The stored profile is looked up by the id the passed profile has now, so a detached copy
    // must keep its PrfId while being edited.
    items_.modify(element, profile.GetProfileId());
    return true;
  });
}

void cProfiles::SetProfilesXML(const xml::Node& pXmlProfiles) {
  WithLocation(" cProfiles.SetProfilesXML() ", [&] { items_.setContainer(pXmlProfiles); });
}

std::shared_ptr<cProfile> cProfiles::GetProfile(const std::string& pProfileId) {
  return WithLocation(" cProfiles.GetProfile() ", [&] { return items_.get(pProfileId); });
}

model::Collection<cProfile> cProfiles::GetProfilesAsCollection() {
  return WithLocation(" cProfiles.GetProfilesAsCollection() ", [&] { return items_.all(); });
}

bool cProfiles::ExistProfile(const std::string& pProfileId) {
  return WithLocation(" cProfiles.ExistProfile() ", [&] { return items_.exists(pProfileId); });
}

void cProfiles::UpdateSubProIdToActivities(int32_t pActId, int32_t pSubProId) {
  WithLocation(" cProfiles.UpdateSubProIdToActivities() ", [&] {
    std::string subProId = com::ToText(pSubProId);
    // For activity 12 and sub-process 3, each item standing for 12 gets the text 3 in SubProId.
    // Every matching item must already have that element, as Need stops the walk at one without
    // it.
    for (const xml::Node& profile : xml::ChildElements(items_.container(), "Profile"))
      for (const xml::Node& item : model::MenuItemsOfActivity(profile, pActId))
        model::Need(item.selectSingleNode("BusinessProcessProperties/SubProId")).setText(subProId);
  });
}

xml::Node cProfiles::GetProfilesXML() {
  return WithLocation(" cProfiles.GetProfilesXML() ", [&] { return items_.container().cloneNode(true); });
}

bool cProfiles::ModifyProfilesXML(const std::string& Perfil, const std::string& Key, const std::string& Lang,
                                  const std::string& /*Valor*/, const xml::Document& oDom) {
  return WithLocation(" cProfiles.ModifyProfilesXML() ", [&] {
    xml::Node profile = model::Need(items_.find(Perfil));
    xml::Node item;
    // Searches direct children only, so items in sub-menus are not found. When nothing matches,
    // item stays null and the next Need raises.
    for (const xml::Node& menu : xml::ChildElements(profile, "MenuItems"))
      if ((item = xml::FindKeyed(menu, "MenuItem", "Key", Key))) break;
    xml::Node languages = model::Need(model::Need(item).selectSingleNode("Description/Languages"));
    xml::Node old = xml::FindKeyed(languages, "Language", "LanguageId", Lang);
    // Copying leaves oDom unchanged. The copy brings its own LanguageId from oDom, so that id
    // should agree with Lang.
    xml::Node copy = model::Need(oDom.selectSingleNode("//Language")).cloneNode(true);
    // All lookups are checked before this single change, so a missing profile, item or language
    // entry leaves the menu as it was.
    languages.replaceChild(copy, model::Need(old));
    return true;
  });
}
