/*
 * Moves a resource between the editor's fields and a resource list. ReadResource or ClearedFields
 * fills the fields, ValidateResource should pass before WriteResource puts them in a working
 * resource, and StoreResource then places that resource in the list. RefreshResources stands apart
 * and tops up a process's list from a catalogue.
 */
#include "resource_catalogue_editing.h"

#include <memory>

#include "cResource.h"
#include "cResources.h"
#include "com/convert.h"

namespace VireoStudio {

ResourceFields ReadResource(cResource& pResource) {
  ResourceFields fields;
  fields.id = pResource.GetResourceId();
  fields.type = pResource.GetType();
  fields.cost = pResource.GetAmountValue();
  fields.unitTime = pResource.GetAmountUnitTime();
  fields.quantity = pResource.GetQuantity();
  fields.disponibility = pResource.GetDisponibility();
  fields.consumable = pResource.GetConsumable() != 0;
  return fields;
}

ResourceFields ClearedFields() { return ResourceFields{}; }

std::optional<ResourceProblem> ValidateResource(cResources& pList, const ResourceFields& pFields, bool pNew,
                                                const std::string& pShownId) {
  const std::string id = com::Trim(pFields.id);
  if (id.empty()) return ResourceProblem{"MsgResourceFilled", "txtId"};
  // A shown "Clerk" retyped as " CLERK " counts as unchanged; otherwise the list would report the
  // resource as a clash with itself.
  const bool idChanged = pNew || com::LCase(id) != com::LCase(com::Trim(pShownId));
  if (idChanged && pList.ExistResource(id)) return ResourceProblem{"MsgResourceExist", "txtId"};
  if (!pFields.type || pFields.type->empty()) return ResourceProblem{"MsgTypeFilled", "cmbType"};
  if (pFields.consumable) return std::nullopt;
  if (!pFields.unitTime) return ResourceProblem{"MsgUnitTimeFilled", "cmbUnitTime"};
  return std::nullopt;
}

void WriteResource(cResource& pWorking, const ResourceFields& pFields) {
  pWorking.SetResourceId(com::Trim(pFields.id));
  pWorking.SetType(pFields.type.value_or(""));
  pWorking.SetConsumable(pFields.consumable ? 1 : 0);
  pWorking.SetAmountUnitTime(pFields.consumable ? 0 : pFields.unitTime.value_or(0));
  pWorking.SetAmountValue(pFields.cost);
  pWorking.SetQuantity(pFields.quantity);
  pWorking.SetDisponibility(pFields.disponibility);
}

void StoreResource(cResources& pList, cResource& pWorking, bool pNew, const std::string& pShownId) {
  auto stored = std::make_shared<cResource>();
  stored->SetResourceXML(pWorking.GetXMLNode());
  // Removal goes by the shown id, since the working resource may already carry a new one: "Clerk"
  // renamed "Cashier" takes out "Clerk", then appends "Cashier".
  if (!pNew) pList.DeleteResource(com::Trim(pShownId));
  pList.AddResource(stored);
}

int32_t RefreshResources(cResources& pProcess, cResources& pCatalogue) {
  int32_t added = 0;
  for (const auto& resource : pCatalogue.GetResourcesAsCollection()) {
    // The growing list is checked each time, so of two catalogue resources with one id just the
    // first is added.
    if (pProcess.ExistResource(resource->GetResourceId())) continue;
    pProcess.AddResource(resource);
    ++added;
  }
  return added;
}

}  // namespace VireoStudio
