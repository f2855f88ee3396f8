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

// What the delete cascade asks of the graph (every net below the nets container). Each lookup
// answers as a search over the nets in container order would: the first entity that matches,
// ids compared as the plain decimal texts the nets store (the text of an element's first child
// of the key's name). The pass removes no entity and no link; the only change it makes to the
// graph, resetting the state and condition a link carries, goes through ResetLinksCarrying.
class CascadeLookups {
 public:
  // What a sub-net connector or a shape stands for in the model.
  enum class Object { State, SubProcess };

  virtual ~CascadeLookups() = default;

  // Makes now what the lookups of the whole graph keep between queries, when it is kept; a
  // lookup made afterwards costs what a later one does.
  virtual void Prepare() const {}

  // The first entity of any net that shows the activity (any type with that `ActId`), the state
  // (a "State" with that `SttId`) or the sub-process (a "Subprocess" with that `SubProId`).
  virtual xml::Node ActivityEntity(int32_t actId) const = 0;
  virtual xml::Node StateEntity(int32_t sttId) const = 0;
  virtual xml::Node SubProcessEntity(int32_t subProId) const = 0;
  // The first "InputEntity" of `net` that stands for the state (its `SttId`) or for the
  // sub-process (its `SttId` "0" and its `SubProId`); null when there is none.
  virtual xml::Node InputConnector(const xml::Node& net, Object object, int32_t id) const = 0;
  // Among the nets whose `NetId` is `netId`, the first entity that carries the state's `SttId`
  // (of any type, so an output connector counts) or the first "Subprocess" of the sub-process.
  virtual xml::Node EntityInNet(int32_t netId, Object object, int32_t id) const = 0;
  // Whether the entity has a link whose `EntityDstId` is `entityId`.
  virtual bool LinksTo(const xml::Node& entity, int32_t entityId) const = 0;
  // Whether a net whose `NetId` is `netId` holds an entity whose `EntityId` is `entityId`.
  virtual bool HoldsEntity(int32_t netId, int32_t entityId) const = 0;
  // Every link of every net that carries the state and the condition (its `SttId` and
  // `ConditionId`) gets "0" for both.
  virtual void ResetLinksCarrying(int32_t sttId, int32_t conditionId) = 0;
};

// The lookups indexed in one sweep over the graph, so that a pass over the whole model costs in
// proportion to the model and the graph together, never to their product. The index holds the
// entities and links as they stood when it was made.
class CascadeGraph final : public CascadeLookups {
 public:
  explicit CascadeGraph(const xml::Node& nets);

  xml::Node ActivityEntity(int32_t actId) const override { return shapes_.Activity(actId); }
  xml::Node StateEntity(int32_t sttId) const override { return shapes_.State(sttId); }
  xml::Node SubProcessEntity(int32_t subProId) const override { return shapes_.SubProcess(subProId); }
  xml::Node InputConnector(const xml::Node& net, Object object, int32_t id) const override;
  xml::Node EntityInNet(int32_t netId, Object object, int32_t id) const override;
  bool LinksTo(const xml::Node& entity, int32_t entityId) const override;
  bool HoldsEntity(int32_t netId, int32_t entityId) const override;
  void ResetLinksCarrying(int32_t sttId, int32_t conditionId) override;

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

  Graph::FirstEntities shapes_;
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

// The same lookups asked of the nets as they stand, each through the keyed indexes of the XML
// layer: nothing is swept first, so a pass that asks about a few model objects costs what those
// cost, whatever the size of the graph.
class KeyedGraph final : public CascadeLookups {
 public:
  explicit KeyedGraph(const xml::Node& nets) : nets_(nets) {}

  // The keyed indexes of every net's entities by the model object they show, in one walk.
  void Prepare() const override;

  xml::Node ActivityEntity(int32_t actId) const override;
  xml::Node StateEntity(int32_t sttId) const override;
  xml::Node SubProcessEntity(int32_t subProId) const override;
  xml::Node InputConnector(const xml::Node& net, Object object, int32_t id) const override;
  xml::Node EntityInNet(int32_t netId, Object object, int32_t id) const override;
  bool LinksTo(const xml::Node& entity, int32_t entityId) const override;
  bool HoldsEntity(int32_t netId, int32_t entityId) const override;
  void ResetLinksCarrying(int32_t sttId, int32_t conditionId) override;

 private:
  // The nets whose `NetId` reads `netId`, in container order.
  std::vector<xml::Node> NetsOfId(int32_t netId) const;

  xml::Node nets_;
};

}  // namespace VireoStudio
