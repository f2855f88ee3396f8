#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

namespace VireoFormulas {

// One function of the repository's library: a wrapper over a `Function` element whose
// `Properties` children hold the fields. The wrapper refers to the element itself, never a copy,
// so its setters change the document the element lives in. A missing field element makes its
// getter and setter raise 91; every operation raises 91 until an element is wrapped.
class cFunction {
 public:
  // `Properties/Default` as a number; a blank default is first written as "0".
  int32_t GetDefaultValue() const;
  void SetDescription(const std::string& pValue) const;
  void SetType(const std::string& pValue) const;
  void SetRemarks(const std::string& pValue) const;
  void SetVersion(const std::string& pValue) const;
  void SetCategory(const std::string& pValue) const;
  int32_t GetFunctionId() const;
  void SetFunctionId(int32_t pId) const;
  std::string GetDescription() const;
  std::string GetType() const;
  std::string GetRemarks() const;
  std::string GetVersion() const;
  std::string GetCategory() const;
  // The wrapped `Function` element itself.
  xml::Node GetXMLNode() const;
  // Wraps `pElement` (shared, not copied).
  void SetFunctionXML(const xml::Node& pElement);
  // Wraps a fresh copy of the template "Function" (`<pFolder>/Function.xml`) and returns it; when
  // the template does not load the error is raised and the wrapper keeps what it had.
  xml::Node Create(const std::string& pFolder);
  void SetDefaultValue(int32_t pValue) const;
  // `Properties/TipoVertical`: empty text when the element is missing.
  std::string GetFunctionIdVertical() const;
  // Writes `Properties/TipoVertical` when the element exists; does nothing otherwise.
  void SetFunctionIdVertical(const std::string& pValue) const;

 private:
  xml::Node property(const char* pName) const;
  xml::Node optionalProperty(const char* pName) const;
  xml::Node element() const;

  xml::Node function_;
};

}  // namespace VireoFormulas
