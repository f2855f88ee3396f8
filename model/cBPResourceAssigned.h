#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One resource an activity's simulation block uses: a wrapper over a `ResourceAssigned`
// element (which resource, through which resource-structure entry, how many units and with
// what participation).
class cBPResourceAssigned : public model::NodeWrapper {
 public:
  // Binds to a new element built from the "BPResourceAssigned" template.
  void Create();
  std::string GetResourceId();
  std::string GetStructureKey();
  int32_t GetStructureId();
  double GetQuantity();
  double GetParticipation();
  // The bound element itself; null before binding.
  xml::Node GetXMLNode();
  void SetResourceId(const std::string& pData);
  void SetStructureKey(const std::string& pData);
  void SetStructureId(int32_t pData);
  void SetQuantity(double pData);
  void SetParticipation(double pData);
  void SetResourceXML(const xml::Node& pResource);
};
