/*
 * Manages a keyed list of attributes by handing each call to items_, which works on the container
 * given to SetAttributesXML, so that call comes first. Attributes go in as the XML node of a
 * wrapper and come out as wrappers looked up by id. Deletion also tells the listeners of
 * DeleteAttributeEvent.
 */
#include "cAttributes.h"

#include "com/location.h"

using com::WithLocation;

bool cAttributes::ExistAttribute(const std::string& pAtrId) {
  return WithLocation(" cAttributes.ExistAttribute() ", [&] { return items_.exists(pAtrId); });
}

model::Collection<cAttribute> cAttributes::GetAttributesAsCollection() {
  return WithLocation(" cAttributes.GetAttributesAsCollection() ", [&] { return items_.all(); });
}

bool cAttributes::AddAtribute(const std::shared_ptr<cAttribute>& pAttribute) {
  return WithLocation(" cAttributes.AddAtribute() ", [&] {
    items_.add(model::Need(pAttribute).GetXMLNode());
    return true;
  });
}

// Returns true even when no item has the id; the event is raised only if something was removed.
bool cAttributes::DeleteAttribute(const std::string& pAtrId) {
  return WithLocation(" cAttributes.DeleteAttribute() ", [&] {
    if (items_.removeFirst(pAtrId)) DeleteAttributeEvent.Raise(pAtrId);
    return true;
  });
}

std::shared_ptr<cAttribute> cAttributes::GetAttribute(const std::string& pAtrId) {
  return WithLocation(" cAttributes.GetAttribute() ", [&] { return items_.get(pAtrId); });
}

bool cAttributes::ModifyAttribute(const std::shared_ptr<cAttribute>& pAttribute) {
  return WithLocation(" cAttributes.ModifyAttribute() ", [&] {
    cAttribute& attribute = model::Need(pAttribute);
    xml::Node element = attribute.GetXMLNode();
    // The key is the id the attribute carries now: if AtrId was changed from "A" to "B"
    // beforehand, the lookup uses "B".
    items_.modify(element, attribute.GetAtrId());
    return true;
  });
}

void cAttributes::SetAttributesXML(const xml::Node& pXmlAttributes) {
  WithLocation(" cAttributes.SetAttributesXML() ", [&] { items_.setContainer(pXmlAttributes); });
}

xml::Node cAttributes::GetAttributesXML() {
  return WithLocation(" cAttributes.GetAttributesXML() ", [&] { return items_.container().cloneNode(true); });
}
