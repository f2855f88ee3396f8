#include "cResourceTypes.h"

#include "com/convert.h"
#include "com/location.h"
#include "xml/keyed.h"

using com::WithLocation;

void cResourceTypes::SetResourceTypesXML(const xml::Node& pXmlRes) {
  WithLocation(" cResourceTypes.SetResourceTypesXML() ", [&] { bind(pXmlRes); });
}

std::vector<std::string> cResourceTypes::GetResourceTypesAsCollection() {
  return WithLocation(" cResourceTypes.GetResourceTypesAsCollection() ", [&] {
    std::vector<std::string> names;
    for (const xml::Node& type : xml::ChildElements(bound(), "Type")) names.push_back(com::Trim(type.text()));
    return names;
  });
}
