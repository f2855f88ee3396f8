#include "cFunction.h"

#include "com/convert.h"
#include "com/location.h"
#include "kit/General.h"
#include "xml/keyed.h"

namespace VireoFormulas {

namespace {

constexpr const char* kDefault = "Default";

// The first child element of `parent` named `name`; null when there is none.
xml::Node FirstChildNamed(const xml::Node& parent, const char* name) {
  const std::vector<xml::Node> children = xml::ChildElements(parent, name);
  return children.empty() ? xml::Node() : children.front();
}

}  // namespace

xml::Node cFunction::element() const {
  if (!function_) com::Raise(com::kObjectNotSet);
  return function_;
}

xml::Node cFunction::optionalProperty(const char* pName) const {
  const xml::Node properties = FirstChildNamed(element(), "Properties");
  return properties ? FirstChildNamed(properties, pName) : xml::Node();
}

xml::Node cFunction::property(const char* pName) const {
  xml::Node field = optionalProperty(pName);
  if (!field) com::Raise(com::kObjectNotSet);
  return field;
}

int32_t cFunction::GetDefaultValue() const {
  return com::WithLocation(" cFunction.GetDefaultValue() ", [&] {
    const xml::Node field = property(kDefault);
    if (com::Trim(field.text()).empty()) xml::WriteValue(field, "0");
    return com::ToLong(field.text());
  });
}

void cFunction::SetDefaultValue(int32_t pValue) const {
  com::WithLocation(" cFunction.SetDefaultValue() ",
                    [&] { xml::WriteValue(property(kDefault), com::ToText(pValue)); });
}

void cFunction::SetDescription(const std::string& pValue) const {
  com::WithLocation(" cFunction.SetDescription() ",
                    [&] { xml::WriteValue(property("Description"), pValue); });
}

void cFunction::SetType(const std::string& pValue) const {
  com::WithLocation(" cFunction.SetType() ", [&] { xml::WriteValue(property("TypeId"), pValue); });
}

void cFunction::SetRemarks(const std::string& pValue) const {
  com::WithLocation(" cFunction.SetRemarks() ", [&] { xml::WriteValue(property("Remarks"), pValue); });
}

void cFunction::SetVersion(const std::string& pValue) const {
  com::WithLocation(" cFunction.SetVersion() ", [&] { xml::WriteValue(property("Version"), pValue); });
}

void cFunction::SetCategory(const std::string& pValue) const {
  com::WithLocation(" cFunction.SetCategory() ", [&] { xml::WriteValue(property("Category"), pValue); });
}

int32_t cFunction::GetFunctionId() const {
  return com::WithLocation(" cFunction.GetFunctionId() ", [&] { return com::ToLong(property("Id").text()); });
}

void cFunction::SetFunctionId(int32_t pId) const {
  com::WithLocation(" cFunction.SetFunctionId() ",
                    [&] { xml::WriteValue(property("Id"), com::ToText(pId)); });
}

std::string cFunction::GetDescription() const {
  return com::WithLocation(" cFunction.GetDescription() ", [&] { return property("Description").text(); });
}

std::string cFunction::GetType() const {
  return com::WithLocation(" cFunction.GetType() ", [&] { return property("TypeId").text(); });
}

std::string cFunction::GetRemarks() const {
  return com::WithLocation(" cFunction.GetRemarks() ", [&] { return property("Remarks").text(); });
}

std::string cFunction::GetVersion() const {
  return com::WithLocation(" cFunction.GetVersion() ", [&] { return property("Version").text(); });
}

std::string cFunction::GetCategory() const {
  return com::WithLocation(" cFunction.GetCategory() ", [&] { return property("Category").text(); });
}

xml::Node cFunction::GetXMLNode() const {
  return com::WithLocation(" cFunction.GetXMLNode() ", [&] { return element(); });
}

void cFunction::SetFunctionXML(const xml::Node& pElement) {
  com::WithLocation(" cFunction.SetFunctionXML() ", [&] {
    if (!pElement) com::Raise(com::kObjectRequired);
    function_ = pElement;
  });
}

xml::Node cFunction::Create(const std::string& pFolder) {
  return com::WithLocation(" cFunction.Create() ", [&] {
    function_ = kit::General::GetPattern("Function", pFolder);
    return function_;
  });
}

std::string cFunction::GetFunctionIdVertical() const {
  return com::WithLocation(" cFunction.GetFunctionIdVertical() ", [&] {
    const xml::Node field = optionalProperty("TipoVertical");
    return field ? field.text() : std::string();
  });
}

void cFunction::SetFunctionIdVertical(const std::string& pValue) const {
  com::WithLocation(" cFunction.SetFunctionIdVertical() ", [&] {
    if (const xml::Node field = optionalProperty("TipoVertical")) xml::WriteValue(field, pValue);
  });
}

}  // namespace VireoFormulas
