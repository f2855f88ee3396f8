#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One function of a menu item: a wrapper over a `Function` element, whose values lie under
// `Properties`. `Properties/Default` "1" marks the item's default function.
class cFunction : public model::NodeWrapper {
 public:
  // The default mark; a blank mark is first written as "0".
  int32_t GetDefaultValue();
  void SetDescription(const std::string& pDescription);
  void SetType(const std::string& pType);
  void SetRemarks(const std::string& pRemarks);
  void SetVersion(const std::string& pVersion);
  void SetCategory(const std::string& pCategory);
  int32_t GetFunctionId();
  void SetFunctionId(int32_t pFunctionId);
  std::string GetDescription();
  std::string GetType();
  std::string GetRemarks();
  std::string GetVersion();
  std::string GetCategory();
  xml::Node GetXMLNode();
  void SetFunctionXML(const xml::Node& pXmlFunction);
  xml::Node Create();
  // Writes the mark of this function only; keeping one default is the caller's work.
  void SetDefaultValue(int32_t pValue);
};
