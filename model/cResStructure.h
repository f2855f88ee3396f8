#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cResources.h"
#include "node_wrapper.h"

class cResStructures;

// One group of the tree of resource structures: a wrapper over a `ResourceStructure` element
// (numeric id, key, description), with the group's resources in `oResources` and its child
// groups in `oStructures`. Every binding makes both collection objects anew over the live
// child containers (bound to none when a container is missing).
class cResStructure : public model::NodeWrapper {
 public:
  std::shared_ptr<cResources> oResources;
  std::shared_ptr<cResStructures> oStructures;

  // Binds to a new element built from the "ResStructure" template.
  void Create();
  std::string GetDescription();
  std::string GetKey();
  // The bound element itself; 91 before binding.
  xml::Node GetResStructureXML();
  int32_t GetStructureId();
  void SetDescription(const std::string& pData);
  void SetKey(const std::string& pData);
  void SetResStructureXML(const xml::Node& pNodo);
  void SetStructureId(int32_t pData);

 private:
  void MakeCollections();
};
