/*
 * Reads and writes one resource element by field path, with whole child elements for the
 * documentation and the schedule. Create or SetResourceXML binds the element first. There are no
 * list objects to rebuild, so binding is a single step here, unlike in cResStructure.
 */
#include "cResource.h"

#include "com/location.h"

using com::WithLocation;

void cResource::Create() {
  WithLocation(" cResource.Create() ", [&] { bindTemplate("Resource"); });
}

int32_t cResource::GetAmountUnitTime() {
  // The unit and the value of the cost sit together below Amount, hence the path with a slash.
  return WithLocation(" cResource.GetAmountUnitTime() ", [&] { return getLong("Amount/UnitTime"); });
}

double cResource::GetAmountValue() {
  return WithLocation(" cResource.GetAmountValue() ", [&] { return getDoubleOrZero("Amount/Value"); });
}

int32_t cResource::GetConsumable() {
  return WithLocation(" cResource.GetConsumable() ", [&] { return getLong("Consumable"); });
}

double cResource::GetDisponibility() {
  return WithLocation(" cResource.GetDisponibility() ", [&] { return getDoubleOrZero("Disponibility"); });
}

xml::Node cResource::GetDocumentation() {
  // Callers must test for a null node before reading from it. Changes made through a node that is
  // returned go straight into the resource.
  return WithLocation(" cResource.GetDocumentation() ", [&] { return optionalField("Documentation"); });
}

double cResource::GetQuantity() {
  return WithLocation(" cResource.GetQuantity() ", [&] { return getDoubleOrZero("Quantity"); });
}

std::string cResource::GetResourceId() {
  return WithLocation(" cResource.GetResourceId() ", [&] { return getText("ResourceId"); });
}

xml::Node cResource::GetSchedule() {
  return WithLocation(" cResource.GetSchedule() ", [&] { return optionalField("Schedule"); });
}

std::string cResource::GetType() {
  return WithLocation(" cResource.GetType() ", [&] { return getText("Type"); });
}

xml::Node cResource::GetXMLNode() {
  return WithLocation(" cResource.GetXMLNode() ", [&] { return bound(); });
}

void cResource::SetAmountUnitTime(int32_t pData) {
  // Changes the unit alone and converts nothing: an amount value of 90 stays 90 and now counts in
  // the new unit. Set both fields when the cost itself is to stay the same.
  WithLocation(" cResource.SetAmountUnitTime() ", [&] { setLong("Amount/UnitTime", pData); });
}

void cResource::SetAmountValue(double pData) {
  WithLocation(" cResource.SetAmountValue() ", [&] { setDouble("Amount/Value", pData); });
}

void cResource::SetConsumable(int32_t pData) {
  WithLocation(" cResource.SetConsumable() ", [&] { setLong("Consumable", pData); });
}

void cResource::SetDisponibility(double pData) {
  WithLocation(" cResource.SetDisponibility() ", [&] { setDouble("Disponibility", pData); });
}

void cResource::SetDocumentation(const xml::Node& pNodo) {
  // Later edits to pNodo do not reach the resource. A node obtained earlier from GetDocumentation
  // is no longer its child, so ask for it again.
  WithLocation(" cResource.SetDocumentation() ", [&] { replaceSubtree("", "Documentation", pNodo); });
}

void cResource::SetQuantity(double pData) {
  WithLocation(" cResource.SetQuantity() ", [&] { setDouble("Quantity", pData); });
}

void cResource::SetResourceId(const std::string& pData) {
  // The id is free text, so "07" and "7" are different resources, and nothing here looks for
  // another resource with the same id.
  WithLocation(" cResource.SetResourceId() ", [&] { setText("ResourceId", pData); });
}

void cResource::SetResourceXML(const xml::Node& pResource) {
  WithLocation(" cResource.SetResourceXML() ", [&] { bind(pResource); });
}

void cResource::SetSchedule(const xml::Node& pNodo) {
  // The order of the children follows the order of the calls: SetDocumentation and then
  // SetSchedule leaves Schedule last. Find these children by name, not by position.
  WithLocation(" cResource.SetSchedule() ", [&] { replaceSubtree("", "Schedule", pNodo); });
}

void cResource::SetType(const std::string& pData) {
  WithLocation(" cResource.SetType() ", [&] { setText("Type", pData); });
}
