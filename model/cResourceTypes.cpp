/*
 * Binds to a list element and reads its `Type` texts anew at each request, so the list has to be
 * bound first.
 */
#include "cResourceTypes.h"

#include "com/location.h"

using com::WithLocation;

void cResourceTypes::SetResourceTypesXML(const xml::Node& pXmlRes) {
  WithLocation(" cResourceTypes.SetResourceTypesXML() ", [&] { bind(pXmlRes); });
}

std::vector<std::string> cResourceTypes::GetResourceTypesAsCollection() {
  return WithLocation(" cResourceTypes.GetResourceTypesAsCollection() ",
                      [&] { return trimmedTexts("Type"); });
}
