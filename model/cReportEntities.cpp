/*
 * Keeps the entity rows of one net by turning an int32 id into a numeric key and passing it to
 * items_, which works on the XML container. The graphic and process lookups share that path and
 * differ only in the field their key names. SetEntitiesXML supplies the container and so has to
 * come first; cReportNet calls it at every binding.
 */
#include "cReportEntities.h"

#include "com/location.h"

using com::WithLocation;

namespace {

// A double holds every int32 exactly, so two different ids cannot fall together: 2147483647
// becomes 2147483647.0.
model::NumericKey GraphicId(int32_t id) { return {"EntityId", double(id)}; }
// items_ is constructed with EntityId as its key, so a search by process id has to name its own
// field. A row with EntityId 12 and BPEntityId 3 answers to GraphicId(12) and ProcessId(3).
model::NumericKey ProcessId(int32_t id) { return {"BPEntityId", double(id)}; }

}  // namespace

void cReportEntities::AddEntity(const std::shared_ptr<cReportEntity>& pEntity) {
  WithLocation(" cReportEntities.AddEntity() ", [&] { items_.add(model::Need(pEntity).GetEntityXML()); });
}

bool cReportEntities::ExistEntity(int32_t pEntityId) {
  return WithLocation(" cReportEntities.ExistEntity() ",
                      [&] { return !items_.findNumeric({GraphicId(pEntityId)}).isNull(); });
}

bool cReportEntities::ExistBPEntity(int32_t pBPEntityId) {
  return WithLocation(" cReportEntities.ExistBPEntity() ",
                      [&] { return !items_.findNumeric({ProcessId(pBPEntityId)}).isNull(); });
}

model::Collection<cReportEntity> cReportEntities::GetEntitiesAsCollection() {
  return WithLocation(" cReportEntities.GetEntitiesAsCollection() ", [&] { return items_.all(); });
}

xml::Node cReportEntities::GetEntitiesXML() {
  return WithLocation(" cReportEntities.GetEntitiesXML() ", [&] { return items_.node(); });
}

std::shared_ptr<cReportEntity> cReportEntities::GetEntityByGraphicId(int32_t pEntityId) {
  return WithLocation(" cReportEntities.GetEntityByGraphicId() ",
                      [&] { return items_.getNumeric({GraphicId(pEntityId)}); });
}

std::shared_ptr<cReportEntity> cReportEntities::GetEntityByProcessId(int32_t pBPEntityId) {
  return WithLocation(" cReportEntities.GetEntityByProcessId() ",
                      [&] { return items_.getNumeric({ProcessId(pBPEntityId)}); });
}

void cReportEntities::RemoveAllEntities() {
  WithLocation(" cReportEntities.RemoveAllEntities() ", [&] { items_.removeAll(); });
}

void cReportEntities::RemoveEntityByGraphicId(int32_t pEntityId) {
  // With two rows of EntityId 5, one call leaves the second in place and ExistEntity(5) still
  // returns true.
  WithLocation(" cReportEntities.RemoveEntityByGraphicId() ",
               [&] { items_.removeFirstNumeric({GraphicId(pEntityId)}); });
}

void cReportEntities::RemoveEntityByProcessId(int32_t pBPEntityId) {
  WithLocation(" cReportEntities.RemoveEntityByProcessId() ",
               [&] { items_.removeFirstNumeric({ProcessId(pBPEntityId)}); });
}

void cReportEntities::SetEntitiesXML(const xml::Node& pXmlEntities) {
  WithLocation(" cReportEntities.SetEntitiesXML() ", [&] { items_.setContainer(pXmlEntities); });
}
