#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cRights.h"
#include "node_wrapper.h"

// A profile's grant on one diagram entity: a wrapper over an `Entity` of a profile's
// `Entities`, naming the entity by `NetId` and `EntityId` and listing its rights in `Rights`.
// Each binding makes a new rights collection, handed out until the next binding.
class cEntity : public model::NodeWrapper {
 public:
  std::shared_ptr<cRights> GetRights();
  model::Collection<cRight> GetRightsAsCollection();
  xml::Node GetRightsAsXML(bool pCloned = false);
  xml::Node Create();
  std::string GetType();
  int32_t GetNetId();
  int32_t GetSubNetId();
  int32_t GetEntityId();
  void SetType(const std::string& pType);
  void SetNetId(int32_t pNetId);
  void SetSubNetId(int32_t pSubNetId);
  void SetEntityId(int32_t pEntityId);
  xml::Node GetXMLNode();
  void SetEntityXML(const xml::Node& pEntityXML);

 private:
  void MakeCollections();

  std::shared_ptr<cRights> rights_;
};
