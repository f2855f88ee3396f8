#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One filter of a menu item: a wrapper over a `Filter` element, a test of the process attribute
// `AtrId` by the comparison `EvalType` against `AtrValue`. The value is held either as a literal
// (one CDATA section) or as the name of a built-in attribute (one `KORVANATTRIBUTES` element
// holding a CDATA section); both read back as the same text.
class cFilter : public model::NodeWrapper {
 public:
  std::string GetAtrId();
  int32_t GetFilterId();
  std::string GetAtrValue();
  std::string GetEvalType();
  void SetAtrId(const std::string& pAtrId);
  void SetFilterId(int32_t pFilterId);
  // The value becomes the literal `pAtrValue`, whatever `AtrValue` held before.
  void SetAtrValue(const std::string& pAtrValue);
  // The value becomes the built-in attribute named `pAtrValue`, whatever `AtrValue` held before.
  void SetAtrValueAsKorvanAttribute(const std::string& pAtrValue);
  xml::Node GetXMLNode();
  void SetFilterXML(const xml::Node& pFilterXML);
  xml::Node Create();
  void SetEvalType(const std::string& pEvalType);
};
