#pragma once

#include <cstdint>
#include <optional>
#include <string>

class cResource;
class cResources;

namespace VireoStudio {

// The values of the resource editor's fields, as the window shows and reads them. `type` and
// `unitTime` are none when nothing is selected; `unitTime` is the position 0 to 6 of the time
// unit.
struct ResourceFields {
  std::string id;
  std::optional<std::string> type;
  double cost = 0;
  std::optional<int32_t> unitTime;
  double quantity = 1;
  double disponibility = 100;
  bool consumable = false;
};

// A refused resource: the message key to show and the control that takes the focus.
struct ResourceProblem {
  std::string key;
  std::string control;
};

// The fields of a resource being shown.
ResourceFields ReadResource(cResource& pResource);
// The fields of an empty editor: no id, type or time unit, cost 0, quantity 1, availability 100.
ResourceFields ClearedFields();

// Checks the fields before a resource is stored in `pList`: an id (trimmed) is needed; a new
// resource may not take an id the list has (trimmed, any letter case), an existing one only
// when its id changed beyond letter case from `pShownId`; a type is needed, and a time unit
// unless the resource is consumable. None when everything passes.
std::optional<ResourceProblem> ValidateResource(cResources& pList, const ResourceFields& pFields, bool pNew,
                                                const std::string& pShownId);

// Writes the fields into the working resource: the id trimmed, the type, the figures and the
// consumable flag; a consumable resource stores time unit 0, since no time unit applies to it.
void WriteResource(cResource& pWorking, const ResourceFields& pFields);

// Stores the working resource in the list: a new one is appended; an existing one replaces the
// resource shown as `pShownId` and so stands last in the list element.
void StoreResource(cResources& pList, cResource& pWorking, bool pNew, const std::string& pShownId);

// Appends to `pProcess` a copy of every catalogue resource whose id (trimmed, any letter case)
// the process list lacks, in catalogue order; nothing is changed or removed. The number added.
int32_t RefreshResources(cResources& pProcess, cResources& pCatalogue);

}  // namespace VireoStudio
