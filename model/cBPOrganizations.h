#pragma once

#include <memory>
#include <string>

#include "cBPOrganization.h"
#include "keyed_items.h"

// The organisations of a publication record (or of a working list outside every document): the
// `Organization` items of an `Organizations` element, found by the pair `OrgId` and `UOId`,
// both matched as whole texts.
class cBPOrganizations {
 public:
  bool ExistOrganization(const std::string& pOrgId, const std::string& pUoId);
  bool AddOrganization(const std::shared_ptr<cBPOrganization>& pOrganization);
  void DeleteAllOrganizations();
  bool DeleteOrganization(const std::string& pOrgId, const std::string& pUoId);
  std::shared_ptr<cBPOrganization> GetOrganization(const std::string& pOrgId, const std::string& pUoId);
  model::Collection<cBPOrganization> GetOrganizationAsCollection();
  bool ModifyOrganization(const std::shared_ptr<cBPOrganization>& pOrganization);
  void SetOrganizationsXML(const xml::Node& pXmlOrganization);
  // The bound container itself.
  xml::Node GetXMLNode();
  // Binds the collection to a new empty `Organizations` element that belongs to no document tree.
  void MakeOrganizationsXML();

 private:
  model::KeyedItems<cBPOrganization, &cBPOrganization::SetOrganizationXML> items_{"Organization", "OrgId"};
};
