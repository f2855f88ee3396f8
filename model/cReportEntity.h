#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One shape chosen in a net of a report filter: a wrapper over an `Entity` row with the shape's
// graphic id, the id of the process element it stands for, its kind and its position.
class cReportEntity : public model::NodeWrapper {
 public:
  // Binds to a new `Entity` (`EntityId`, `BPEntityId`, `Type` empty, `Order` 0), outside any
  // document tree.
  void Create();
  int32_t GetEntityId();
  int32_t GetBPEntityId();
  xml::Node GetEntityXML();
  int32_t GetOrder();
  std::string GetType();
  void SetEntityId(int32_t pEntityId);
  void SetBPEntityId(int32_t pBPEntityId);
  // The same as SetType.
  void SetEntityType(const std::string& pType);
  void SetEntityXML(const xml::Node& pXmlEntity);
  void SetOrder(int32_t pOrder);
  void SetType(const std::string& pType);
};
