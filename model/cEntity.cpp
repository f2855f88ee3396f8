#include "cEntity.h"

#include "com/location.h"

using com::WithLocation;

std::shared_ptr<cRights> cEntity::GetRights() {
  return WithLocation(" cEntity.GetRights() ", [&] { return rights_; });
}

model::Collection<cRight> cEntity::GetRightsAsCollection() {
  return WithLocation(" cEntity.GetRightsAsCollection() ",
                      [&] { return model::Need(rights_).GetRightsAsCollection(); });
}

xml::Node cEntity::GetRightsAsXML(bool pCloned) {
  return WithLocation(" cEntity.GetRightsAsXML() ", [&] { return container("Rights", pCloned); });
}

xml::Node cEntity::Create() {
  return WithLocation(" cEntity.Create() ", [&] {
    xml::Node made = bindTemplate("Entity");
    MakeCollections();
    return made;
  });
}

std::string cEntity::GetType() {
  return WithLocation(" cEntity.GetType() ", [&] { return getText("Type"); });
}

int32_t cEntity::GetNetId() {
  return WithLocation(" cEntity.GetNetId() ", [&] { return getLong("NetId"); });
}

int32_t cEntity::GetSubNetId() {
  return WithLocation(" cEntity.GetSubNetId() ", [&] { return getLong("SubNetId"); });
}

int32_t cEntity::GetEntityId() {
  return WithLocation(" cEntity.GetEntityId() ", [&] { return getLong("EntityId"); });
}

void cEntity::SetType(const std::string& pType) {
  WithLocation(" cEntity.SetType() ", [&] { setText("Type", pType); });
}

void cEntity::SetNetId(int32_t pNetId) {
  WithLocation(" cEntity.SetNetId() ", [&] { setLong("NetId", pNetId); });
}

void cEntity::SetSubNetId(int32_t pSubNetId) {
  WithLocation(" cEntity.SetSubNetId() ", [&] { setLong("SubNetId", pSubNetId); });
}

void cEntity::SetEntityId(int32_t pEntityId) {
  WithLocation(" cEntity.SetEntityId() ", [&] { setLong("EntityId", pEntityId); });
}

xml::Node cEntity::GetXMLNode() {
  return WithLocation(" cEntity.GetXMLNode() ", [&] { return node(); });
}

void cEntity::SetEntityXML(const xml::Node& pEntityXML) {
  WithLocation(" cEntity.SetEntityXML() ", [&] {
    bind(pEntityXML);
    MakeCollections();
  });
}

void cEntity::MakeCollections() {
  WithLocation(" cEntity.MakeCollections() ",
               [&] { remakeList<cRights, &cRights::SetRightsXML>(rights_, "Rights"); });
}
