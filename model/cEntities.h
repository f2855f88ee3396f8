#pragma once

#include <cstdint>
#include <memory>

#include "cEntity.h"
#include "keyed_items.h"

// The diagram entities granted to a profile: the `Entity` items of its `Entities` element,
// keyed by the pair `NetId` and `EntityId`.
class cEntities {
 public:
  bool ExistEntity(int32_t pNetId, int32_t pEntityId);
  bool AddEntity(const std::shared_ptr<cEntity>& pEntity);
  void DeleteAllEntities();
  bool DeleteEntity(int32_t pNetId, int32_t pEntityId);
  std::shared_ptr<cEntity> GetEntity(int32_t pNetId, int32_t pEntityId);
  model::Collection<cEntity> GetEntitiesAsCollection();
  void SetEntitiesXML(const xml::Node& pXmlEntities);

 private:
  model::KeyedItems<cEntity, &cEntity::SetEntityXML> items_{"Entity", "EntityId"};
};
