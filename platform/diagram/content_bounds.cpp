/*
 * Finds the rectangle around a diagram's nodes and link points, by one walk or step by step from
 * change events. The event handlers hand each new extent to changed(), which updates the cached
 * state or merely marks a walk as due; bounds() then does the due work and restarts the change
 * count. The cache is either bounds_ with edgeItems_, or exact_ alone, and neither is current
 * while walkDue_ is set.
 */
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
  // Starts from the first point, not from default Edges, whose zeros would pull the origin into
  // the link's own extent: (5, 7) and (9, 3) give 5, 3, 9, 7. The list must hold a point.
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
  // Starts at zero on all sides, so a lone node spanning 10 to 30 gives left 0 and right 30.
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

namespace {

// Changes between two questions for the bounds beyond which the extents of every item are no
// longer kept: one walk of the diagram then costs no more than following them.
constexpr size_t kFewChanges = 64;

}  // namespace

void BoundsTracker::follow() {
  subscriptions_.listen(diagram_.NodeAddedEvent, [this](FlowNode& node) { changed(&node, Edges::Of(node), true); });
  subscriptions_.listen(diagram_.NodeRemovedEvent,
                        [this](FlowNode& node) { changed(&node, std::nullopt, false); });
  subscriptions_.listen(diagram_.NodeChangedEvent, [this](FlowNode& node, ItemChange c) {
    if (c == ItemChange::Geometry) changed(&node, Edges::Of(node), false);
  });
  subscriptions_.listen(diagram_.LinkAddedEvent, [this](FlowLink& link) { changed(&link, Edges::Of(link), true); });
  subscriptions_.listen(diagram_.LinkRemovedEvent,
                        [this](FlowLink& link) { changed(&link, std::nullopt, false); });
  subscriptions_.listen(diagram_.LinkChangedEvent, [this](FlowLink& link, ItemChange c) {
    if (c == ItemChange::Points) changed(&link, Edges::Of(link), false);
  });
  subscriptions_.listen(diagram_.ResetEvent, [this] {
    walkDue_ = true;
    // Cleared so that the next bounds() takes walk() and not keepExact().
    narrowed_ = false;
    exact_.reset();
  });
}

void BoundsTracker::Exact::count(const Edges& e, int32_t by) {
  for (auto [side, value] : {std::pair{&lefts, e.left}, std::pair{&tops, e.top}, std::pair{&rights, e.right},
                             std::pair{&bottoms, e.bottom}}) {
    auto it = side->try_emplace(value, 0).first;
    // Values nobody reaches must go, since bounds() reads the first and last keys as the edges.
    // With two items at left -5, one leaving drops the count to 1 and the edge stays.
    if ((it->second += by) == 0) side->erase(it);
  }
}

void BoundsTracker::Exact::move(const void* item, const std::optional<Edges>& now) {
  const auto it = extents.find(item);
  if (it != extents.end()) {
    // The old extent is counted out before it is overwritten below; otherwise its values would
    // stay in the side maps.
    count(it->second, -1);
    if (!now) {
      extents.erase(it);
      return;
    }
    it->second = *now;
  } else if (!now) {
    return;
  } else {
    extents.emplace(item, *now);
  }
  count(*now, 1);
}

BoundsTracker::Edges BoundsTracker::Exact::bounds() const {
  Edges b;
  if (!extents.empty())
    b.widen({lefts.begin()->first, tops.begin()->first, rights.rbegin()->first, bottoms.rbegin()->first});
  return b;
}

void BoundsTracker::changed(const void* item, const std::optional<Edges>& now, bool pNew) {
  if (pNew)
    ++items_;
  else if (!now)
    --items_;
  // Counted even when a walk is already due, because bounds() chooses between walk() and
  // keepExact() by this number.
  ++changes_;
  if (walkDue_) return;
  if (exact_) {
    if (changes_ <= kFewChanges) return exact_->move(item, now);
    // Reached at the 65th change since the last question. narrowed_ is already false here, so the
    // next bounds() walks without rebuilding the tables.
    exact_.reset();
    walkDue_ = true;
    return;
  }
  // An item that is not listed reached no edge, so it cannot narrow the bounds.
  auto it = edgeItems_.find(item);
  if (it != edgeItems_.end()) {
    if (mayNarrow(it->second, now)) {
      walkDue_ = narrowed_ = true;
      return;
    }
    edgeItems_.erase(it);
  }
  if (!now) return;
  // Widening comes first, so that reachesEdge() tests against the new bounds. Entries of items
  // that no longer reach an edge may stay, as mayNarrow() compares with the current bounds_.
  bounds_.widen(*now);
  if (reachesEdge(*now)) edgeItems_[item] = *now;
}

bool BoundsTracker::reachesEdge(const Edges& e) const {
  // Exact comparison works because each edge is zero or a copy of some item's value, never a
  // computed one.
  const Edges& b = bounds_;
  return (b.left < 0 && e.left == b.left) || (b.top < 0 && e.top == b.top) ||
         (b.right > 0 && e.right == b.right) || (b.bottom > 0 && e.bottom == b.bottom);
}

// With the right edge at 100, an item going from 100 to 90 gives true, and one going to 120 gives
// false. Another item may still hold 100, hence only "may".
bool BoundsTracker::mayNarrow(const Edges& was, const std::optional<Edges>& now) const {
  const Edges& b = bounds_;
  bool left = b.left < 0 && was.left == b.left && (!now || now->left > was.left);
  bool top = b.top < 0 && was.top == b.top && (!now || now->top > was.top);
  bool right = b.right > 0 && was.right == b.right && (!now || now->right < was.right);
  bool bottom = b.bottom > 0 && was.bottom == b.bottom && (!now || now->bottom < was.bottom);
  return left || top || right || bottom;
}

Rect BoundsTracker::bounds() {
  if (walkDue_ || items_ != size_t(diagram_.nodes().Count()) + size_t(diagram_.linkCount())) {
    if (narrowed_ && changes_ <= kFewChanges)
      keepExact();
    else
      walk();
  }
  changes_ = 0;
  return exact_ ? exact_->bounds().rect() : bounds_.rect();
}

void BoundsTracker::walk() {
  exact_.reset();
  items_ = 0;
  bounds_ = Walk(diagram_, [&](const void*, const Edges&) { ++items_; });
  edgeItems_.clear();
  // A second pass is needed, as which items reach an edge is known only once bounds_ is final.
  Walk(diagram_, [&](const void* item, const Edges& e) {
    if (reachesEdge(e)) edgeItems_.emplace(item, e);
  });
  walkDue_ = narrowed_ = false;
}

void BoundsTracker::keepExact() {
  exact_ = std::make_unique<Exact>();
  edgeItems_.clear();
  Walk(diagram_, [&](const void* item, const Edges& e) {
    exact_->extents.emplace(item, e);
    exact_->count(e, 1);
  });
  items_ = exact_->extents.size();
  walkDue_ = narrowed_ = false;
}

}  // namespace diagram
