#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "xml/xml.h"

// How the document's passes find their way through the graph part of a process document: the
// nets container, a net by its id, an entity of a net by its id or by the entity it stands for
// in the parent net, the net that holds an entity, and the first entity of any net that shows a
// model object. Ids are 32-bit numbers; lookups compare their plain decimal text as the nets store
// it, keys are matched as whole literal texts. A missing element that a caller needs raises 91.
namespace VireoStudio::Graph {

// `/BPDefinition/KorvanBPGraph/Nets` of the document; raises 91 when there is none.
xml::Node NetsOf(const xml::Document& document);

// The `Net` of the id; raises 91 when the container has none.
xml::Node NeedNet(const xml::Node& nets, int32_t netId);
// The root net: among the nets whose `NetParentId` reads as 0, the one of the lowest `NetId`
// (a net whose id is no number cannot be it), wherever it stands in the container; null when
// there is none. Load, show, the passes and save all take the root net from here.
xml::Node RootNet(const xml::Node& nets);

// A climb from a net up the chain of its parent nets. Each net is passed once: a chain that
// comes back to a net already passed is a loop, so every climb ends.
class ParentClimb {
 public:
  ParentClimb(const xml::Node& nets, const xml::Node& start);
  // Goes up to the parent of the net reached last and returns it. Null at the top of the chain
  // (a `NetParentId` of 0, none, or one naming no net of the container) and at a loop.
  xml::Node Next();
  // The same, but the top of the chain raises 91 and a loop 5 "The parent nets of net N form
  // a loop", N the net whose parent closes it.
  xml::Node NeedParent();
  // After a Next that met a loop, the nets of the loop in climbing order, from the net met
  // again; empty otherwise.
  std::vector<xml::Node> Loop() const;
  // The nets passed so far, from the start.
  const std::vector<xml::Node>& Passed() const { return passed_; }

 private:
  xml::Node nets_;
  std::vector<xml::Node> passed_;
  std::optional<size_t> loopStart_;
};

// The `item` children of `container` of the first id that more than one of them holds (the
// text at `idPath` read as a number), in container order; empty when no two share an id.
std::vector<xml::Node> FirstSharedId(const xml::Node& container, const char* item, const char* idPath);
// The same for the nets of `Nets` and their `NetId`.
std::vector<xml::Node> FirstSharedNetId(const xml::Node& nets);
// The nets of the first loop of parent nets met climbing from each net in container order;
// empty when every chain of parents ends.
std::vector<xml::Node> FirstParentLoop(const xml::Node& nets);

// The entity of the net with the id; raises 91 when the net has none (or no `Entities`).
xml::Node NeedEntity(const xml::Node& net, int32_t entityId);
// The connector of a sub-net that stands for entity `parentEntityId` of the parent net (its
// `EntityParentId`); raises 91 when the sub-net has none.
xml::Node NeedConnector(const xml::Node& net, int32_t parentEntityId);
// The entities of a net that have a link to an entity, in document order, each once. The links
// of a net are read when it is first asked about; the object serves while no link changes.
class LinkSources {
 public:
  const std::vector<xml::Node>& Of(const xml::Node& net, int32_t entityId);

 private:
  using Sources = std::unordered_map<std::string, std::vector<xml::Node>>;
  std::unordered_map<void*, Sources> byNet_;
};
// The net that holds the entity (the entity's `Entities` parent's parent).
xml::Node NetOfEntity(const xml::Node& entity);

// The texts of the first child of each name an entity is looked up by (none where it has no
// such child), read in one walk of its children.
struct EntityKeys {
  explicit EntityKeys(const xml::Node& entity);
  std::optional<std::string> entityId, type, sttId, subProId, actId;
};

// The first entity of any net (nets in container order, entities in net order) that shows each
// model object: by the text of its `ActId` (of any type), of the `SttId` of a "State", of the
// `SubProId` of a "Subprocess". Made in one sweep, so a pass that looks up every model object
// stays linear.
class FirstEntities {
 public:
  explicit FirstEntities(const xml::Node& nets);
  // Empty, for a sweep made elsewhere to fill through Note, entity after entity.
  FirstEntities() = default;
  void Note(const xml::Node& entity, const EntityKeys& keys);

  // The entity whose key is the id's decimal text, or null.
  xml::Node Activity(int32_t actId) const { return Find(activities_, actId); }
  xml::Node State(int32_t sttId) const { return Find(states_, sttId); }
  xml::Node SubProcess(int32_t subProId) const { return Find(subProcesses_, subProId); }

 private:
  using ByText = std::unordered_map<std::string, xml::Node>;
  static xml::Node Find(const ByText& index, int32_t id);

  ByText activities_, states_, subProcesses_;
};
// Every entity of every net, in document order.
std::vector<xml::Node> AllEntities(const xml::Node& nets);

// 32-bit number at `path` below `element`: 91 when missing, 13 when no number, 6 when too big.
int32_t Id(const xml::Node& element, const char* path);
// The same, or none when the element is missing or holds no 32-bit number.
std::optional<int32_t> OptionalId(const xml::Node& element, const char* path);
std::string TypeOf(const xml::Node& entity);

// The entity that an "OutputEntity" connector of a sub-net leads to, climbing out of nested
// sub-nets while the entity reached is itself an output connector. A chain of parent nets that
// comes back to a net already passed is refused with error 5, so the climb always ends.
xml::Node ClimbOutOf(const xml::Node& nets, const xml::Node& subNet, const xml::Node& output);

}  // namespace VireoStudio::Graph
