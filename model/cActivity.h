#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One activity of the process: a wrapper over an `Activity` element.
class cActivity : public model::NodeWrapper {
 public:
  void SetActivityXML(const xml::Node& pXmlActivity);
  xml::Node GetXMLNode();

  int32_t GetActId();
  void SetActId(int32_t pActId);
  std::string GetType();
  void SetType(const std::string& pType);
};
