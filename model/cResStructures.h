#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cResStructure.h"
#include "keyed_items.h"

// The resource structures below a container element: its `ResourceStructure` children, found
// by the exact text of `StructureId` (a stored "07" is not 7) or of `Key`; `GetStructureFromTree`
// searches by key at every depth below the container.
class cResStructures {
 public:
  // Appends a deep copy of the structure's element with its whole subtree; no check.
  bool AddStructure(const std::shared_ptr<cResStructure>& pStructure);
  // Remove the first matching child with its subtree; true whether or not one was there.
  bool DeleteStructure(int32_t pStructureId);
  bool DeleteStructureByKey(const std::string& pKey);
  // One more than the highest `StructureId` among the children (1 when none is above 0).
  int32_t GetNewStructureId();
  // The bound container itself; 91 before binding.
  xml::Node GetResStructuresXML();
  std::shared_ptr<cResStructure> GetStructure(int32_t pStructureId);
  std::shared_ptr<cResStructure> GetStructureByKey(const std::string& pKey);
  // The first structure with the key at any depth, a structure before its descendants.
  std::shared_ptr<cResStructure> GetStructureFromTree(const std::string& pKey);
  model::Collection<cResStructure> GetStructuresAsCollection();
  void SetResStructuresXML(const xml::Node& pNodo);

 private:
  using Items = model::KeyedItems<cResStructure, &cResStructure::SetResStructureXML>;
  Items byId_{"ResourceStructure", "StructureId"};
  Items byKey_{"ResourceStructure", "Key"};
};
