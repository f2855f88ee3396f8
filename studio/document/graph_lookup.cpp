/*
 * Finds nets and entities in a process document by the ids stored in them, and follows links and
 * parent nets from one to another. Most lookups read the XML afresh, while LinkSources and
 * FirstEntities keep indexes that show the document as it was when they were filled. Walks up the
 * parent nets go through ParentClimb, which remembers the nets passed and so ends on a loop;
 * FirstParentLoop reports such a loop, ClimbOutOf raises on it.
 */
#include "graph_lookup.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "com/com_error.h"
#include "com/convert.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace VireoStudio::Graph {

namespace {

// The `Entities` of a net, or null when it has none.
xml::Node EntitiesOf(const xml::Node& net) { return net.selectSingleNode("Entities"); }

[[noreturn]] void RaiseParentLoop(const xml::Node& net) {
  throw com::ComError(
      com::kInvalidProcedureCall,
      "The parent nets of net " + model::Need(net.selectSingleNode("NetId")).text() + " form a loop");
}

}  // namespace

xml::Node NetsOf(const xml::Document& document) {
  return model::Need(document.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets"));
}

xml::Node NeedNet(const xml::Node& nets, int32_t netId) {
  return model::Need(VireoCanvas::NetById(nets, netId));
}

xml::Node RootNet(const xml::Node& nets) {
  xml::Node root;
  std::optional<int32_t> rootId;
  for (const xml::Node& net : xml::ChildElements(model::Need(nets), "Net")) {
    // A missing or unreadable NetParentId gives an empty optional, which is unequal to 0, so such
    // a net is never taken for the root.
    if (OptionalId(net, "NetParentId") != 0) continue;
    const std::optional<int32_t> id = OptionalId(net, "NetId");
    // Strictly less, so of two nets sharing the lowest id the earlier one stays.
    if (id && (!rootId || *id < *rootId)) {
      root = net;
      rootId = id;
    }
  }
  return root;
}

ParentClimb::ParentClimb(const xml::Node& nets, const xml::Node& start) : nets_(nets), passed_{start} {}

xml::Node ParentClimb::Next() {
  if (loopStart_) return xml::Node();
  const std::optional<int32_t> parentId = OptionalId(passed_.back(), "NetParentId");
  if (!parentId || *parentId == 0) return xml::Node();
  const xml::Node parent = VireoCanvas::NetById(nets_, *parentId);
  if (!parent) return parent;
  // Where the parent of 1 is 2, of 2 is 3 and of 3 is 2, a climb from 1 has passed 1, 2, 3 when 2
  // comes up again; it is found at index 1, and Loop returns 2 and 3. The net met again is not
  // appended, so passed_ still ends with the net that closes the loop.
  const auto seen = std::find(passed_.begin(), passed_.end(), parent);
  if (seen != passed_.end()) {
    loopStart_ = size_t(seen - passed_.begin());
    return xml::Node();
  }
  passed_.push_back(parent);
  return parent;
}

xml::Node ParentClimb::NeedParent() {
  const xml::Node parent = Next();
  // Tested before Need, as a loop also yields null and would otherwise raise 91 like the top of a
  // chain.
  if (loopStart_) RaiseParentLoop(passed_.back());
  return model::Need(parent);
}

std::vector<xml::Node> ParentClimb::Loop() const {
  if (!loopStart_) return {};
  return std::vector<xml::Node>(passed_.begin() + std::ptrdiff_t(*loopStart_), passed_.end());
}

std::vector<xml::Node> FirstSharedId(const xml::Node& container, const char* item, const char* idPath) {
  std::map<int32_t, std::vector<xml::Node>> byId;
  std::optional<int32_t> shared;
  for (const xml::Node& each : xml::ChildElements(model::Need(container), item))
    if (const std::optional<int32_t> id = OptionalId(each, idPath)) {
      std::vector<xml::Node>& holders = byId[*id];
      holders.push_back(each);
      // The id whose second holder comes first wins: for 4, 7, 7, 4, 7 it is 7. The sweep still
      // runs to the end, so the third 7 is returned too.
      if (!shared && holders.size() == 2) shared = id;
    }
  return shared ? byId[*shared] : std::vector<xml::Node>();
}

std::vector<xml::Node> FirstSharedNetId(const xml::Node& nets) { return FirstSharedId(nets, "Net", "NetId"); }

std::vector<xml::Node> FirstParentLoop(const xml::Node& nets) {
  // A net whose chain was climbed to its top once needs no second climb, so each chain is
  // followed once however many nets lie below it.
  std::set<void*> ending;
  for (const xml::Node& net : xml::ChildElements(model::Need(nets), "Net")) {
    ParentClimb climb(nets, net);
    xml::Node parent = climb.Next();
    while (parent && !ending.contains(parent.raw())) parent = climb.Next();
    if (std::vector<xml::Node> loop = climb.Loop(); !loop.empty()) return loop;
    // Nets enter the set after the loop check, so it holds none but nets whose chain ends, and a
    // later climb may stop on meeting one.
    for (const xml::Node& passed : climb.Passed()) ending.insert(passed.raw());
  }
  return {};
}

xml::Node NeedEntity(const xml::Node& net, int32_t entityId) {
  return model::Need(VireoCanvas::EntityById(net, entityId));
}

xml::Node NeedConnector(const xml::Node& net, int32_t parentEntityId) {
  return model::Need(
      xml::FindKeyed(model::Need(EntitiesOf(net)), "Entity", "EntityParentId", com::ToText(parentEntityId)));
}

const std::vector<xml::Node>& LinkSources::Of(const xml::Node& net, int32_t entityId) {
  // The entry is made even for a net without Entities, so each net is read once; a link changed
  // afterwards is not seen.
  auto [known, added] = byNet_.try_emplace(net.raw());
  Sources& sources = known->second;
  if (added)
    if (xml::Node entities = EntitiesOf(net))
      for (const xml::Node& entity : xml::ChildElements(entities, "Entity"))
        for (const xml::Node& target : entity.selectNodes("OutLinks/Link/EntityDstId")) {
          std::vector<xml::Node>& list = sources[target.text()];
          // The links of one entity are read in a row, so comparing with the last entry is enough
          // to list an entity with two links to the same target once.
          if (list.empty() || !(list.back() == entity)) list.push_back(entity);
        }
  static const std::vector<xml::Node> kNone;
  auto found = sources.find(com::ToText(entityId));
  return found == sources.end() ? kNone : found->second;
}

xml::Node NetOfEntity(const xml::Node& entity) {
  return model::Need(model::Need(entity.parentNode()).parentNode());
}

EntityKeys::EntityKeys(const xml::Node& entity) {
  std::optional<std::string>* const fields[] = {&entityId, &type, &sttId, &subProId, &actId};
  xml::ForEachChildText(entity, {"EntityId", "Type", "SttId", "SubProId", "ActId"},
                        [&](size_t field, std::string_view text) {
                          if (!*fields[field]) *fields[field] = std::string(text);
                        });
}

FirstEntities::FirstEntities(const xml::Node& nets) {
  for (const xml::Node& entity : AllEntities(nets)) Note(entity, EntityKeys(entity));
}

void FirstEntities::Note(const xml::Node& entity, const EntityKeys& keys) {
  // emplace leaves an existing key alone, so the entity noted first wins; entities must therefore
  // be noted in document order.
  if (keys.actId) activities_.emplace(*keys.actId, entity);
  if (keys.type == "State" && keys.sttId) states_.emplace(*keys.sttId, entity);
  if (keys.type == "Subprocess" && keys.subProId) subProcesses_.emplace(*keys.subProId, entity);
}

xml::Node FirstEntities::Find(const ByText& index, int32_t id) {
  const auto found = index.find(com::ToText(id));
  return found == index.end() ? xml::Node() : found->second;
}

std::vector<xml::Node> AllEntities(const xml::Node& nets) {
  return model::Need(nets).selectNodes("Net/Entities/Entity");
}

int32_t Id(const xml::Node& element, const char* path) { return VireoCanvas::ReadNumber(element, path); }

std::optional<int32_t> OptionalId(const xml::Node& element, const char* path) {
  xml::Node value = element.selectSingleNode(path);
  if (!value) return std::nullopt;
  try {
    return com::ToLong(value.text());
  } catch (const com::ComError&) {
    return std::nullopt;
  }
}

std::string TypeOf(const xml::Node& entity) { return VireoCanvas::Field(entity, "Type").text(); }

xml::Node ClimbOutOf(const xml::Node& nets, const xml::Node& subNet, const xml::Node& output) {
  ParentClimb climb(nets, subNet);
  xml::Node reached = output;
  // If the output stands for entity 12 of the parent net, and 12 is an OutputEntity standing for 5
  // one net higher, the second step reaches 5 and returns it when it is of another type.
  do reached = NeedEntity(climb.NeedParent(), Id(reached, "EntityParentId"));
  while (TypeOf(reached) == "OutputEntity");
  return reached;
}

}  // namespace VireoStudio::Graph
