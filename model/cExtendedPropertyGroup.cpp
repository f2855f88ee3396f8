#include "cExtendedPropertyGroup.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cExtendedPropertyGroup::Create() {
  return WithLocation(" cExtendedPropertyGroup.Create() ",
                      [&] { return bindTemplate("ExtendedPropertyGroup"); });
}

std::string cExtendedPropertyGroup::GetDescription() {
  return WithLocation(" cExtendedPropertyGroup.GetDescription() ", [&] { return getText("Description"); });
}

xml::Node cExtendedPropertyGroup::GetFreeDefinition() {
  return WithLocation(" cExtendedPropertyGroup.GetFreeDefinition() ",
                      [&] { return optionalField("FreeDefinition"); });
}

std::string cExtendedPropertyGroup::GetInterfaceType() {
  return WithLocation(" cExtendedPropertyGroup.GetInterfaceType() ",
                      [&] { return getText("InterfaceType"); });
}

std::string cExtendedPropertyGroup::GetType() {
  return WithLocation(" cExtendedPropertyGroup.GetType() ", [&] { return getText("Type"); });
}

xml::Node cExtendedPropertyGroup::GetXMLNode() {
  return WithLocation(" cExtendedPropertyGroup.GetXMLNode() ", [&] { return node(); });
}

void cExtendedPropertyGroup::SetDescription(const std::string& pDescription) {
  WithLocation(" cExtendedPropertyGroup.SetDescription() ", [&] { setText("Description", pDescription); });
}

void cExtendedPropertyGroup::SetExtendedPropertyGroupXML(const xml::Node& pExtPropGroupXML) {
  WithLocation(" cExtendedPropertyGroup.SetExtendedPropertyGroupXML() ", [&] { bind(pExtPropGroupXML); });
}

void cExtendedPropertyGroup::SetFreeDefinition(const xml::Node& pFreeDefinition) {
  WithLocation(" cExtendedPropertyGroup.SetFreeDefinition() ",
               [&] { replaceSubtree("", "FreeDefinition", pFreeDefinition); });
}

void cExtendedPropertyGroup::SetInterfaceType(const std::string& pInterfaceType) {
  WithLocation(" cExtendedPropertyGroup.SetInterfaceType() ",
               [&] { setText("InterfaceType", pInterfaceType); });
}

void cExtendedPropertyGroup::SetType(const std::string& pType) {
  WithLocation(" cExtendedPropertyGroup.SetType() ", [&] { setText("Type", pType); });
}
