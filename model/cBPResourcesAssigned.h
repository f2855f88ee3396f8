#pragma once

#include <memory>
#include <string>

#include "cBPResourceAssigned.h"
#include "keyed_items.h"

// The resources assigned to an activity: the `ResourceAssigned` items of the `ResourcesAssigned`
// element of its simulation block, found by resource id or by structure key. Lookups and
// deletions act on the first exact match; the Exist members compare trimmed and upper-cased.
class cBPResourcesAssigned {
 public:
  // Appends a deep copy of the assignment's element; no duplicate check.
  bool AddResource(const std::shared_ptr<cBPResourceAssigned>& pResource);
  bool DeleteResource(const std::string& pResourceId);
  bool DeleteResourceByStructureKey(const std::string& pKey);
  // Removes every child node of the container, of any kind.
  bool DeleteAllResources();
  bool ExistResource(const std::string& pResourceId);
  bool ExistResourceByStructureKey(const std::string& pKey);
  model::Collection<cBPResourceAssigned> GetResourcesAsCollection();
  std::shared_ptr<cBPResourceAssigned> GetResource(const std::string& pResourceId);
  std::shared_ptr<cBPResourceAssigned> GetResourceByStructureKey(const std::string& pKey);
  void SetResourcesXML(const xml::Node& pXmlResources);
  // The bound container itself; 91 before binding.
  xml::Node GetResourcesXML();

 private:
  using Items = model::KeyedItems<cBPResourceAssigned, &cBPResourceAssigned::SetResourceXML>;
  Items byResource_{"ResourceAssigned", "ResourceId"};
  Items byStructureKey_{"ResourceAssigned", "StructureKey"};
};
