/*
 * Answers the delete pass's questions about shapes and links in two ways that follow the same
 * matching rules. CascadeGraph walks the nets once in its constructor and then answers from maps;
 * KeyedGraph runs a keyed query per question and checks each hit against the document. Ids arrive
 * as numbers and are turned into decimal text before they are compared, and a question without a
 * match gives an empty node or false. Both can also write: resetting links changes the document
 * itself.
 */
#include "delete_cascade_graph.h"

#include <optional>

#include "com/convert.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

// The text of the element's first child of that name, or none.
std::optional<std::string> ChildText(const xml::Node& element, const char* name) {
  // An absent child gives nullopt and an empty one gives an empty string, so callers can tell the
  // two apart.
  const xml::Node child = element.selectSingleNode(name);
  if (!child) return std::nullopt;
  return child.text();
}

// The texts of the first `SttId` and `ConditionId` of a link, and of all its `EntityDstId`.
struct LinkFields {
  std::optional<std::string> sttId, conditionId;
  std::vector<std::string> targets;

  // Reads the fields in one walk. `field` is the position in the name list, so reordering the
  // names changes which member is filled. A second `SttId` or `ConditionId` is ignored, while each
  // `EntityDstId` is kept.
  explicit LinkFields(const xml::Node& link) {
    xml::ForEachChildText(
        link, {"EntityDstId", "SttId", "ConditionId"}, [this](size_t field, std::string_view value) {
          if (field == 0)
            targets.emplace_back(value);
          else if (std::optional<std::string>& first = field == 1 ? sttId : conditionId; !first)
            first = std::string(value);
        });
  }
};

}  // namespace

CascadeGraph::CascadeGraph(const xml::Node& nets) {
  for (const xml::Node& net : xml::ChildElements(model::Need(nets), "Net")) {
    // Several nets may share an id, so each id maps to a list in document order. A net without
    // `NetId` still has its entities indexed below but cannot be reached by id.
    if (std::optional<std::string> netId = ChildText(net, "NetId")) netsOfId_[*netId].push_back(net);
    for (const xml::Node& entities : xml::ChildElements(net, "Entities"))
      for (const xml::Node& entity : xml::ChildElements(entities, "Entity")) AddEntity(net, entity);
  }
}

void CascadeGraph::AddEntity(const xml::Node& net, const xml::Node& entity) {
  // The net element's address is part of the keys, so equal ids in different nets stay apart:
  // state 5 in two nets gives two entries.
  const void* scope = net.raw();
  const Graph::EntityKeys keys(entity);
  shapes_.Note(entity, keys);
  if (keys.entityId) netEntities_.emplace(scope, *keys.entityId);
  // Takes any entity with an `SttId`, whatever its type, so an input connector counts as a carrier
  // just as a "State" shape does.
  if (keys.sttId) carriersOfState_.emplace(Key(scope, *keys.sttId), entity);
  if (keys.type == "Subprocess" && keys.subProId)
    subProcessShapes_.emplace(Key(scope, *keys.subProId), entity);
  if (keys.type == "InputEntity" && keys.sttId) {
    inputsOfState_.emplace(Key(scope, *keys.sttId), entity);
    // A connector stands for a sub-process only while its state reads "0". With `SttId` 0 and
    // `SubProId` 7 it is found for sub-process 7; with `SttId` 12 and `SubProId` 7 it is found for
    // state 12 alone.
    if (*keys.sttId == "0" && keys.subProId) inputsOfSubProcess_.emplace(Key(scope, *keys.subProId), entity);
  }
  AddLinks(entity);
}

void CascadeGraph::AddLinks(const xml::Node& entity) {
  for (const xml::Node& outLinks : xml::ChildElements(entity, "OutLinks"))
    for (const xml::Node& link : xml::ChildElements(outLinks, "Link")) {
      const LinkFields fields(link);
      for (const std::string& target : fields.targets) linkTargets_.emplace(entity.raw(), target);
      // Only links that have both fields are indexed, so the reset can write to both children
      // without checking that they exist.
      if (fields.sttId && fields.conditionId)
        linksCarrying_[Stamp(*fields.sttId, *fields.conditionId)].push_back(link);
    }
}

xml::Node CascadeGraph::InputConnector(const xml::Node& net, Object object, int32_t id) const {
  const FirstOf& index = object == Object::State ? inputsOfState_ : inputsOfSubProcess_;
  const auto found = index.find(Key(net.raw(), com::ToText(id)));
  return found == index.end() ? xml::Node() : found->second;
}

xml::Node CascadeGraph::FirstInNets(const FirstOf& index, int32_t netId, int32_t id) const {
  const auto nets = netsOfId_.find(com::ToText(netId));
  if (nets == netsOfId_.end()) return xml::Node();
  // A net that lacks the id does not end the search, since a later net with the same `NetId` may
  // hold it.
  for (const xml::Node& net : nets->second) {
    const auto found = index.find(Key(net.raw(), com::ToText(id)));
    if (found != index.end()) return found->second;
  }
  return xml::Node();
}

xml::Node CascadeGraph::EntityInNet(int32_t netId, Object object, int32_t id) const {
  return FirstInNets(object == Object::State ? carriersOfState_ : subProcessShapes_, netId, id);
}

// Answers from the targets noted during construction and does not read the entity's links again.
bool CascadeGraph::LinksTo(const xml::Node& entity, int32_t entityId) const {
  return linkTargets_.contains(Key(entity.raw(), com::ToText(entityId)));
}

bool CascadeGraph::HoldsEntity(int32_t netId, int32_t entityId) const {
  const auto nets = netsOfId_.find(com::ToText(netId));
  if (nets == netsOfId_.end()) return false;
  for (const xml::Node& net : nets->second)
    if (netEntities_.contains(Key(net.raw(), com::ToText(entityId)))) return true;
  return false;
}

void CascadeGraph::ResetLinksCarrying(int32_t sttId, int32_t conditionId) {
  // A link reset carries "0"/"0" from now on; resetting those again would write what they
  // hold, so the links leave the index once reset.
  const auto carrying = linksCarrying_.find(Stamp(com::ToText(sttId), com::ToText(conditionId)));
  if (carrying == linksCarrying_.end()) return;
  for (const xml::Node& link : carrying->second) {
    xml::WriteValue(link.selectSingleNode("SttId"), "0");
    xml::WriteValue(link.selectSingleNode("ConditionId"), "0");
  }
  linksCarrying_.erase(carrying);
}

// ---- KeyedGraph -----------------------------------------------------------------------------

namespace {

// Whether the element's first child of that name reads `text`.
bool ChildReads(const xml::Node& element, const char* name, std::string_view text) {
  // A missing child never matches, not even an empty `text`.
  const std::optional<std::string> value = ChildText(element, name);
  return value && *value == text;
}

// The first of `found` (in document order) whose first `key` child reads `text` and, with a
// `type`, whose first `Type` child reads it: a keyed query finds every item with some key
// element of the text, the cascade goes by the first one.
xml::Node FirstWith(const std::vector<xml::Node>& found, const char* key, std::string_view text,
                    std::string_view type = {}) {
  // For example, an entity with `SttId` children 4 and 9 may be found by a query for 9, but its
  // first child reads 4, so it is passed over.
  for (const xml::Node& entity : found)
    if (ChildReads(entity, key, text) && (type.empty() || ChildReads(entity, "Type", type))) return entity;
  return xml::Node();
}

// The first path starts at the nets container, the second at a single net; each must be used with
// its own starting node.
constexpr const char* kEntitiesOfNets = "Net/Entities/Entity";
constexpr const char* kEntitiesOfNet = "Entities/Entity";

xml::Node FirstInGraph(const xml::Node& nets, const char* key, int32_t id, std::string_view type = {}) {
  const std::string text = com::ToText(id);
  return FirstWith(xml::SelectKeyedAtPath(nets, kEntitiesOfNets, {{key, text}}), key, text, type);
}

xml::Node FirstInNet(const xml::Node& net, const char* key, int32_t id, std::string_view type = {}) {
  const std::string text = com::ToText(id);
  return FirstWith(xml::SelectKeyedAtPath(net, kEntitiesOfNet, {{key, text}}), key, text, type);
}

}  // namespace

void KeyedGraph::Prepare() const {
  // These are the keys the three whole-graph lookups below ask by, on the same path. A new lookup
  // by another key needs its key added here to be prepared as well.
  xml::IndexKeyedAtPath(model::Need(nets_), kEntitiesOfNets, {"ActId", "SttId", "SubProId"});
}

// No type is asked for: the first entity whose `ActId` matches counts. The state and sub-process
// lookups do name a type, because connectors carry those ids too.
xml::Node KeyedGraph::ActivityEntity(int32_t actId) const { return FirstInGraph(nets_, "ActId", actId); }

xml::Node KeyedGraph::StateEntity(int32_t sttId) const {
  return FirstInGraph(nets_, "SttId", sttId, "State");
}

xml::Node KeyedGraph::SubProcessEntity(int32_t subProId) const {
  return FirstInGraph(nets_, "SubProId", subProId, "Subprocess");
}

xml::Node KeyedGraph::InputConnector(const xml::Node& net, Object object, int32_t id) const {
  if (object == Object::State) return FirstInNet(net, "SttId", id, "InputEntity");
  const std::string text = com::ToText(id);
  // All three fields are checked on each hit, because the query only narrows by `SubProId`. A
  // connector whose `SttId` is not "0" stands for that state and is skipped.
  for (const xml::Node& entity : xml::SelectKeyedAtPath(net, kEntitiesOfNet, {{"SubProId", text}}))
    if (ChildReads(entity, "Type", "InputEntity") && ChildReads(entity, "SttId", "0") &&
        ChildReads(entity, "SubProId", text))
      return entity;
  return xml::Node();
}

std::vector<xml::Node> KeyedGraph::NetsOfId(int32_t netId) const {
  const std::string text = com::ToText(netId);
  std::vector<xml::Node> nets;
  for (const xml::Node& net : xml::SelectKeyed(model::Need(nets_), "Net", {{"NetId", text}}))
    if (ChildReads(net, "NetId", text)) nets.push_back(net);
  return nets;
}

xml::Node KeyedGraph::EntityInNet(int32_t netId, Object object, int32_t id) const {
  for (const xml::Node& net : NetsOfId(netId)) {
    // A state is matched by any entity that carries it, a sub-process only by its "Subprocess"
    // shape, as in CascadeGraph.
    const xml::Node found = object == Object::State ? FirstInNet(net, "SttId", id)
                                                    : FirstInNet(net, "SubProId", id, "Subprocess");
    if (found) return found;
  }
  return xml::Node();
}

bool KeyedGraph::LinksTo(const xml::Node& entity, int32_t entityId) const {
  const std::string text = com::ToText(entityId);
  // Reads the entity's links directly, so the answer reflects their present content and the cost
  // grows with their number.
  for (const xml::Node& link : entity.selectNodes("OutLinks/Link"))
    for (const xml::Node& target : link.selectNodes("EntityDstId"))
      if (target.text() == text) return true;
  return false;
}

bool KeyedGraph::HoldsEntity(int32_t netId, int32_t entityId) const {
  for (const xml::Node& net : NetsOfId(netId))
    if (FirstInNet(net, "EntityId", entityId)) return true;
  return false;
}

void KeyedGraph::ResetLinksCarrying(int32_t sttId, int32_t conditionId) {
  const std::string state = com::ToText(sttId), condition = com::ToText(conditionId);
  for (const xml::Node& link : xml::SelectKeyedAtPath(model::Need(nets_), "Net/Entities/Entity/OutLinks/Link",
                                                      {{"SttId", state}, {"ConditionId", condition}})) {
    // Both fields must match before either is written: resetting state 5 with condition 8 leaves a
    // link with state 5 and condition 9 alone. A match also proves that both children exist for
    // the writes below.
    if (!ChildReads(link, "SttId", state) || !ChildReads(link, "ConditionId", condition)) continue;
    xml::WriteValue(link.selectSingleNode("SttId"), "0");
    xml::WriteValue(link.selectSingleNode("ConditionId"), "0");
  }
}

}  // namespace VireoStudio
