#include "content_bounds.h"

#include <algorithm>

namespace diagram {

BoundsTracker::Edges BoundsTracker::Edges::Of(const FlowNode& node) {
  const Rect& r = node.bounds();
  return {r.left, r.top, r.right(), r.bottom()};
}

BoundsTracker::Edges BoundsTracker::Edges::Of(const FlowLink& link) {
  auto points = link.ExtraPoints().all();
  Edges e{points.front().X, points.front().Y, points.front().X, points.front().Y};
  for (Point p : points) e.widen({p.X, p.Y, p.X, p.Y});
  return e;
}

void BoundsTracker::Edges::widen(const Edges& e) {
  left = std::min(left, e.left);
  top = std::min(top, e.top);
  right = std::max(right, e.right);
  bottom = std::max(bottom, e.bottom);
}

template <class Each>
BoundsTracker::Edges BoundsTracker::Walk(const FlowDiagram& diagram, Each each) {
  Edges bounds;
  auto take = [&](const void* item, const Edges& e) {
    bounds.widen(e);
    each(item, e);
  };
  for (const FlowNode& node : diagram.nodes()) take(&node, Edges::Of(node));
  for (const FlowLink& link : diagram.links()) take(&link, Edges::Of(link));
  return bounds;
}

Rect ContentBounds(const FlowDiagram& diagram) {
  return BoundsTracker::Walk(diagram, [](const void*, const BoundsTracker::Edges&) {}).rect();
}

BoundsTracker::BoundsTracker(FlowDiagram& diagram) : diagram_(diagram) { follow(); }

void BoundsTracker::follow() {
  subscriptions_.listen(diagram_.NodeAddedEvent, [this](FlowNode& node) { added(&node, Edges::Of(node)); });
  subscriptions_.listen(diagram_.NodeRemovedEvent, [this](FlowNode& node) { moved(&node, std::nullopt); });
  subscriptions_.listen(diagram_.NodeChangedEvent, [this](FlowNode& node, ItemChange c) {
    if (c == ItemChange::Geometry) moved(&node, Edges::Of(node));
  });
  subscriptions_.listen(diagram_.LinkAddedEvent, [this](FlowLink& link) { added(&link, Edges::Of(link)); });
  subscriptions_.listen(diagram_.LinkRemovedEvent, [this](FlowLink& link) { moved(&link, std::nullopt); });
  subscriptions_.listen(diagram_.LinkChangedEvent, [this](FlowLink& link, ItemChange c) {
    if (c == ItemChange::Points) moved(&link, Edges::Of(link));
  });
  subscriptions_.listen(diagram_.ResetEvent, [this] { walkDue_ = true; });
}

void BoundsTracker::added(const void* item, const Edges& now) {
  ++items_;
  if (walkDue_) return;
  bounds_.widen(now);
  if (reachesEdge(now)) edgeItems_[item] = now;
}

void BoundsTracker::moved(const void* item, const std::optional<Edges>& now) {
  if (!now) --items_;
  if (walkDue_) return;
  // An item that is not listed reached no edge, so it cannot narrow the bounds.
  auto it = edgeItems_.find(item);
  if (it != edgeItems_.end()) {
    if (mayNarrow(it->second, now)) {
      walkDue_ = true;
      return;
    }
    edgeItems_.erase(it);
  }
  if (!now) return;
  bounds_.widen(*now);
  if (reachesEdge(*now)) edgeItems_[item] = *now;
}

bool BoundsTracker::reachesEdge(const Edges& e) const {
  const Edges& b = bounds_;
  return (b.left < 0 && e.left == b.left) || (b.top < 0 && e.top == b.top) ||
         (b.right > 0 && e.right == b.right) || (b.bottom > 0 && e.bottom == b.bottom);
}

bool BoundsTracker::mayNarrow(const Edges& was, const std::optional<Edges>& now) const {
  const Edges& b = bounds_;
  bool left = b.left < 0 && was.left == b.left && (!now || now->left > was.left);
  bool top = b.top < 0 && was.top == b.top && (!now || now->top > was.top);
  bool right = b.right > 0 && was.right == b.right && (!now || now->right < was.right);
  bool bottom = b.bottom > 0 && was.bottom == b.bottom && (!now || now->bottom < was.bottom);
  return left || top || right || bottom;
}

Rect BoundsTracker::bounds() {
  if (walkDue_ || items_ != size_t(diagram_.nodes().Count()) + size_t(diagram_.linkCount())) walk();
  return bounds_.rect();
}

void BoundsTracker::walk() {
  items_ = 0;
  bounds_ = Walk(diagram_, [&](const void*, const Edges&) { ++items_; });
  edgeItems_.clear();
  Walk(diagram_, [&](const void* item, const Edges& e) {
    if (reachesEdge(e)) edgeItems_.emplace(item, e);
  });
  walkDue_ = false;
}

}  // namespace diagram
