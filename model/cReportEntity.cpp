/*
 * Gives typed access to one entity row: the ids and the order pass as 32-bit integers, the type as
 * text, and the values live in the bound XML element. Create or SetEntityXML must bind an element
 * before the field methods have anything to work on.
 */
#include "cReportEntity.h"

#include "com/location.h"
#include "report_rows.h"

using com::WithLocation;

void cReportEntity::Create() {
  WithLocation(" cReportEntity.Create() ", [&] {
    // The ids start as empty text, so set them before AddEntity copies the row; ids set on this
    // object afterwards do not reach the copy.
    bind(model::NewReportRow("Entity", {{"EntityId", ""}, {"BPEntityId", ""}, {"Type", ""}, {"Order", "0"}}));
  });
}

int32_t cReportEntity::GetEntityId() {
  return WithLocation(" cReportEntity.GetEntityId() ", [&] { return getLong("EntityId"); });
}

int32_t cReportEntity::GetBPEntityId() {
  return WithLocation(" cReportEntity.GetBPEntityId() ", [&] { return getLong("BPEntityId"); });
}

xml::Node cReportEntity::GetEntityXML() {
  return WithLocation(" cReportEntity.GetEntityXML() ", [&] { return node(); });
}

int32_t cReportEntity::GetOrder() {
  return WithLocation(" cReportEntity.GetOrder() ", [&] { return getLong("Order"); });
}

std::string cReportEntity::GetType() {
  return WithLocation(" cReportEntity.GetType() ", [&] { return getText("Type"); });
}

void cReportEntity::SetEntityId(int32_t pEntityId) {
  // On an entity fetched from cReportEntities this changes the stored row, which is then found
  // under the new id. Nothing here checks whether another row already has it.
  WithLocation(" cReportEntity.SetEntityId() ", [&] { setLong("EntityId", pEntityId); });
}

void cReportEntity::SetBPEntityId(int32_t pBPEntityId) {
  WithLocation(" cReportEntity.SetBPEntityId() ", [&] { setLong("BPEntityId", pBPEntityId); });
}

void cReportEntity::SetEntityType(const std::string& pType) {
  WithLocation(" cReportEntity.SetEntityType() ", [&] { setPlain("Type", pType); });
}

void cReportEntity::SetEntityXML(const xml::Node& pXmlEntity) {
  // cReportEntities passes this method to KeyedItems as a template argument, so a change of
  // signature breaks that declaration.
  WithLocation(" cReportEntity.SetEntityXML() ", [&] { bind(pXmlEntity); });
}

void cReportEntity::SetOrder(int32_t pOrder) {
  WithLocation(" cReportEntity.SetOrder() ", [&] { setLong("Order", pOrder); });
}

void cReportEntity::SetType(const std::string& pType) {
  WithLocation(" cReportEntity.SetType() ", [&] { setPlain("Type", pType); });
}
