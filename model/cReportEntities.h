#pragma once

#include <cstdint>
#include <memory>

#include "cReportEntity.h"
#include "keyed_items.h"

// The shapes chosen in one net of a report filter: the `Entity` rows below its `Entities`
// element, found by graphic id (`EntityId`) or by process id (`BPEntityId`), both compared as
// numbers, the first row in document order winning whatever its `Type`.
class cReportEntities {
 public:
  // Appends a deep copy of the entity's element; the entity stays bound to its own. Two rows
  // with one graphic id may be stored: the caller asks ExistEntity first.
  void AddEntity(const std::shared_ptr<cReportEntity>& pEntity);
  bool ExistEntity(int32_t pEntityId);
  bool ExistBPEntity(int32_t pBPEntityId);
  model::Collection<cReportEntity> GetEntitiesAsCollection();
  xml::Node GetEntitiesXML();
  std::shared_ptr<cReportEntity> GetEntityByGraphicId(int32_t pEntityId);
  std::shared_ptr<cReportEntity> GetEntityByProcessId(int32_t pBPEntityId);
  // Removes every child node of the container, whatever its kind.
  void RemoveAllEntities();
  // Each removes the first row with the id; nothing happens when there is none.
  void RemoveEntityByGraphicId(int32_t pEntityId);
  void RemoveEntityByProcessId(int32_t pBPEntityId);
  void SetEntitiesXML(const xml::Node& pXmlEntities);

 private:
  model::KeyedItems<cReportEntity, &cReportEntity::SetEntityXML> items_{"Entity", "EntityId"};
};
