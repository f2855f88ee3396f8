#pragma once

#include <memory>
#include <string>

#include "cProfiles.h"
#include "node_wrapper.h"

// One organisational unit of a publication record: a wrapper over an `Organization` element,
// named by the pair `OrgId` and `UOId` and carrying the process's profiles that apply to it.
// Each binding makes a new profiles collection, handed out until the next binding.
class cBPOrganization : public model::NodeWrapper {
 public:
  xml::Node Create();
  std::shared_ptr<cProfiles> GetProfiles();
  model::Collection<cProfile> GetProfilesAsCollection();
  xml::Node GetXMLNode();
  // The live `Profiles` element (a null node when there is none), or a deep copy of it.
  xml::Node GetProfilesAsXML(bool pCloned = false);
  std::string GetOrgId();
  // The plain text of `OrgDescription`.
  std::string GetDescription();
  std::string GetUoId();
  void SetOrganizationXML(const xml::Node& pOrganizationXML);
  void SetOrgId(const std::string& pOrgId);
  void SetUoId(const std::string& pUoId);
  void SetDescription(const std::string& pDescription);

 private:
  void MakeCollections();

  std::shared_ptr<cProfiles> profiles_;
};
