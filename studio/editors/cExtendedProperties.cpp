#include "cExtendedProperties.h"

#include "catalogue_offers.h"
#include "com/location.h"
#include "xml/keyed.h"

using com::WithLocation;

namespace {

std::shared_ptr<cExtendedProperty> Over(const xml::Node& entry) {
  auto property = std::make_shared<cExtendedProperty>();
  property->SetExtendedPropertyXML(entry);
  return property;
}

}  // namespace

bool cExtendedProperties::ExistExtendedProperty(const std::string& pType, const std::string& pInterfaceType) {
  return WithLocation(" cExtendedProperties.ExistExtendedProperty() ",
                      [&] { return bool(prefs::FindExtendedProperty(bound(), pType, pInterfaceType)); });
}

std::shared_ptr<cExtendedProperty> cExtendedProperties::GetExtendedProperty(
    const std::string& pType, const std::string& pInterfaceType) {
  return WithLocation(" cExtendedProperties.GetExtendedProperty() ", [&] {
    const xml::Node entry = prefs::FindExtendedProperty(bound(), pType, pInterfaceType);
    return entry ? Over(entry) : nullptr;
  });
}

model::Collection<cExtendedProperty> cExtendedProperties::GetExtendedPropertiesAsCollection() {
  return WithLocation(" cExtendedProperties.GetExtendedPropertiesAsCollection() ", [&] {
    model::Collection<cExtendedProperty> entries;
    for (const xml::Node& entry : xml::ChildElements(bound(), "ExtendedProperty"))
      entries.push_back(Over(entry));
    return entries;
  });
}

void cExtendedProperties::SetExtendedPropertiesXML(const xml::Node& pExtendedPropertiesXML) {
  WithLocation(" cExtendedProperties.SetExtendedPropertiesXML() ", [&] { bind(pExtendedPropertiesXML); });
}
