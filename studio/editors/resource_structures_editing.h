#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cResStructures.h"

namespace VireoStudio {

// What the editor of one structure resource holds when OK is pressed.
struct StructureResourceFields {
  std::string id;        // as typed
  std::string loadedId;  // the id the resource had when it was shown
  std::optional<std::string> type;
  std::optional<int32_t> unitTime;  // the position of the chosen time unit
  bool consumable = false;
  double cost = 0;
  double quantity = 1;
  double disponibility = 100;
};

// The tree of resource structures of a process being edited: new root and child structures with
// their ids and keys, renames, deletions, and the resources each structure holds (whole copies,
// unique per structure by id compared trimmed and without regard to case).
//
// Keys spell the path from the root ("R1", "R1|I4") and are never handed out twice while one
// editor lives: an id deleted under a parent is not given again to a new child of that parent,
// so that resource assignments pruned by key when the editing ends never land on a new,
// unrelated structure.
class ResourceStructuresEditing {
 public:
  explicit ResourceStructuresEditing(cResStructures& pStructures) : structures_(pStructures) {}

  // Adds a root structure, or a child of the structure with `pParentKey`, described as given;
  // returns the new structure's key. Raises 91 when there is no such parent.
  std::string NewRootStructure(const std::string& pDescription);
  std::string NewStructure(const std::string& pParentKey, const std::string& pDescription);
  // Removes the structure with everything under it; nothing when there is no such structure.
  void DeleteStructure(const std::string& pKey);
  // Stores the text, trimmed, as the structure's description; false (nothing stored) when it is
  // blank or there is no such structure.
  bool RenameStructure(const std::string& pKey, const std::string& pText);
  // The structure with the key at any depth; null when there is none.
  std::shared_ptr<cResStructure> Structure(const std::string& pKey) const;

  // The first failing check of an edited resource of the structure, as the key of its message
  // ("MsgResourceFilled", "MsgResourceExist", "MsgTypeFilled", "MsgUnitTimeFilled"); none when
  // every check passes.
  static std::optional<std::string> ValidateResourceStr(cResStructure& pStructure,
                                                        const StructureResourceFields& pFields);
  // Writes the fields into the working copy and stores it in the structure in place of the
  // resource as loaded: the stored resource goes last. A consumable resource has time unit 0.
  static void StoreResource(cResStructure& pStructure, const std::shared_ptr<cResource>& pWorking,
                            const StructureResourceFields& pFields);
  // The structure's resources become copies of `pChosen`'s, in its order; a resource whose id
  // (trimmed, any case) is already among them is left out.
  static void ReplaceResources(cResStructure& pStructure, cResources& pChosen);

 private:
  std::string Add(cResStructures& pSiblings, const std::string& pParentKey, const std::string& pDescription);

  cResStructures& structures_;
  // The highest id deleted under each parent key ("" for the roots).
  std::map<std::string, int32_t> deletedIds_;
};

// The key of the structure's parent (the part before the last "|"); empty for a root.
std::string ParentStructureKey(const std::string& pKey);
// Two resource ids name the same resource: equal once trimmed, regardless of case.
bool SameResourceId(const std::string& pLeft, const std::string& pRight);

}  // namespace VireoStudio
