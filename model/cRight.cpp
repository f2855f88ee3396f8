/*
 * Wraps one `Right` element: `Create` binds a new one from the template, `SetRightXML` binds a
 * given one, and the `Type` accessors then work on whichever was bound last.
 */
#include "cRight.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cRight::Create() {
  return WithLocation(" cRight.Create() ", [&] { return bindTemplate("Right"); });
}

void cRight::SetRightXML(const xml::Node& pRightXML) {
  WithLocation(" cRight.SetRightXML() ", [&] { bind(pRightXML); });
}

xml::Node cRight::GetXMLNode() {
  return WithLocation(" cRight.GetXMLNode() ", [&] { return node(); });
}

std::string cRight::GetType() {
  return WithLocation(" cRight.GetType() ", [&] { return getText("Type"); });
}

void cRight::SetType(const std::string& pType) {
  WithLocation(" cRight.SetType() ", [&] { setText("Type", pType); });
}
