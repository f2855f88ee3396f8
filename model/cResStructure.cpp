/*
 * Binds one group of the resource tree and builds the lists of its resources and child groups. The
 * two classes refer to each other: cResStructure holds a cResStructures, which wraps its rows as
 * cResStructure again. The header only forward-declares cResStructures, so this file includes its
 * full definition to create one.
 */
#include "cResStructure.h"

#include "cResStructures.h"
#include "com/location.h"

using com::WithLocation;

void cResStructure::Create() {
  WithLocation(" cResStructure.Create() ", [&] {
    // The template is called ResStructure, while cResStructures searches for elements named
    // ResourceStructure; the two names are separate and must not be made alike.
    bindTemplate("ResStructure");
    MakeCollections();
  });
}

std::string cResStructure::GetDescription() {
  return WithLocation(" cResStructure.GetDescription() ", [&] { return getText("Description"); });
}

std::string cResStructure::GetKey() {
  return WithLocation(" cResStructure.GetKey() ", [&] { return getText("Key"); });
}

xml::Node cResStructure::GetResStructureXML() {
  return WithLocation(" cResStructure.GetResStructureXML() ", [&] { return bound(); });
}

int32_t cResStructure::GetStructureId() {
  return WithLocation(" cResStructure.GetStructureId() ", [&] { return getLong("StructureId"); });
}

void cResStructure::SetDescription(const std::string& pData) {
  WithLocation(" cResStructure.SetDescription() ", [&] { setText("Description", pData); });
}

void cResStructure::SetKey(const std::string& pData) {
  WithLocation(" cResStructure.SetKey() ", [&] { setText("Key", pData); });
}

void cResStructure::SetResStructureXML(const xml::Node& pNodo) {
  WithLocation(" cResStructure.SetResStructureXML() ", [&] {
    bind(pNodo);
    // Has to follow bind, because both lists take their containers from the element just bound.
    MakeCollections();
  });
}

void cResStructure::SetStructureId(int32_t pData) {
  WithLocation(" cResStructure.SetStructureId() ", [&] { setLong("StructureId", pData); });
}

void cResStructure::MakeCollections() {
  WithLocation(" cResStructure.MakeCollections() ", [&] {
    remakeList<cResources, &cResources::SetResourcesXML>(oResources, "Resources");
    // This covers one level. A child group gets its own lists when cResStructures wraps it through
    // SetResStructureXML, and so on down the tree.
    remakeList<cResStructures, &cResStructures::SetResStructuresXML>(oStructures, "ResourceStructures");
  });
}
