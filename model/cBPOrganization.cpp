/*
 * Wraps one organization element: identifiers and description are read from and written to the
 * bound node, while the profiles are served by a child collection object. Create and
 * SetOrganizationXML are the two ways to bind, and each ends in MakeCollections so that the
 * profiles match the element. One of them has to run before the other methods are of use.
 */
#include "cBPOrganization.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cBPOrganization::Create() {
  return WithLocation(" cBPOrganization.Create() ", [&] {
    xml::Node made = bindTemplate("Organization");
    // No separate bind is needed, since bindTemplate has already bound the new element whose
    // Profiles child is looked up here.
    MakeCollections();
    return made;
  });
}

std::shared_ptr<cProfiles> cBPOrganization::GetProfiles() {
  return WithLocation(" cBPOrganization.GetProfiles() ", [&] { return profiles_; });
}

// Goes through the collection object, which is null before the first binding, whereas
// GetProfilesAsXML takes the Profiles element straight from the node.
model::Collection<cProfile> cBPOrganization::GetProfilesAsCollection() {
  return WithLocation(" cBPOrganization.GetProfilesAsCollection() ",
                      [&] { return model::Need(profiles_).GetProfilesAsCollection(); });
}

xml::Node cBPOrganization::GetXMLNode() {
  return WithLocation(" cBPOrganization.GetXMLNode() ", [&] { return node(); });
}

xml::Node cBPOrganization::GetProfilesAsXML(bool pCloned) {
  return WithLocation(" cBPOrganization.GetProfilesAsXML() ", [&] { return container("Profiles", pCloned); });
}

std::string cBPOrganization::GetOrgId() {
  return WithLocation(" cBPOrganization.GetOrgId() ", [&] { return getText("OrgId"); });
}

std::string cBPOrganization::GetDescription() {
  return WithLocation(" cBPOrganization.GetDescription() ", [&] { return getText("OrgDescription"); });
}

std::string cBPOrganization::GetUoId() {
  return WithLocation(" cBPOrganization.GetUoId() ", [&] { return getText("UOId"); });
}

void cBPOrganization::SetOrganizationXML(const xml::Node& pOrganizationXML) {
  WithLocation(" cOrganization.SetOrganizationXML() ", [&] {
    bind(pOrganizationXML);
    MakeCollections();
  });
}

void cBPOrganization::SetOrgId(const std::string& pOrgId) {
  WithLocation(" cBPOrganization.SetOrgId() ", [&] { setText("OrgId", pOrgId); });
}

void cBPOrganization::SetUoId(const std::string& pUoId) {
  WithLocation(" cBPOrganization.SetUoId() ", [&] { setText("UOId", pUoId); });
}

void cBPOrganization::SetDescription(const std::string& pDescription) {
  WithLocation(" cBPOrganization.SetDescription() ", [&] { setText("OrgDescription", pDescription); });
}

// Must run after every bind; otherwise profiles_ would still serve the profiles of the earlier
// element while the text getters already read the new one.
void cBPOrganization::MakeCollections() {
  WithLocation(" cBPOrganization.MakeCollections() ",
               [&] { remakeList<cProfiles, &cProfiles::SetProfilesXML>(profiles_, "Profiles"); });
}
