#pragma once

#include <string>

#include "node_wrapper.h"

// One right of a profile over a diagram entity, or one entry of the settings' catalogue of
// rights: a wrapper over a `Right` element, named by its `Type` ("ViewInTrace" ...).
class cRight : public model::NodeWrapper {
 public:
  xml::Node Create();
  void SetRightXML(const xml::Node& pRightXML);
  xml::Node GetXMLNode();
  std::string GetType();
  void SetType(const std::string& pType);
};
