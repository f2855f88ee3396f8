/*
 * Passes its calls on to one `KeyedItems` member that works on the container set by
 * `SetResourcesXML`, and adds an event for single deletions.
 */
#include "cResources.h"

#include "com/location.h"

using com::WithLocation;

bool cResources::AddResource(const std::shared_ptr<cResource>& pResource) {
  return WithLocation(" cResources.AddResource() ", [&] {
    items_.add(model::Need(pResource).GetXMLNode());
    return true;
  });
}

void cResources::DeleteAllResources() {
  // Raises no event: subscribers of `DeleteResourceEvent` hear only of deletions by id.
  WithLocation(" cResources.DeleteAllResources() ", [&] { items_.removeAll(); });
}

bool cResources::DeleteResource(const std::string& pResourceId) {
  return WithLocation(" cResources.DeleteResource() ", [&] {
    items_.removeFirst(pResourceId);
    // Comes after the removal, so a handler sees the list already changed; if the removal throws,
    // nothing is raised.
    DeleteResourceEvent.Raise(pResourceId);
    return true;
  });
}

bool cResources::ExistResource(const std::string& pResourceId) {
  // Looser than `GetResource`: with an item `ab1`, the query ` AB1 ` is true here, although that
  // text isn't the item's exact key.
  return WithLocation(" cResources.ExistResource() ", [&] { return items_.existsLoosely(pResourceId); });
}

std::shared_ptr<cResource> cResources::GetResource(const std::string& pResourceId) {
  return WithLocation(" cResources.GetResource() ", [&] { return items_.get(pResourceId); });
}

model::Collection<cResource> cResources::GetResourcesAsCollection() {
  return WithLocation(" cResources.GetResourcesAsCollection() ", [&] { return items_.all(); });
}

xml::Node cResources::GetResourcesXML() {
  return WithLocation(" cResources.GetResourcesXML() ", [&] { return items_.container(); });
}

void cResources::SetResourcesXML(const xml::Node& pXmlResources) {
  WithLocation(" cResources.SetResourcesXML() ", [&] { items_.setContainer(pXmlResources); });
}
