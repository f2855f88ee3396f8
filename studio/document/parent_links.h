#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "xml/xml.h"

namespace VireoStudio::Graph {

// One link of a parent net that a link from an input connector stands for: the link, in `net`,
// from the entity the connector stands for to the refined activity that owns the sub-net.
struct ParentLink {
  xml::Node net;
  std::string entityType;
  std::string entityKey;
  std::string linkKey;
  std::string linkType;
};

// The links of the parent nets that a link from the input connector `connectorId` of `net`
// stands for, nearest first: one level up for a connector that stands for an entity of the
// parent net, further up while that entity is itself an input connector. A level whose entity
// has no link to the refined activity adds none. Everything is found before the caller changes
// anything: parent nets that form a loop raise 5, and a connector, a parent net, the entity it
// stands for or the refined activity that is missing raises 91.
std::vector<ParentLink> ParentLinks(const xml::Node& nets, const xml::Node& net, int32_t connectorId);

}  // namespace VireoStudio::Graph
