/*
 * Manages an activity's assigned resources through two keyed views of one container, one searching
 * by ResourceId and the other by StructureKey. SetResourcesXML binds both views to the same node
 * and has to run before the list is used. Operations that need no key, such as adding, clearing
 * and listing, go through the resource-id view.
 */
#include "cBPResourcesAssigned.h"

#include "com/location.h"

using com::WithLocation;

bool cBPResourcesAssigned::AddResource(const std::shared_ptr<cBPResourceAssigned>& pResource) {
  return WithLocation(" cBPResourcesAssigned.AddResource() ", [&] {
    // One view is enough for adding: both share the container, and a second add would append the
    // item twice.
    byResource_.add(model::Need(pResource).GetXMLNode());
    return true;
  });
}

bool cBPResourcesAssigned::DeleteResource(const std::string& pResourceId) {
  return WithLocation(" cBPResourcesAssigned.DeleteResource() ", [&] {
    // When two assignments share a resource id, the first one goes and the other stays; the
    // structure key can tell them apart.
    byResource_.removeFirst(pResourceId);
    return true;
  });
}

bool cBPResourcesAssigned::DeleteResourceByStructureKey(const std::string& pKey) {
  return WithLocation(" cBPResourcesAssigned.DeleteResourceByStructureKey() ", [&] {
    byStructureKey_.removeFirst(pKey);
    return true;
  });
}

bool cBPResourcesAssigned::DeleteAllResources() {
  return WithLocation(" cBPResourcesAssigned.DeleteAllResources() ", [&] {
    byResource_.removeAll();
    return true;
  });
}

bool cBPResourcesAssigned::ExistResource(const std::string& pResourceId) {
  // With "R1" stored, " r1 " counts as existing here, yet GetResource and DeleteResource do not
  // match it, so a true result does not promise a later hit.
  return WithLocation(" cBPResourcesAssigned.ExistResource() ",
                      [&] { return byResource_.existsLoosely(pResourceId); });
}

bool cBPResourcesAssigned::ExistResourceByStructureKey(const std::string& pKey) {
  return WithLocation(" cBPResourcesAssigned.ExistResourceByStructureKey() ",
                      [&] { return byStructureKey_.existsLoosely(pKey); });
}

model::Collection<cBPResourceAssigned> cBPResourcesAssigned::GetResourcesAsCollection() {
  return WithLocation(" cBPResourcesAssigned.GetResourcesAsCollection() ", [&] { return byResource_.all(); });
}

std::shared_ptr<cBPResourceAssigned> cBPResourcesAssigned::GetResource(const std::string& pResourceId) {
  return WithLocation(" cBPResourcesAssigned.GetResource() ", [&] { return byResource_.get(pResourceId); });
}

std::shared_ptr<cBPResourceAssigned> cBPResourcesAssigned::GetResourceByStructureKey(
    const std::string& pKey) {
  return WithLocation(" cBPResourcesAssigned.GetResourceByStructureKey() ",
                      [&] { return byStructureKey_.get(pKey); });
}

void cBPResourcesAssigned::SetResourcesXML(const xml::Node& pXmlResources) {
  WithLocation(" cBPResourcesAssigned.SetResourcesXML() ", [&] {
    byResource_.setContainer(pXmlResources);
    // Both views must move together; otherwise searches by id and by structure key would work on
    // different containers.
    byStructureKey_.setContainer(pXmlResources);
  });
}

xml::Node cBPResourcesAssigned::GetResourcesXML() {
  return WithLocation(" cBPResourcesAssigned.GetResourcesXML() ", [&] { return byResource_.container(); });
}
