#include "content_bounds.h"

#include <algorithm>
#include <utility>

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
  subscriptions_.listen(diagram_.NodeAddedEvent, [this](FlowNode& node) { moved(&node, Edges::Of(node)); });
  subscriptions_.listen(diagram_.NodeRemovedEvent, [this](FlowNode& node) { moved(&node, std::nullopt); });
  subscriptions_.listen(diagram_.NodeChangedEvent, [this](FlowNode& node, ItemChange c) {
    if (c == ItemChange::Geometry) moved(&node, Edges::Of(node));
  });
  subscriptions_.listen(diagram_.LinkAddedEvent, [this](FlowLink& link) { moved(&link, Edges::Of(link)); });
  subscriptions_.listen(diagram_.LinkRemovedEvent, [this](FlowLink& link) { moved(&link, std::nullopt); });
  subscriptions_.listen(diagram_.LinkChangedEvent, [this](FlowLink& link, ItemChange c) {
    if (c == ItemChange::Points) moved(&link, Edges::Of(link));
  });
  subscriptions_.listen(diagram_.ResetEvent, [this] { walkDue_ = true; });
}

void BoundsTracker::count(const Edges& e, int32_t by) {
  for (auto [side, value] : {std::pair{&lefts_, e.left}, std::pair{&tops_, e.top}, std::pair{&rights_, e.right},
                             std::pair{&bottoms_, e.bottom}}) {
    auto it = side->try_emplace(value, 0).first;
    if ((it->second += by) == 0) side->erase(it);
  }
}

void BoundsTracker::moved(const void* item, const std::optional<Edges>& now) {
  if (walkDue_) return;
  const auto it = extents_.find(item);
  if (it != extents_.end()) {
    count(it->second, -1);
    if (!now) {
      extents_.erase(it);
      return;
    }
    it->second = *now;
  } else if (!now) {
    return;
  } else {
    extents_.emplace(item, *now);
  }
  count(*now, 1);
}

Rect BoundsTracker::bounds() {
  if (walkDue_ || extents_.size() != size_t(diagram_.nodes().Count()) + size_t(diagram_.linkCount())) walk();
  Edges b;
  if (!extents_.empty())
    b.widen({lefts_.begin()->first, tops_.begin()->first, rights_.rbegin()->first, bottoms_.rbegin()->first});
  return b.rect();
}

void BoundsTracker::walk() {
  extents_.clear();
  for (Side* side : {&lefts_, &tops_, &rights_, &bottoms_}) side->clear();
  Walk(diagram_, [&](const void* item, const Edges& e) {
    extents_.emplace(item, e);
    count(e, 1);
  });
  walkDue_ = false;
}

}  // namespace diagram
