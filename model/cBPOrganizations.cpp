/*
 * Maintains a list of organisation elements under one bound container, where an item is picked by
 * its OrgId and UOId together. The shared items_ member does the work on whichever container was
 * bound last, through SetOrganizationsXML or MakeOrganizationsXML, so one of these comes first.
 * Each method runs its body inside WithLocation under a label of its own.
 */
#include "cBPOrganizations.h"

#include "cCustomize.h"
#include "com/location.h"

using com::WithLocation;

bool cBPOrganizations::ExistOrganization(const std::string& pOrgId, const std::string& pUoId) {
  return WithLocation(" cBPOrganizations.ExistOrganization() ", [&] {
    // With the pair "7" and "A" stored, asking for "7" and "B" gives false: neither key is enough
    // alone.
    return items_.exists({xml::Key{"OrgId", pOrgId}, xml::Key{"UOId", pUoId}});
  });
}

bool cBPOrganizations::AddOrganization(const std::shared_ptr<cBPOrganization>& pOrganization) {
  return WithLocation(" cBPOrganizations.AddOrganization() ", [&] {
    // No look for an equal pair is made here; a caller that needs unique pairs asks
    // ExistOrganization first.
    items_.add(model::Need(pOrganization).GetXMLNode());
    return true;
  });
}

void cBPOrganizations::DeleteAllOrganizations() {
  WithLocation(" cBPOrganizations.DeleteAllOrganizations() ", [&] { items_.removeAll(); });
}

bool cBPOrganizations::DeleteOrganization(const std::string& pOrgId, const std::string& pUoId) {
  return WithLocation(" cBPOrganizations.DeleteOrganization() ", [&] {
    // The outcome of the removal is not passed on, so the true below does not tell whether a pair
    // matched.
    items_.removeFirst({xml::Key{"OrgId", pOrgId}, xml::Key{"UOId", pUoId}});
    return true;
  });
}

std::shared_ptr<cBPOrganization> cBPOrganizations::GetOrganization(const std::string& pOrgId,
                                                                   const std::string& pUoId) {
  return WithLocation(" cBPOrganizations.GetOrganization() ", [&] {
    return items_.get({xml::Key{"OrgId", pOrgId}, xml::Key{"UOId", pUoId}});
  });
}

model::Collection<cBPOrganization> cBPOrganizations::GetOrganizationAsCollection() {
  return WithLocation(" cBPOrganizations.GetOrganizationAsCollection() ", [&] { return items_.all(); });
}

bool cBPOrganizations::ModifyOrganization(const std::shared_ptr<cBPOrganization>& pOrganization) {
  return WithLocation(" cBPOrganizations.ModifyOrganization() ", [&] {
    cBPOrganization& organization = model::Need(pOrganization);
    xml::Node element = organization.GetXMLNode();
    std::string orgId = organization.GetOrgId();
    std::string uoId = organization.GetUoId();
    // The keys come from the organisation passed in, so an item stored under an earlier id is not
    // found by the new one.
    items_.modify(element, {xml::Key{"OrgId", orgId}, xml::Key{"UOId", uoId}});
    return true;
  });
}

void cBPOrganizations::SetOrganizationsXML(const xml::Node& pXmlOrganization) {
  WithLocation(" cBPOrganizations.SetOrganizationsXML() ", [&] { items_.setContainer(pXmlOrganization); });
}

xml::Node cBPOrganizations::GetXMLNode() {
  return WithLocation(" cBPOrganizations.GetXMLNode() ", [&] { return items_.node(); });
}

void cBPOrganizations::MakeOrganizationsXML() {
  WithLocation(" cBPOrganizations.MakeOrganizationsXML() ", [&] {
    xml::Node made = cCustomize().GetNewNode(VireoNodeElement, "Organizations");
    // Binding a deep clone keeps the list apart from the node that GetNewNode returned.
    items_.setContainer(made.cloneNode(true));
  });
}
