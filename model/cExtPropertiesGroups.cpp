#include "cExtPropertiesGroups.h"

#include "com/location.h"

using com::WithLocation;

// The locations of this collection name it "cExtendedPropertiesGroups"; logs and callers
// match on those texts.

bool cExtPropertiesGroups::AddExtendedProperty(const std::shared_ptr<cExtendedPropertyGroup>& pExtProp) {
  return WithLocation(" cExtendedPropertiesGroups.AddExtendedProperty() ", [&] {
    items_.add(model::Need(pExtProp).GetXMLNode());
    return true;
  });
}

void cExtPropertiesGroups::DeleteAllExtendedProperties() {
  WithLocation(" cExtendedPropertiesGroups.DeleteAllExtendedProperties() ", [&] { items_.removeAll(); });
}

bool cExtPropertiesGroups::DeleteExtendedProperty(const std::string& pType,
                                                  const std::string& pInterfaceType) {
  return WithLocation(" cExtendedPropertiesGroups.DeleteExtendedProperty() ", [&] {
    items_.removeFirst({{"Type", pType}, {"InterfaceType", pInterfaceType}});
    return true;
  });
}

std::shared_ptr<cExtendedPropertyGroup> cExtPropertiesGroups::GetExtendedProperty(
    const std::string& pType, const std::string& pInterfaceType) {
  return WithLocation(" cExtendedPropertiesGroups.GetExtendedProperty() ", [&] {
    return items_.get({{"Type", pType}, {"InterfaceType", pInterfaceType}});
  });
}

bool cExtPropertiesGroups::ExistExtendedProperty(const std::string& pType,
                                                 const std::string& pInterfaceType) {
  return WithLocation(" cExtendedPropertiesGroups.ExistExtendedProperty() ", [&] {
    return items_.exists({{"Type", pType}, {"InterfaceType", pInterfaceType}});
  });
}

model::Collection<cExtendedPropertyGroup> cExtPropertiesGroups::GetExtendedPropertiesAsCollection() {
  return WithLocation(" cExtendedPropertiesGroups.GetExtendedPropertiesAsCollection() ",
                      [&] { return items_.all(); });
}

void cExtPropertiesGroups::SetExtendedPropertiesXML(const xml::Node& pXmlExtPropGroups) {
  WithLocation(" cExtendedPropertiesGroups.SetExtendedPropertiesGroupsXML() ",
               [&] { items_.setContainer(pXmlExtPropGroups); });
}
