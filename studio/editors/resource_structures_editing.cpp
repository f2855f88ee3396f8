/*
 * Edits a tree of resource structures and the resources inside them. Structures are reached by key
 * through Structure, and both ways of creating one end in Add, which picks the id and builds the
 * key. DeleteStructure records ids in deletedIds_, which Add reads, so one object must serve the
 * whole editing session for keys to stay unique. ValidateResourceStr belongs before StoreResource,
 * which makes no checks itself.
 */
#include "resource_structures_editing.h"

#include <algorithm>

#include "com/com_error.h"
#include "com/convert.h"

namespace VireoStudio {

std::string ParentStructureKey(const std::string& pKey) {
  const std::size_t bar = pKey.rfind('|');
  return bar == std::string::npos ? std::string() : pKey.substr(0, bar);
}

bool SameResourceId(const std::string& pLeft, const std::string& pRight) {
  return com::LCase(com::Trim(pLeft)) == com::LCase(com::Trim(pRight));
}

std::string ResourceStructuresEditing::NewRootStructure(const std::string& pDescription) {
  return Add(structures_, "", pDescription);
}

std::string ResourceStructuresEditing::NewStructure(const std::string& pParentKey,
                                                    const std::string& pDescription) {
  const std::shared_ptr<cResStructure> parent = Structure(pParentKey);
  if (!parent) com::Raise(com::kObjectNotSet, " ResourceStructuresEditing.NewStructure() ");
  return Add(*parent->oStructures, parent->GetKey(), pDescription);
}

std::string ResourceStructuresEditing::Add(cResStructures& pSiblings, const std::string& pParentKey,
                                           const std::string& pDescription) {
  const auto deleted = deletedIds_.find(pParentKey);
  // The new id is above the highest one deleted under this parent, even if GetNewStructureId
  // offers less: with 4 deleted, an offer of 4 becomes 5. With no deletions the floor is 1.
  const int32_t id =
      std::max(pSiblings.GetNewStructureId(), deleted == deletedIds_.end() ? 1 : deleted->second + 1);
  // A root with id 2 gets "R2"; a child of "R1" with id 5 gets "R1|I5".
  const std::string key = (pParentKey.empty() ? "R" : pParentKey + "|I") + com::ToText(id);
  auto structure = std::make_shared<cResStructure>();
  structure->Create();
  structure->SetStructureId(id);
  structure->SetDescription(pDescription);
  structure->SetKey(key);
  pSiblings.AddStructure(structure);
  return key;
}

void ResourceStructuresEditing::DeleteStructure(const std::string& pKey) {
  const std::shared_ptr<cResStructure> structure = Structure(pKey);
  if (!structure) return;
  const std::string parentKey = ParentStructureKey(pKey);
  std::shared_ptr<cResStructure> parent;
  if (!parentKey.empty()) parent = Structure(parentKey);
  cResStructures& siblings = parent ? *parent->oStructures : structures_;
  // Uses the parent's own key, as NewStructure does, so that Add finds the entry. A first deletion
  // starts from 0, and deleting 4 and then 2 leaves 4. Ids deeper down need no record, because the
  // deleted key above them is not given out again.
  int32_t& highest = deletedIds_[parent ? parent->GetKey() : std::string()];
  highest = std::max(highest, structure->GetStructureId());
  siblings.DeleteStructureByKey(pKey);
}

bool ResourceStructuresEditing::RenameStructure(const std::string& pKey, const std::string& pText) {
  const std::string text = com::Trim(pText);
  const std::shared_ptr<cResStructure> structure = Structure(pKey);
  if (text.empty() || !structure) return false;
  structure->SetDescription(text);
  return true;
}

std::shared_ptr<cResStructure> ResourceStructuresEditing::Structure(const std::string& pKey) const {
  return structures_.GetStructureFromTree(pKey);
}

std::optional<std::string> ResourceStructuresEditing::ValidateResourceStr(
    cResStructure& pStructure, const StructureResourceFields& pFields) {
  const std::string id = com::Trim(pFields.id);
  if (id.empty()) return "MsgResourceFilled";
  // An unchanged id skips the list check, since the list may still hold this very resource under
  // it.
  if (!SameResourceId(id, pFields.loadedId) && pStructure.oResources->ExistResource(id))
    return "MsgResourceExist";
  if (!pFields.type) return "MsgTypeFilled";
  if (!pFields.consumable && !pFields.unitTime) return "MsgUnitTimeFilled";
  return std::nullopt;
}

void ResourceStructuresEditing::StoreResource(cResStructure& pStructure,
                                              const std::shared_ptr<cResource>& pWorking,
                                              const StructureResourceFields& pFields) {
  pWorking->SetResourceId(com::Trim(pFields.id));
  pWorking->SetType(pFields.type.value_or(""));
  pWorking->SetConsumable(pFields.consumable ? 1 : 0);
  pWorking->SetAmountUnitTime(pFields.consumable ? 0 : pFields.unitTime.value_or(0));
  pWorking->SetAmountValue(pFields.cost);
  pWorking->SetQuantity(pFields.quantity);
  pWorking->SetDisponibility(pFields.disponibility);
  cResources& resources = *pStructure.oResources;
  // The old entry is removed under the id it was loaded with, which may differ from the one just
  // written, and before the new entry goes in, so that a kept id cannot match both.
  resources.DeleteResource(com::Trim(pFields.loadedId));
  resources.AddResource(pWorking);
}

void ResourceStructuresEditing::ReplaceResources(cResStructure& pStructure, cResources& pChosen) {
  cResources& resources = *pStructure.oResources;
  // The chosen list must not be the structure's own, because this one is emptied before the chosen
  // one is read.
  resources.DeleteAllResources();
  for (const std::shared_ptr<cResource>& resource : pChosen.GetResourcesAsCollection())
    if (!resources.ExistResource(resource->GetResourceId())) resources.AddResource(resource);
}

}  // namespace VireoStudio
