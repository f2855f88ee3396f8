#pragma once

#include <memory>
#include <string>

#include "cResource.h"
#include "com/event.h"
#include "keyed_items.h"

// The resources below a container element (a process's or a structure's `Resources`, or the
// settings' catalogue): its `Resource` children, found by `ResourceId` as an exact text;
// `ExistResource` compares trimmed and upper-cased. Every delete raises `DeleteResource` with the
// identifier it was given, after the removal and also when nothing matched.
class cResources {
 public:
  // Appends a deep copy of the resource's element; no duplicate check.
  bool AddResource(const std::shared_ptr<cResource>& pResource);
  // Removes every child node of the container, of any kind.
  void DeleteAllResources();
  // Removes the first resource with the id; true whether or not one was there.
  bool DeleteResource(const std::string& pResourceId);
  bool ExistResource(const std::string& pResourceId);
  std::shared_ptr<cResource> GetResource(const std::string& pResourceId);
  model::Collection<cResource> GetResourcesAsCollection();
  // The bound container itself; 91 before binding.
  xml::Node GetResourcesXML();
  void SetResourcesXML(const xml::Node& pXmlResources);

  // Carries the id as the caller passed it.
  com::Event<std::string> DeleteResourceEvent;

 private:
  model::KeyedItems<cResource, &cResource::SetResourceXML> items_{"Resource", "ResourceId"};
};
