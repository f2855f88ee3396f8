#include "com/location.h"
#include "graph_lookup.h"
#include "net/net_lookup.h"
#include "save_passes.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

// The net a right names, or null when its `NetId` is missing, no number, or names no net.
xml::Node NetOfRight(const xml::Node& nets, const xml::Node& right) {
  std::optional<int32_t> netId = Graph::OptionalId(right, "NetId");
  return netId ? VireoCanvas::NetById(nets, *netId) : xml::Node();
}

// A right is stale when its net exists and no longer holds its shape.
bool IsStale(const xml::Node& nets, const xml::Node& right) {
  int32_t entityId = Graph::Id(right, "EntityId");
  xml::Node net = NetOfRight(nets, right);
  if (!net) return false;
  xml::Node entities = net.selectSingleNode("Entities");
  return !entities || !VireoCanvas::EntityById(net, entityId);
}

}  // namespace

void ActualizarEntidades(const xml::Document& document) {
  com::WithLocation(" cDocument.ActualizarEntidades() ", [&] {
    xml::Node nets = Graph::NetsOf(document);
    for (const xml::Node& rights :
         document.selectNodes("/BPDefinition/KorvanBPEngine/BusinessProcess/Profiles/Profile/Entities"))
      for (const xml::Node& right : xml::ChildElements(rights, "Entity"))
        if (IsStale(nets, right)) rights.removeChild(right);
  });
}

}  // namespace VireoStudio
