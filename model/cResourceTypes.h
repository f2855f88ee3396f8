#pragma once

#include <string>
#include <vector>

#include "node_wrapper.h"

// A list of resource-type names: the `Type` children of a list element (the settings'
// `ResourceTypes`).
class cResourceTypes : public model::NodeWrapper {
 public:
  void SetResourceTypesXML(const xml::Node& pXmlRes);
  // Every `Type` text without leading and trailing spaces, in document order; duplicates and
  // empty names stay.
  std::vector<std::string> GetResourceTypesAsCollection();
};
