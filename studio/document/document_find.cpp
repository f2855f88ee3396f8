// The find over the nets of a document: collecting the activity shapes that match a text, and
// showing one of them.
#include <string>
#include <vector>

#include "activity_entities.h"
#include "cDocument.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "xml/keyed.h"

namespace entities = VireoStudio::activity_entities;

namespace {

// The hits of one net, appended in the order of its entities.
void CollectHits(const xml::Node& pNet, const std::string& pText, bool pWholeText, bool pById,
                 std::vector<Find>& pHits) {
  const xml::Node list = pNet.selectSingleNode("Entities");
  if (!list) return;
  const int32_t netId = com::ToLong(entities::TextAt(pNet, "NetId"));
  for (const xml::Node& entity : xml::ChildElements(list, "Entity")) {
    const std::string type = entities::TextAt(entity, "Type");
    if (!(pById ? entities::IsActivityKind(type) : entities::IsDescribedKind(type))) continue;
    const std::string value =
        pById ? entities::TextAt(entity, "ActId") : entities::DefaultDescription(entity);
    if (entities::IsFindHit(value, pText, pWholeText, pById))
      pHits.push_back({netId, com::ToLong(entities::TextAt(entity, "EntityId"))});
  }
}

}  // namespace

std::vector<Find> cDocument::BuscarCoincidencias(const std::string& pText, bool pWholeText, bool pById) {
  return com::WithLocation(" cDocument.BuscarCoincidencias() ", [&] {
    std::vector<Find> hits;
    if (nets_)
      for (const xml::Node& net : xml::ChildElements(nets_, "Net"))
        CollectHits(net, pText, pWholeText, pById, hits);
    if (hits.empty()) {
      Window().Diagram().setSelectedNode(nullptr);
      AvisoNoHayActividadesEvent.Raise();
    }
    return hits;
  });
}

void cDocument::Buscar(const std::string& pEntityId, int32_t pNetId) {
  com::WithLocation(" cDocument.Buscar() ", [&] {
    const int32_t entityId = com::ToLong(pEntityId);
    Window().Diagram().setSelectedNode(nullptr);
    if (pNetId != currentNetId_) SwitchToNet(pNetId);
    RevealShape(entityId);
  });
}
