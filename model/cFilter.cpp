#include "cFilter.h"

#include "cCustomize.h"
#include "com/location.h"

using com::WithLocation;

namespace {

xml::Node NewCData(const cCustomize& settings, const std::string& text) {
  xml::Node cdata = settings.GetNewNode(VireoNodeCDATA);
  cdata.setText(text);
  return cdata;
}

}  // namespace

std::string cFilter::GetAtrId() {
  return WithLocation(" cFilter.GetAtrId() ", [&] { return getText("AtrId"); });
}

int32_t cFilter::GetFilterId() {
  return WithLocation(" cFilter.GetFilterId() ", [&] { return getLong("FilterId"); });
}

std::string cFilter::GetAtrValue() {
  return WithLocation(" cFilter.GetAtrValue() ", [&] { return getText("AtrValue"); });
}

std::string cFilter::GetEvalType() {
  return WithLocation(" cFilter.GetEvalType() ", [&] { return getText("EvalType"); });
}

void cFilter::SetAtrId(const std::string& pAtrId) {
  WithLocation(" cFilter.SetAtrId() ", [&] { setText("AtrId", pAtrId); });
}

void cFilter::SetFilterId(int32_t pFilterId) {
  WithLocation(" cFilter.SetFilterId() ", [&] { setLong("FilterId", pFilterId); });
}

void cFilter::SetAtrValue(const std::string& pAtrValue) {
  WithLocation(" cFilter.SetAtrValue() ",
               [&] { replaceContent("AtrValue", NewCData(cCustomize(), pAtrValue)); });
}

// Its errors carry the literal setter's location, " cFilter.SetAtrValue() ".
void cFilter::SetAtrValueAsKorvanAttribute(const std::string& pAtrValue) {
  WithLocation(" cFilter.SetAtrValue() ", [&] {
    cCustomize settings;
    xml::Node name = settings.GetNewNode(VireoNodeElement, "KORVANATTRIBUTES");
    name.appendChild(NewCData(settings, pAtrValue).cloneNode(true));
    replaceContent("AtrValue", name);
  });
}

xml::Node cFilter::GetXMLNode() {
  return WithLocation(" cFilter.GetXMLNode() ", [&] { return node(); });
}

void cFilter::SetFilterXML(const xml::Node& pFilterXML) {
  WithLocation(" cFilter.SetFilterXML() ", [&] { bind(pFilterXML); });
}

xml::Node cFilter::Create() {
  return WithLocation(" cFilter.Create() ", [&] { return bindTemplate("Filter"); });
}

void cFilter::SetEvalType(const std::string& pEvalType) {
  WithLocation(" cFilter.SetEvalType() ", [&] { setText("EvalType", pEvalType); });
}
