#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "xml/keyed.h"
#include "xml/xml.h"

// How the document's passes find their way through the graph part of a process document: the
// nets container, a net by its id, an entity of a net by its id or by the entity it stands for
// in the parent net, the net that holds an entity, and the first entity of any net with given
// key values. Ids are 32-bit numbers; lookups compare their plain decimal text as the nets store
// it, keys are matched as whole literal texts. A missing element that a caller needs raises 91.
namespace VireoStudio::Graph {

// `/BPDefinition/KorvanBPGraph/Nets` of the document; raises 91 when there is none.
xml::Node NetsOf(const xml::Document& document);

// The `Net` of the id; raises 91 when the container has none.
xml::Node NeedNet(const xml::Node& nets, int32_t netId);
// The first net whose `NetParentId` reads as 0 (the root net), or null.
xml::Node RootNet(const xml::Node& nets);

// The entity of the net with the id; raises 91 when the net has none (or no `Entities`).
xml::Node NeedEntity(const xml::Node& net, int32_t entityId);
// The connector of a sub-net that stands for entity `parentEntityId` of the parent net (its
// `EntityParentId`); raises 91 when the sub-net has none.
xml::Node NeedConnector(const xml::Node& net, int32_t parentEntityId);
// The entities of the net that have a link to the entity, in document order, each once.
std::vector<xml::Node> SourcesOf(const xml::Node& net, int32_t entityId);
// The net that holds the entity (the entity's `Entities` parent's parent).
xml::Node NetOfEntity(const xml::Node& entity);

// The first entity of any net, nets in container order, whose keys all match; or null.
xml::Node FirstEntity(const xml::Node& nets, std::initializer_list<xml::Key> keys);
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
