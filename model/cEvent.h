#pragma once

#include <memory>
#include <string>

#include "cDispatchersConditions.h"
#include "node_wrapper.h"

// One event of an activity ("Init", "End", "Due"): a wrapper over an `Event` element that keeps
// one `cDispatchersConditions` over its `DispatchersConditions` child, made anew at each binding.
class cEvent : public model::NodeWrapper {
 public:
  // The kept condition list, the same object until the next binding.
  std::shared_ptr<cDispatchersConditions> GetDispatchersConditions();
  void SetEventXML(const xml::Node& pEventXML);
  std::string GetType();
  void SetType(const std::string& pType);
  xml::Node GetXMLNode();
  xml::Node Create();

 private:
  void MakeCollections();

  std::shared_ptr<cDispatchersConditions> conditions_;
};
