#include "cExtendedProperty.h"

#include "catalogue_offers.h"
#include "com/location.h"

using com::WithLocation;

bool cExtendedProperty::AllowEntity(const std::string& pEntityType) {
  return WithLocation(" cExtendedProperty.AllowEntity() ",
                      [&] { return prefs::ExtendedPropertyOffered(bound(), pEntityType); });
}

xml::Node cExtendedProperty::Create() {
  return WithLocation(" cExtendedProperty.Create() ", [&] { return bindTemplate("ExtendedProperty"); });
}

int32_t cExtendedProperty::GetAppId() {
  return WithLocation(" cExtendedProperty.GetAppId() ", [&] { return getLong("AppId"); });
}

std::string cExtendedProperty::GetDescription() {
  return WithLocation(" cExtendedProperty.GetDescription() ", [&] { return getText("Description"); });
}

std::string cExtendedProperty::GetExeName() {
  return WithLocation(" cExtendedProperty.GetExeName() ", [&] { return getText("ExeName"); });
}

std::string cExtendedProperty::GetInterfaceType() {
  return WithLocation(" cExtendedProperty.GetInterfaceType() ", [&] { return getText("InterfaceType"); });
}

std::string cExtendedProperty::GetPath() {
  return WithLocation(" cExtendedProperty.GetPath() ", [&] { return getText("Path"); });
}

std::string cExtendedProperty::GetType() {
  return WithLocation(" cExtendedProperty.GetType() ", [&] { return getText("Type"); });
}

xml::Node cExtendedProperty::GetXMLNode() {
  return WithLocation(" cExtendedProperty.GetXMLNode() ", [&] { return bound(); });
}

void cExtendedProperty::SetExtendedPropertyXML(const xml::Node& pExtendedPropertyXML) {
  WithLocation(" cExtendedProperty.SetExtendedPropertyXML() ", [&] { bind(pExtendedPropertyXML); });
}
