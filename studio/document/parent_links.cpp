/*
 * Climbs from a net through its parents, following EntityParentId from entity to entity and
 * collecting the links a connector stands for. Each pass handles one parent net, and the loop ends
 * at an entity that stands for none.
 */
#include "parent_links.h"

#include "General.h"
#include "com/convert.h"
#include "graph_lookup.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace VireoStudio::Graph {

namespace {

// The entity of the parent net a connector stands for; 0 for an entity that stands for none.
int32_t StandsFor(const xml::Node& entity) { return OptionalId(entity, "EntityParentId").value_or(0); }

}  // namespace

std::vector<ParentLink> ParentLinks(const xml::Node& nets, const xml::Node& net, int32_t connectorId) {
  std::vector<ParentLink> found;
  ParentClimb climb(nets, net);
  xml::Node child = net;
  for (int32_t entityId = StandsFor(NeedEntity(net, connectorId)); entityId != 0;) {
    const xml::Node parent = climb.NeedParent();
    const xml::Node entity = NeedEntity(parent, entityId);
    // The refined activity is the parent's entity whose SubNetId is the id of the net just left:
    // coming up from net 5, the one holding 5.
    const xml::Node refined =
        model::Need(xml::FindKeyed(model::Need(parent.selectSingleNode("Entities")), "Entity", "SubNetId",
                                   com::ToText(Id(child, "NetId"))));
    const xml::Node outLinks = entity.selectSingleNode("OutLinks");
    if (const xml::Node link =
            outLinks ? xml::FindKeyed(outLinks, "Link", "EntityDstId", com::ToText(Id(refined, "EntityId")))
                     : xml::Node())
      found.push_back({parent, TypeOf(entity), General::MakeKey(entityId),
                       General::MakeKey(Id(link, "LinkId")),
                       model::Need(link.selectSingleNode("Type")).text()});
    // The entity lies in the parent net, so its EntityParentId names an entity one net further up;
    // child must move up too, or the next pass would look for the wrong SubNetId.
    entityId = StandsFor(entity);
    child = parent;
  }
  return found;
}

}  // namespace VireoStudio::Graph
