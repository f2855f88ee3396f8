/*
 * Gives typed access to the fields of one assigned-resource element, with text, whole-number and
 * floating-point values each going through the matching NodeWrapper helper. An element comes in
 * through Create, which builds one from a template, or through SetResourceXML, which binds an
 * existing one. The getters and setters then work on that bound element, and GetXMLNode hands it
 * on, for example to cBPResourcesAssigned::AddResource.
 */
#include "cBPResourceAssigned.h"

#include "com/location.h"

using com::WithLocation;

void cBPResourceAssigned::Create() {
  WithLocation(" cBPResourceAssignedCreate() ", [&] { bindTemplate("BPResourceAssigned"); });
}

std::string cBPResourceAssigned::GetResourceId() {
  return WithLocation(" cBPResourceAssignedGetResourceId() ", [&] { return getText("ResourceId"); });
}

std::string cBPResourceAssigned::GetStructureKey() {
  return WithLocation(" cBPResourceAssigned.GetStructureKey() ", [&] { return getText("StructureKey"); });
}

int32_t cBPResourceAssigned::GetStructureId() {
  return WithLocation(" cBPResourceAssigned.GetStructureId() ", [&] { return getLong("StructureId"); });
}

double cBPResourceAssigned::GetQuantity() {
  // Quantity and Participation share this reader while StructureId uses getLong, so the two kinds
  // of field need not treat an empty value alike.
  return WithLocation(" cBPResourceAssigned.GetQuantity() ", [&] { return getDoubleOrZero("Quantity"); });
}

double cBPResourceAssigned::GetParticipation() {
  return WithLocation(" cBPResourceAssigned.GetParticipation() ",
                      [&] { return getDoubleOrZero("Participation"); });
}

xml::Node cBPResourceAssigned::GetXMLNode() {
  return WithLocation(" cBPResourceAssignedGetXMLNode() ", [&] { return node(); });
}

void cBPResourceAssigned::SetResourceId(const std::string& pData) {
  // ResourceId is a lookup key of cBPResourcesAssigned, as is StructureKey; changing either in a
  // listed element changes which search finds it.
  WithLocation(" cBPResourceAssignedSetResourceId() ", [&] { setText("ResourceId", pData); });
}

void cBPResourceAssigned::SetStructureKey(const std::string& pData) {
  WithLocation(" cBPResourceAssigned.SetStructureKey() ", [&] { setText("StructureKey", pData); });
}

void cBPResourceAssigned::SetStructureId(int32_t pData) {
  WithLocation(" cBPResourceAssigned.SetStructureId() ", [&] { setLong("StructureId", pData); });
}

void cBPResourceAssigned::SetQuantity(double pData) {
  WithLocation(" cBPResourceAssigned.SetQuantity() ", [&] { setDouble("Quantity", pData); });
}

void cBPResourceAssigned::SetParticipation(double pData) {
  WithLocation(" cBPResourceAssigned.SetParticipation() ", [&] { setDouble("Participation", pData); });
}

void cBPResourceAssigned::SetResourceXML(const xml::Node& pResource) {
  // cBPResourcesAssigned passes this method to KeyedItems as a template argument, so a change of
  // its signature must fit there too.
  WithLocation(" cBPResourceAssignedSetResourceXML() ", [&] { bind(pResource); });
}
