#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "graph_lookup.h"
#include "xml/xml.h"

namespace VireoStudio {

// What the delete cascade asks of the graph (every net below the nets container), indexed in
// one sweep so that a pass over the whole model costs in proportion to the model and the graph
// together, never to their product. Each lookup answers as a search over the nets in container
// order would: the first entity that matches, ids compared as the plain decimal texts the nets
// store. The index holds the entities and links as they stood when it was made; the pass
// removes none of them, and the only change it makes to the graph, resetting the state and
// condition a link carries, goes through ResetLinksCarrying.
class CascadeGraph {
 public:
  // What a sub-net connector or a shape stands for in the model.
  enum class Object { State, SubProcess };

  explicit CascadeGraph(const xml::Node& nets);

  // The first entity of any net that shows the activity (any type with that `ActId`), the state
  // (a "State" with that `SttId`) or the sub-process (a "Subprocess" with that `SubProId`).
  xml::Node ActivityEntity(int32_t actId) const { return activities_.Find(actId); }
  xml::Node StateEntity(int32_t sttId) const { return states_.Find(sttId); }
  xml::Node SubProcessEntity(int32_t subProId) const { return subProcesses_.Find(subProId); }
  // The first "InputEntity" of `net` that stands for the state (its `SttId`) or for the
  // sub-process (its `SttId` "0" and its `SubProId`); null when there is none.
  xml::Node InputConnector(const xml::Node& net, Object object, int32_t id) const;
  // Among the nets whose `NetId` is `netId`, the first entity that carries the state's `SttId`
  // (of any type, so an output connector counts) or the first "Subprocess" of the sub-process.
  xml::Node EntityInNet(int32_t netId, Object object, int32_t id) const;
  // Whether the entity has a link whose `EntityDstId` is `entityId`.
  bool LinksTo(const xml::Node& entity, int32_t entityId) const;
  // Whether a net whose `NetId` is `netId` holds an entity whose `EntityId` is `entityId`.
  bool HoldsEntity(int32_t netId, int32_t entityId) const;
  // Every link of every net that carries the state and the condition (its `SttId` and
  // `ConditionId`) gets "0" for both.
  void ResetLinksCarrying(int32_t sttId, int32_t conditionId);

 private:
  // A text id within a net or an entity (the element's node).
  using Key = std::pair<const void*, std::string>;
  // The state and the condition a link carries, as texts.
  using Stamp = std::pair<std::string, std::string>;
  struct PairHash {
    template <class First>
    size_t operator()(const std::pair<First, std::string>& key) const {
      return std::hash<First>()(key.first) * 31 + std::hash<std::string>()(key.second);
    }
  };
  using FirstOf = std::unordered_map<Key, xml::Node, PairHash>;

  void AddEntity(const xml::Node& net, const xml::Node& entity);
  void AddLinks(const xml::Node& entity);
  // The first entity of `index` within any net of the id, in container order.
  xml::Node FirstInNets(const FirstOf& index, int32_t netId, int32_t id) const;

  Graph::FirstEntities activities_;
  Graph::FirstEntities states_;
  Graph::FirstEntities subProcesses_;
  // The nets of each `NetId` text, in container order.
  std::unordered_map<std::string, std::vector<xml::Node>> netsOfId_;
  FirstOf inputsOfState_;
  FirstOf inputsOfSubProcess_;
  FirstOf carriersOfState_;
  FirstOf subProcessShapes_;
  std::unordered_set<Key, PairHash> netEntities_;
  std::unordered_set<Key, PairHash> linkTargets_;
  std::unordered_map<Stamp, std::vector<xml::Node>, PairHash> linksCarrying_;
};

}  // namespace VireoStudio
