// The sub-nets a paste gives back with its refined activities: every net below the activity,
// its ids, its shapes' ties to the model, and the connectors of the pasted links.
#include <optional>

#include "carried_model.h"
#include "carried_restore.h"
#include "com/convert.h"
#include "graph_lookup.h"
#include "net/description_text.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

using VireoCanvas::NumberOrNone;
using VireoCanvas::ReadNumber;
using VireoCanvas::ReadText;
using VireoCanvas::WriteNumber;

// The destination of a pasted link, in the net pasted into.
xml::Node DestinationOf(const xml::Node& pNet, const CarriedRestore::Link& pLink) {
  // The link stores only its destination's entity id, so the lookup needs the net that the id
  // belongs to. The result tests false when that net holds no such entity.
  return VireoCanvas::EntityById(pNet, ReadNumber(pLink.element, "EntityDstId"));
}

// Takes the connector out of its net with the links into it, and every connector of the nets
// below that stands for it in turn.
void RemoveConnector(const xml::Node& pNet, const xml::Node& pConnector,
                     const std::vector<xml::Node>& pNets) {
  // The id serves two searches: the links in this net that lead to the connector, and the
  // connectors one net further down that name it as their EntityParentId.
  const std::string id = ReadText(pConnector, "EntityId");
  for (const xml::Node& link :
       xml::SelectKeyedAtPath(pNet, "Entities/Entity/OutLinks/Link", {{"EntityDstId", id}}))
    link.parentNode().removeChild(link);
  pConnector.parentNode().removeChild(pConnector);
  // Nesting is followed by comparing net ids, so the nets in `pNets` must already carry their
  // final NetId and NetParentId. For example, taking connector 4 out of net 7 also takes out an
  // InputEntity with EntityParentId 4 in a net whose NetParentId is 7, and the call for that one
  // goes a level deeper.
  for (const xml::Node& below : pNets) {
    if (ReadText(below, "NetParentId") != ReadText(pNet, "NetId")) continue;
    for (const xml::Node& standing :
         xml::SelectKeyedAtPath(below, "Entities/Entity", {{"EntityParentId", id}}))
      if (const std::string kind = ReadText(standing, "Type");
          kind == "InputEntity" || kind == "OutputEntity")
        RemoveConnector(below, standing, pNets);
  }
}

}  // namespace

// Works on clones that stay outside the document until they are renumbered, tied and rid of
// connectors without a link. It reads `ids_` and `pastedById_`, so both must be filled before this
// phase.
void CarriedRestore::RestoreNets(const std::vector<Shape>& pShapes, const std::vector<Link>& pLinks) {
  const xml::Node languages = dom_.selectSingleNode("/BPDefinition/Languages");
  const xml::Node nets = model::Need(Graph::NetsOf(dom_));
  for (const Shape& shape : pShapes) {
    if (!shape.carried || ReadText(shape.carried, "Type") != "Refined_Activity") continue;
    std::vector<xml::Node> copies;
    // Deep clones, because everything below rewrites ids in place and the carried nets have to
    // keep theirs.
    for (const xml::Node& carried : CarriedNetsOf(shape.carried)) copies.push_back(carried.cloneNode(true));
    if (copies.empty()) continue;
    for (const xml::Node& net : copies) {
      const std::optional<int32_t> parent = NumberOrNone(net, "NetParentId");
      // The first copy is the activity's own sub-net and hangs under the net pasted into; the
      // others follow their renumbered parent. Pasting into net 3 with carried nets 7 and 8, where
      // 8 lies below 7 and 7 becomes 12, gives net 12 the parent 3 and net 8 the parent 12.
      WriteNumber(net, "NetParentId",
                  net == copies.front() ? netId_ : ids_.NetOf(parent.value_or(0)).value_or(netId_));
      WriteNumber(net, "NetId", ids_.NetOf(ReadNumber(net, "NetId")).value_or(0));
      for (const xml::Node& entity : net.selectNodes("Entities/Entity")) {
        const std::optional<int32_t> subNet = NumberOrNone(entity, "SubNetId");
        // A SubNetId of 0 is left alone. One whose net got no id in the document becomes 0 instead
        // of naming a foreign net.
        if (subNet && *subNet != 0) WriteNumber(entity, "SubNetId", ids_.NetOf(*subNet).value_or(0));
        // The clone is both target and source here: it still holds the ids of the copy, which are
        // read and replaced in place.
        TieEntity(entity, entity);
        if (!Restored(entity)) untiedInNets_.push_back(entity);
        if (languages && entity.selectSingleNode("Properties/Description/Languages"))
          VireoCanvas::FitDescription(entity, languages);
        for (const xml::Node& link : entity.selectNodes("OutLinks/Link")) {
          TieLink(link, link);
          if (languages && link.selectSingleNode("Properties/Description/Languages"))
            VireoCanvas::FitDescription(link, languages);
        }
      }
    }
    // This has to follow the renumbering above, since removing a connector finds the nets below by
    // their new ids. It can precede the attaching because it searches `copies`, not the document.
    KeepConnectors(copies, shape.entity, pLinks);
    WriteNumber(shape.entity, "SubNetId", ReadNumber(copies.front(), "NetId"));
    for (const xml::Node& net : copies) {
      nets.appendChild(net);
      restoredNets_.push_back(net);
    }
    subNetsRestored_.insert(shape.entity.raw());
  }
}

void CarriedRestore::KeepConnectors(const std::vector<xml::Node>& pNets, const xml::Node& pRefined,
                                    const std::vector<Link>& pLinks) {
  const xml::Node subNet = pNets.front();
  for (const xml::Node& connector : subNet.selectNodes("Entities/Entity")) {
    const std::string kind = ReadText(connector, "Type");
    if (kind != "InputEntity" && kind != "OutputEntity") continue;
    // EntityParentId still holds the id the outer shape had where it was copied, which is the key
    // of `pastedById_`.
    const auto other = pastedById_.find(NumberOrNone(connector, "EntityParentId").value_or(0));
    const Link* joining = nullptr;
    // An input connector needs a link from its shape to the activity, an output connector one from
    // the activity to its shape. With several matching links the last is taken, which changes
    // nothing because they share both ends.
    if (other != pastedById_.end())
      for (const Link& link : pLinks) {
        const xml::Node destination = DestinationOf(net_, link);
        const bool into = kind == "InputEntity" && link.origin == other->second && destination == pRefined;
        const bool outOf = kind == "OutputEntity" && link.origin == pRefined && destination == other->second;
        if (into || outOf) joining = &link;
      }
    if (!joining) {
      RemoveConnector(subNet, connector, pNets);
      continue;
    }
    // From here the connector names the shape as pasted: if entity 4 of the copy became 11,
    // EntityParentId goes from 4 to 11.
    WriteNumber(connector, "EntityParentId", ReadNumber(other->second, "EntityId"));
    keptConnectors_.emplace_back(connector, other->second);
    // The pair is stored in the direction of the link, origin first, for input and output
    // connectors alike.
    connectors_.insert({joining->origin.raw(), DestinationOf(net_, *joining).raw()});
  }
  RetieConnectors();
}

// Reads the shapes' ids afresh on each call, so it can be repeated whenever those ids change.
void CarriedRestore::RetieConnectors() const {
  for (const auto& [connector, shape] : keptConnectors_) {
    WriteNumber(connector, "SttId", ReadNumber(shape, "SttId"));
    WriteNumber(connector, "SubProId", ReadNumber(shape, "SubProId"));
  }
}

}  // namespace VireoStudio
