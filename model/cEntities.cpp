#include "cEntities.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

namespace {

// The pair key of an entity, both parts in decimal.
struct PairKey {
  PairKey(int32_t netId, int32_t entityId) : net(com::ToText(netId)), entity(com::ToText(entityId)) {}
  std::string net;
  std::string entity;
};

}  // namespace

bool cEntities::ExistEntity(int32_t pNetId, int32_t pEntityId) {
  return WithLocation(" cEntities.ExistEntity() ", [&] {
    PairKey k(pNetId, pEntityId);
    return items_.exists({xml::Key{"NetId", k.net}, xml::Key{"EntityId", k.entity}});
  });
}

bool cEntities::AddEntity(const std::shared_ptr<cEntity>& pEntity) {
  return WithLocation(" cEntities.AddEntity() ", [&] {
    items_.add(model::Need(pEntity).GetXMLNode());
    return true;
  });
}

void cEntities::DeleteAllEntities() {
  WithLocation(" cEntities.DeleteAllEntities() ", [&] { items_.removeAll(); });
}

bool cEntities::DeleteEntity(int32_t pNetId, int32_t pEntityId) {
  return WithLocation(" cEntities.DeleteEntity() ", [&] {
    PairKey k(pNetId, pEntityId);
    items_.removeFirst({xml::Key{"NetId", k.net}, xml::Key{"EntityId", k.entity}});
    return true;
  });
}

std::shared_ptr<cEntity> cEntities::GetEntity(int32_t pNetId, int32_t pEntityId) {
  return WithLocation(" cEntities.GetEntity() ", [&] {
    PairKey k(pNetId, pEntityId);
    return items_.get({xml::Key{"NetId", k.net}, xml::Key{"EntityId", k.entity}});
  });
}

model::Collection<cEntity> cEntities::GetEntitiesAsCollection() {
  return WithLocation(" cEntities.GetEntitiesAsCollection() ", [&] { return items_.all(); });
}

void cEntities::SetEntitiesXML(const xml::Node& pXmlEntities) {
  WithLocation(" cEntities.SetEntitiesXML() ", [&] { items_.setContainer(pXmlEntities); });
}
