// A paste that gives back what its copy carried: the ids, the model objects, the ties of the
// pasted entities and links, and the sub-nets of refined activities.
#include "carried_restore.h"

#include <deque>
#include <optional>

#include "cActivity.h"
#include "cBusinessProcess.h"
#include "carried_kinds.h"
#include "carried_model.h"
#include "com/convert.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "node_wrapper.h"
#include "resource_assignments.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

using VireoCanvas::NumberOrNone;
using VireoCanvas::ReadText;
using VireoCanvas::WriteNumber;

// Removes every item at `pPath` below `pParent` that `pDrop` answers true for.
template <class Drop>
void RemoveWhere(const xml::Node& pParent, std::string_view pPath, Drop pDrop) {
  // The item is detached through its own parent, because the path may go several levels down, as
  // PreStates/State does.
  for (const xml::Node& item : pParent.selectNodes(pPath))
    if (pDrop(item)) item.parentNode().removeChild(item);
}

}  // namespace

CarriedRestore::CarriedRestore(const xml::Document& pDom, cBusinessProcess& pProcess,
                               const CarriedModel& pCarried, const xml::Node& pNet, bool pSameDocument)
    : dom_(pDom),
      process_(pProcess),
      carried_(pCarried),
      net_(pNet),
      netId_(VireoCanvas::ReadNumber(pNet, "NetId")),
      sameDocument_(pSameDocument),
      ids_(pDom, pProcess) {}

void CarriedRestore::Restore(const std::vector<Shape>& pShapes, const std::vector<Link>& pLinks) {
  for (const Shape& shape : pShapes)
    if (shape.carried)
      if (const std::optional<int32_t> id = NumberOrNone(shape.carried, "EntityId"))
        pastedById_[*id] = shape.entity;
  // Ids are given before any object is written, because objects refer to one another: an activity
  // restored first may name a state restored later, and Mapped would answer 0 for a state whose id
  // was not given yet.
  MapIds(pShapes);
  RestoreModelObjects();
  TieEntities(pShapes, pLinks);
  RestoreNets(pShapes, pLinks);
  RestoreReferences();
  KeepJustifiedLinks();
  // Comes last, so that the counters cover the ids given in the steps above.
  ids_.Finish();
}

// Goes by node identity, so an equal copy of a restored entity does not count as restored.
bool CarriedRestore::Restored(const xml::Node& pEntity) const { return restored_.contains(pEntity.raw()); }

bool CarriedRestore::SubNetRestored(const xml::Node& pRefined) const {
  return subNetsRestored_.contains(pRefined.raw());
}

bool CarriedRestore::ConnectorRestored(const xml::Node& pOrigin, const xml::Node& pDestination) const {
  // The pair is ordered: a connector recorded from one shape to another is not found with the two
  // exchanged.
  return connectors_.contains({pOrigin.raw(), pDestination.raw()});
}

bool CarriedRestore::LinkRestored(const xml::Node& pElement) const {
  return restoredLinks_.contains(pElement.raw());
}

// ---- Ids

std::vector<xml::Node> CarriedRestore::CarriedNetsOf(const xml::Node& pCarriedRefined) const {
  std::vector<xml::Node> nets;
  const xml::Node all = carried_.Container("Nets");
  const std::optional<int32_t> subNetId = NumberOrNone(pCarriedRefined, "SubNetId");
  if (!all || !subNetId || *subNetId == 0) return nets;
  const xml::Node subNet = xml::FindKeyed(all, "Net", "NetId", com::ToText(*subNetId));
  // The sub-net has to name the copied net as its parent. One that hangs below another net, or
  // names no parent, yields an empty list.
  if (!subNet || NumberOrNone(subNet, "NetParentId") != carried_.NetId()) return nets;
  std::set<void*> met;
  std::deque<xml::Node> waiting{subNet};
  while (!waiting.empty()) {
    const xml::Node net = waiting.front();
    waiting.pop_front();
    // The walk is breadth first along NetParentId: for sub-net 7 with children 8 and 9, and 10
    // below 8, the order is 7, 8, 9, 10. A net met before is passed over, so a loop of parents
    // ends.
    if (!met.insert(net.raw()).second) continue;
    nets.push_back(net);
    for (const xml::Node& child : xml::SelectKeyed(all, "Net", {{"NetParentId", ReadText(net, "NetId")}}))
      waiting.push_back(child);
  }
  return nets;
}

void CarriedRestore::MapEntity(const xml::Node& pCarriedEntity) {
  const std::optional<StoodFor> stood = StoodForBy(ReadText(pCarriedEntity, "Type"));
  if (!stood) return;
  const std::optional<int32_t> id = NumberOrNone(pCarriedEntity, stood->idPath);
  const xml::Node container = carried_.Container(stood->container);
  if (!id || *id <= 0 || !container) return;
  const xml::Node object = xml::FindKeyed(container, stood->item, stood->key, com::ToText(*id));
  // An id is given only when the part holds the object itself. Otherwise Mapped answers 0 for it,
  // and the pasted shape ends up untied instead of naming an unrelated object.
  if (!object) return;
  ids_.Model(*id);
  if (std::string_view(stood->container) != kSubProcessStoodFor.container) return;
  const std::optional<int32_t> state = NumberOrNone(object, "SubProcessStateId");
  // RestoreModelObjects restores the sub-process's state only if it has an id, and there may be no
  // shape that asks for one.
  if (state && *state > 0) ids_.Model(*state);
}

void CarriedRestore::MapIds(const std::vector<Shape>& pShapes) {
  for (const Shape& shape : pShapes) {
    if (!shape.carried) continue;
    MapEntity(shape.carried);
    for (const xml::Node& net : CarriedNetsOf(shape.carried)) {
      // Called for its effect: the id is recorded in ids_ and can be looked up later.
      ids_.Net(VireoCanvas::ReadNumber(net, "NetId"));
      for (const xml::Node& entity : net.selectNodes("Entities/Entity")) MapEntity(entity);
    }
  }
}

int32_t CarriedRestore::Mapped(const xml::Node& pParent, const char* pPath) const {
  // Only looks up and gives no id, so a missing id, a 0 and an id that was not given all read as
  // 0, meaning no tie.
  const std::optional<int32_t> id = NumberOrNone(pParent, pPath);
  if (!id || *id == 0) return 0;
  return ids_.ModelOf(*id).value_or(0);
}

// ---- Model objects

namespace {

// Writes the id given for the id at `pPath`, or 0 for one not given; an element missing stays so.
template <class Map>
void Remap(const xml::Node& pParent, const char* pPath, Map pMapped) {
  if (pParent.selectSingleNode(pPath)) WriteNumber(pParent, pPath, pMapped(pParent, pPath));
}

}  // namespace

void CarriedRestore::RestoreModelObjects() {
  const auto mapped = [this](const xml::Node& parent, const char* path) { return Mapped(parent, path); };
  const auto unmapped = [this](const xml::Node& item, const char* path) { return Mapped(item, path) == 0; };
  const xml::Node process = process_.GetBPXml();
  for (const StoodFor& kind : {kActivityStoodFor, kStateStoodFor, kSubProcessStoodFor}) {
    const xml::Node container = carried_.Container(kind.container);
    if (!container) continue;
    for (const xml::Node& object : xml::ChildElements(container, kind.item)) {
      // An object whose id MapIds did not give belongs to no pasted shape and is left out.
      if (Mapped(object, kind.key) == 0) continue;
      // The new ids go into a clone, so the carried object keeps its old ones.
      const xml::Node copy = object.cloneNode(true);
      Remap(copy, kind.key, mapped);
      // An activity or a state names the sub-process it belongs to; a sub-process's own id is its
      // key, mapped once already.
      if (std::string_view(kind.key) != kSubProcessStoodFor.key) Remap(copy, "SubProId", mapped);
      if (std::string_view(kind.container) == kActivityStoodFor.container) {
        // Unmapped references are removed before the others are renumbered, and each is renumbered
        // once, because Mapped expects old ids. If 5 was given as 12, asking again with 12 yields
        // 0, or the new id of a different object if 12 was carried too.
        RemoveWhere(copy, "PreStates/State", [&](const xml::Node& s) { return unmapped(s, "SttId"); });
        RemoveWhere(copy, "PosStates/State", [&](const xml::Node& s) { return unmapped(s, "SttId"); });
        RemoveWhere(copy, "PosSubProcesses/SubProcess",
                    [&](const xml::Node& s) { return unmapped(s, "SubProId"); });
        for (const char* path : {"PreStates/State", "PosStates/State"})
          for (const xml::Node& state : copy.selectNodes(path)) Remap(state, "SttId", mapped);
        for (const xml::Node& subProcess : copy.selectNodes("PosSubProcesses/SubProcess"))
          Remap(subProcess, "SubProId", mapped);
        cActivity activity;
        activity.SetActivityXML(copy);
        PruneResourceAssignments(process_, activity);
      } else if (std::string_view(kind.container) == kStateStoodFor.container) {
        // A notification of an activity without a given id stays in place with ActId 0, unlike the
        // unmapped items of the lists above, which are removed.
        for (const xml::Node& notified : copy.selectNodes("Conditions/Condition/NotifyEntity"))
          Remap(notified, "ActId", mapped);
      } else {
        Remap(copy, "SubProcessStateId", mapped);
        // Members that were not given an id are dropped, so that the pasted sub-process does not
        // claim objects that stayed behind.
        RemoveWhere(copy, "Activities/Activity", [&](const xml::Node& a) { return unmapped(a, "ActId"); });
        RemoveWhere(copy, "States/State", [&](const xml::Node& s) { return unmapped(s, "SttId"); });
        for (const xml::Node& member : copy.selectNodes("Activities/Activity"))
          Remap(member, "ActId", mapped);
        for (const xml::Node& member : copy.selectNodes("States/State")) Remap(member, "SttId", mapped);
      }
      model::Need(process.selectSingleNode(kind.container)).appendChild(copy);
      objects_.emplace_back(kind.container, copy);
    }
  }
}

// ---- Entities and links

void CarriedRestore::TieEntity(const xml::Node& pEntity, const xml::Node& pCarried) {
  const std::optional<StoodFor> stood = StoodForBy(ReadText(pCarried, "Type"));
  // Decided before the loop below, which may overwrite the very id read here: with 5 given as 12,
  // a later call would look up 12. A kind that stands for no model object counts as tied.
  const bool tied = !stood || Mapped(pCarried, stood->idPath) != 0;
  // Each id is read before it is written, so that the carried entity may be the entity itself.
  for (const char* field : {"SubProId", "ActId", "SttId"})
    if (pCarried.selectSingleNode(field)) WriteNumber(pEntity, field, Mapped(pCarried, field));
  // An untied entity has had its ids written, with 0 where none was given, but is not recorded, so
  // TieEntities leaves its links alone.
  if (!tied) return;
  restored_.insert(pEntity.raw());
  entities_.push_back(pEntity);
}

void CarriedRestore::TieLink(const xml::Node& pElement, const xml::Node& pCarried) {
  const int32_t state = Mapped(pCarried, "SttId");
  // A condition id belongs to its state, whose conditions are cloned with their ids unchanged. It
  // is therefore kept when the state is mapped and becomes 0 otherwise.
  const int32_t condition = state != 0 ? VireoCanvas::ReadNumber(pCarried, "ConditionId") : 0;
  WriteNumber(pElement, "SttId", state);
  WriteNumber(pElement, "ConditionId", condition);
  restoredLinks_.insert(pElement.raw());
  links_.push_back(pElement);
}

void CarriedRestore::TieEntities(const std::vector<Shape>& pShapes, const std::vector<Link>& pLinks) {
  // The shapes are tied before the links, because a link needs both its ends restored and its
  // destination may stand later in the list than its origin.
  for (const Shape& shape : pShapes)
    if (shape.carried) TieEntity(shape.entity, shape.carried);
  for (const Link& link : pLinks) {
    const xml::Node destination =
        VireoCanvas::EntityById(net_, VireoCanvas::ReadNumber(link.element, "EntityDstId"));
    // A link with only one restored end, or without a carried counterpart, is left as it is.
    if (link.carried && Restored(link.origin) && destination && Restored(destination))
      TieLink(link.element, link.carried);
  }
}

}  // namespace VireoStudio
