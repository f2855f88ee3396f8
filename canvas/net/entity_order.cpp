#include "net/entity_order.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/net_lookup.h"
#include "net/net_values.h"

namespace {

using VireoCanvas::General::gIdFromKey;

xml::Node EntityOf(const xml::Node& net, const diagram::FlowNode& node) {
  return VireoCanvas::EntityById(net, gIdFromKey(node.Key()));
}

bool IsEntity(const xml::Node& node) {
  return node.nodeType() == xml::NodeType::Element && node.nodeName() == "Entity";
}

// The entity next to `entity` in the net, after it or before it; null when there is none.
xml::Node NextEntity(xml::Node at, bool after) {
  do at = after ? at.nextSibling() : at.previousSibling();
  while (at && !IsEntity(at));
  return at;
}

// `entity` right after `previous`, unless it stands there already.
void PutAfter(const xml::Node& entities, const xml::Node& entity, const xml::Node& previous) {
  if (NextEntity(previous, true) != entity) entities.insertBefore(entity, previous.nextSibling());
}

// `entity` right before `next`, unless it stands there already.
void PutBefore(const xml::Node& entities, const xml::Node& entity, const xml::Node& next) {
  if (NextEntity(next, false) != entity) entities.insertBefore(entity, next);
}

// The entity of the nearest node drawn before the place `place` (counted from 1), or null.
xml::Node EntityDrawnBefore(const xml::Node& net, const diagram::FlowDiagram& flow, int32_t place) {
  for (int32_t at = place - 1; at >= 1; --at)
    if (const xml::Node entity = EntityOf(net, flow.nodes().Item(at))) return entity;
  return {};
}

// The positions in `pSequence` of its longest strictly rising run, not necessarily contiguous.
std::vector<bool> LongestRisingRun(const std::vector<size_t>& pSequence) {
  // tails[k]: where the rising run of length k + 1 that ends on the smallest value ends.
  std::vector<size_t> tails;
  std::vector<size_t> before(pSequence.size(), SIZE_MAX);
  for (size_t i = 0; i < pSequence.size(); ++i) {
    const auto at = std::lower_bound(tails.begin(), tails.end(), pSequence[i],
                                     [&](size_t tail, size_t value) { return pSequence[tail] < value; });
    if (at != tails.begin()) before[i] = *(at - 1);
    if (at == tails.end())
      tails.push_back(i);
    else
      *at = i;
  }
  std::vector<bool> kept(pSequence.size(), false);
  for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) kept[i] = true;
  return kept;
}

}  // namespace

namespace VireoCanvas {

void PlaceMovedEntities(const xml::Node& pNet, const diagram::FlowDiagram& pFlow,
                        std::vector<const diagram::FlowNode*> pMoved) {
  if (pMoved.empty()) return;
  const xml::Node entities = Field(pNet, "Entities");
  // Each goes after its neighbour in the drawing order once that one stands where it belongs.
  std::sort(pMoved.begin(), pMoved.end(),
            [](const diagram::FlowNode* a, const diagram::FlowNode* b) { return a->Index() < b->Index(); });
  const std::unordered_set<const diagram::FlowNode*> moved(pMoved.begin(), pMoved.end());
  for (const diagram::FlowNode* node : pMoved) {
    const xml::Node entity = EntityOf(pNet, *node);
    if (!entity) continue;
    if (const xml::Node previous = EntityDrawnBefore(pNet, pFlow, node->Index())) {
      PutAfter(entities, entity, previous);
      continue;
    }
    for (int32_t at = node->Index() + 1; at <= pFlow.nodes().Count(); ++at) {
      const diagram::FlowNode& next = pFlow.nodes().Item(at);
      if (moved.contains(&next)) continue;
      if (const xml::Node stays = EntityOf(pNet, next)) {
        PutBefore(entities, entity, stays);
        break;
      }
    }
  }
}

void OrderEntitiesAsDrawn(const xml::Node& pNet, const diagram::FlowDiagram& pFlow) {
  const xml::Node entities = Field(pNet, "Entities");
  std::unordered_map<void*, size_t> position;
  size_t count = 0;
  for (xml::Node at = entities.firstChild(); at; at = at.nextSibling())
    if (IsEntity(at)) position.emplace(at.raw(), count++);
  // The entities of the nodes in the drawing order, and where each stands in the net.
  std::vector<xml::Node> drawn;
  std::vector<size_t> places;
  for (const diagram::FlowNode& node : pFlow.nodes()) {
    const xml::Node entity = EntityOf(pNet, node);
    const auto at = entity ? position.find(entity.raw()) : position.end();
    if (at == position.end()) continue;
    drawn.push_back(entity);
    places.push_back(at->second);
  }
  if (std::is_sorted(places.begin(), places.end())) return;
  const std::vector<bool> kept = LongestRisingRun(places);
  const size_t firstKept = size_t(std::find(kept.begin(), kept.end(), true) - kept.begin());
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (kept[i]) continue;
    if (i > 0)
      PutAfter(entities, drawn[i], drawn[i - 1]);
    else
      PutBefore(entities, drawn[i], drawn[firstKept]);
  }
}

}  // namespace VireoCanvas
