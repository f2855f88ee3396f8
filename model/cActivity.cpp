#include "cActivity.h"

#include "com/location.h"

using com::WithLocation;

void cActivity::SetActivityXML(const xml::Node& pXmlActivity) {
  WithLocation(" cActivity.SetActivityXML() ", [&] { bind(pXmlActivity); });
}

xml::Node cActivity::GetXMLNode() {
  return WithLocation(" cActivity.GetXMLNode() ", [&] { return node(); });
}

int32_t cActivity::GetActId() {
  return WithLocation(" cActivity.GetActId() ", [&] { return getLong("ActId"); });
}

void cActivity::SetActId(int32_t pActId) {
  WithLocation(" cActivity.SetActId() ", [&] { setLong("ActId", pActId); });
}

std::string cActivity::GetType() {
  return WithLocation(" cActivity.GetType() ", [&] { return getText("Type"); });
}

void cActivity::SetType(const std::string& pType) {
  WithLocation(" cActivity.SetType() ", [&] { setPlain("Type", pType); });
}
