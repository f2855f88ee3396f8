#include "cFunction.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

namespace {
constexpr const char* kDefault = "Properties/Default";
}  // namespace

int32_t cFunction::GetDefaultValue() {
  return WithLocation(" cFunction.GetDefaultValue() ", [&] {
    if (com::Trim(getText(kDefault)).empty()) setLong(kDefault, 0);
    return getLong(kDefault);
  });
}

void cFunction::SetDescription(const std::string& pDescription) {
  WithLocation(" cFunction.SetDescription() ", [&] { setText("Properties/Description", pDescription); });
}

void cFunction::SetType(const std::string& pType) {
  WithLocation(" cFunction.SetType() ", [&] { setText("Properties/TypeId", pType); });
}

void cFunction::SetRemarks(const std::string& pRemarks) {
  WithLocation(" cFunction.SetRemarks() ", [&] { setText("Properties/Remarks", pRemarks); });
}

void cFunction::SetVersion(const std::string& pVersion) {
  WithLocation(" cFunction.SetVersion() ", [&] { setText("Properties/Version", pVersion); });
}

void cFunction::SetCategory(const std::string& pCategory) {
  WithLocation(" cFunction.SetCategory() ", [&] { setText("Properties/Category", pCategory); });
}

int32_t cFunction::GetFunctionId() {
  return WithLocation(" cFunction.GetFunctionId() ", [&] { return getLong("Properties/Id"); });
}

void cFunction::SetFunctionId(int32_t pFunctionId) {
  WithLocation(" cFunction.SetFunctionId() ", [&] { setLong("Properties/Id", pFunctionId); });
}

std::string cFunction::GetDescription() {
  return WithLocation(" cFunction.GetDescription() ", [&] { return getText("Properties/Description"); });
}

std::string cFunction::GetType() {
  return WithLocation(" cFunction.GetType() ", [&] { return getText("Properties/TypeId"); });
}

std::string cFunction::GetRemarks() {
  return WithLocation(" cFunction.GetRemarks() ", [&] { return getText("Properties/Remarks"); });
}

std::string cFunction::GetVersion() {
  return WithLocation(" cFunction.GetVersion() ", [&] { return getText("Properties/Version"); });
}

std::string cFunction::GetCategory() {
  return WithLocation(" cFunction.GetCategory() ", [&] { return getText("Properties/Category"); });
}

xml::Node cFunction::GetXMLNode() {
  return WithLocation(" cFunction.GetXMLNode() ", [&] { return node(); });
}

void cFunction::SetFunctionXML(const xml::Node& pXmlFunction) {
  WithLocation(" cFunction.SetFunctionXML() ", [&] { bind(pXmlFunction); });
}

xml::Node cFunction::Create() {
  return WithLocation(" cFunction.Create() ", [&] { return bindTemplate("Function"); });
}

void cFunction::SetDefaultValue(int32_t pValue) {
  WithLocation(" cFunction.SetDefaultValue() ", [&] { setLong(kDefault, pValue); });
}
