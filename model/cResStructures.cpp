/*
 * Keeps the child groups of one container through two views, byId_ and byKey_, which search the
 * same elements by different fields. Both must be bound to the same container, which
 * SetResStructuresXML does. A group added through one view can then be found through the other.
 */
#include "cResStructures.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

bool cResStructures::AddStructure(const std::shared_ptr<cResStructure>& pStructure) {
  return WithLocation(" cResStructures.AddStructure() ", [&] {
    byId_.add(model::Need(pStructure).GetResStructureXML());
    return true;
  });
}

bool cResStructures::DeleteStructure(int32_t pStructureId) {
  return WithLocation(" cResStructures.DeleteStructure() ", [&] {
    // byId_ compares text, so the number is turned into its decimal text first: 7 is searched as
    // "7".
    byId_.removeFirst(com::ToText(pStructureId));
    // The result says nothing about a match; to learn whether the group existed, look it up before
    // the call.
    return true;
  });
}

bool cResStructures::DeleteStructureByKey(const std::string& pKey) {
  return WithLocation(" cResStructures.DeleteStructureByKey() ", [&] {
    byKey_.removeFirst(pKey);
    return true;
  });
}

int32_t cResStructures::GetNewStructureId() {
  // Counts the direct children only: with children 1 and 3 the result is 4, even if a deeper group
  // already has id 4.
  return WithLocation(" cResStructures.GetNewStructureId() ", [&] { return byId_.newId(); });
}

xml::Node cResStructures::GetResStructuresXML() {
  return WithLocation(" cResStructures.GetResStructuresXML() ", [&] { return byId_.container(); });
}

std::shared_ptr<cResStructure> cResStructures::GetStructure(int32_t pStructureId) {
  return WithLocation(" cResStructures.GetStructure() ",
                      [&] { return byId_.get(com::ToText(pStructureId)); });
}

std::shared_ptr<cResStructure> cResStructures::GetStructureByKey(const std::string& pKey) {
  return WithLocation(" cResStructures.GetStructureByKey() ", [&] { return byKey_.get(pKey); });
}

std::shared_ptr<cResStructure> cResStructures::GetStructureFromTree(const std::string& pKey) {
  // If group A contains B, calling this on the list that holds A finds B, while
  // GetStructureByKey("B") on the same list does not.
  return WithLocation(" cResStructures.GetStructureFromTree() ", [&] { return byKey_.getAtAnyDepth(pKey); });
}

model::Collection<cResStructure> cResStructures::GetStructuresAsCollection() {
  return WithLocation(" cResStructures.GetStructuresAsCollection() ", [&] { return byId_.all(); });
}

void cResStructures::SetResStructuresXML(const xml::Node& pNodo) {
  WithLocation(" cResStructures.SetResStructuresXML() ", [&] {
    byId_.setContainer(pNodo);
    // Binding only one view would leave searches by key on the old container while additions and
    // searches by id use the new one.
    byKey_.setContainer(pNodo);
  });
}
