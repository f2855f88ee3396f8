#include "hit_index.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "flow_diagram.h"

namespace diagram {

namespace {

// The grid stands in front of the hit tests' own checks, which do their own arithmetic on the
// same numbers; a hair of slack on the kept extents and on the asked areas keeps rounding from
// ever leaving out an item those checks would find.
constexpr double kHair = 1e-9;

Rect Padded(const Rect& r, double by) {
  double hair = kHair * (1 + std::abs(r.left) + std::abs(r.top) + std::abs(r.width) + std::abs(r.height) +
                         std::abs(by));
  double d = by + hair;
  return {r.left - d, r.top - d, r.width + 2 * d, r.height + 2 * d};
}

Rect CurveBoundsOf(const FlowLink& link) {
  std::vector<Point> curve = LinkCurve(link.ExtraPoints().all(), link.LinkStyle());
  auto [minX, maxX] = std::ranges::minmax(curve | std::views::transform(&Point::X));
  auto [minY, maxY] = std::ranges::minmax(curve | std::views::transform(&Point::Y));
  return {minX, minY, maxX - minX, maxY - minY};
}

std::string Describe(const char* what, const FlowItem& item) {
  return std::string(what) + " '" + item.Key() + "'";
}

}  // namespace

HitIndex::HitIndex(FlowDiagram& diagram) : diagram_(diagram) { follow(); }

void HitIndex::follow() {
  // Until the first question there is nothing to keep in step: the first one builds.
  subscriptions_.listen(diagram_.NodeAddedEvent, [this](FlowNode& node) {
    if (!rebuildDue_) dirtyNodes_.insert(&node);
  });
  subscriptions_.listen(diagram_.NodeRemovedEvent, [this](FlowNode& node) {
    dirtyNodes_.erase(&node);
    nodeGrid_.remove(&node);
  });
  subscriptions_.listen(diagram_.NodeChangedEvent, [this](FlowNode& node, ItemChange c) {
    if (!rebuildDue_ && (c == ItemChange::Geometry || c == ItemChange::Appearance)) nodeChanged(node);
  });
  subscriptions_.listen(diagram_.LinkAddedEvent, [this](FlowLink& link) {
    if (rebuildDue_) return;
    // Already known when a listener's question rebuilt the index while the links were coming in.
    auto [it, added] = links_.try_emplace(&link);
    if (added) it->second.order = ++front_;
    dirtyLinks_.insert(&link);
  });
  subscriptions_.listen(diagram_.LinkRemovedEvent, [this](FlowLink& link) {
    links_.erase(&link);
    dirtyLinks_.erase(&link);
    linkGrid_.remove(&link);
  });
  subscriptions_.listen(diagram_.LinkChangedEvent, [this](FlowLink& link, ItemChange c) {
    if (rebuildDue_) return;
    if (c == ItemChange::ZOrder) linkRestacked(link);
    if (c == ItemChange::Points || c == ItemChange::Appearance) linkChanged(link);
  });
  subscriptions_.listen(diagram_.ResetEvent, [this] { forget(); });
}

void HitIndex::nodeChanged(const FlowNode& node) {
  dirtyNodes_.insert(&node);
  // A link's path ends on the outlines of its two nodes.
  for (const FlowLink& link : node.OutLinks()) linkChanged(link);
  for (const FlowLink& link : node.InLinks()) linkChanged(link);
}

void HitIndex::linkChanged(const FlowLink& link) {
  auto it = links_.find(&link);
  if (it != links_.end()) {
    it->second.curveBounds.reset();
    it->second.path.reset();
  }
  dirtyLinks_.insert(&link);
}

void HitIndex::linkRestacked(const FlowLink& link) {
  auto it = links_.find(&link);
  if (it == links_.end()) return;
  // The diagram moved the link to one end of its drawing order; the first link is the back.
  bool atBack = &*diagram_.links().begin() == &link && diagram_.linkCount() > 1;
  it->second.order = atBack ? --back_ : ++front_;
}

void HitIndex::forget() {
  rebuildDue_ = true;
  nodeGrid_.clear();
  linkGrid_.clear();
  links_.clear();
  dirtyNodes_.clear();
  dirtyLinks_.clear();
}

void HitIndex::rebuild() {
  forget();
  rebuildDue_ = false;
  for (const FlowNode& node : diagram_.nodes()) nodeGrid_.set(&node, Padded(node.bounds(), 0));
  front_ = back_ = 0;
  for (const FlowLink& link : diagram_.links()) {
    LinkEntry& entry = links_[&link];
    entry.order = ++front_;
    linkGrid_.set(&link, Padded(curveBounds(link), 0));
  }
}

void HitIndex::applyChanges() {
  for (const FlowNode* node : dirtyNodes_) nodeGrid_.set(node, Padded(node->bounds(), 0));
  for (const FlowLink* link : dirtyLinks_) linkGrid_.set(link, Padded(curveBounds(*link), 0));
  dirtyNodes_.clear();
  dirtyLinks_.clear();
}

bool HitIndex::countsDiffer() const {
  return nodeGrid_.size() != size_t(diagram_.nodes().Count()) ||
         links_.size() != size_t(diagram_.linkCount()) || linkGrid_.size() != links_.size();
}

void HitIndex::refresh() {
  if (rebuildDue_) return rebuild();
  // The changed items are all still in the diagram: it tells before an item goes.
  applyChanges();
  if (countsDiffer()) rebuild();
}

HitIndex::LinkEntry& HitIndex::linkEntry(const FlowLink& link) { return links_[&link]; }

const Rect& HitIndex::curveBounds(const FlowLink& link) {
  LinkEntry& entry = linkEntry(link);
  if (!entry.curveBounds) entry.curveBounds = CurveBoundsOf(link);
  return *entry.curveBounds;
}

const std::vector<Point>& HitIndex::path(const FlowLink& link) {
  LinkEntry& entry = linkEntry(link);
  if (!entry.path) entry.path = link.path();
  return *entry.path;
}

const std::vector<FlowNode*>& HitIndex::nodesNear(Point p) {
  refresh();
  found_.clear();
  nodeGrid_.query(Padded({p.X, p.Y, 0, 0}, 0), found_);
  nearNodes_.clear();
  for (const void* item : found_) nearNodes_.push_back(static_cast<FlowNode*>(const_cast<void*>(item)));
  std::ranges::sort(nearNodes_, std::ranges::greater{}, &FlowNode::Index);
  return nearNodes_;
}

const std::vector<FlowLink*>& HitIndex::linksNear(Point p, double tolerance) {
  refresh();
  found_.clear();
  linkGrid_.query(Padded({p.X, p.Y, 0, 0}, tolerance), found_);
  nearLinks_.clear();
  for (const void* item : found_) nearLinks_.push_back(static_cast<FlowLink*>(const_cast<void*>(item)));
  std::ranges::sort(nearLinks_, std::ranges::greater{},
                    [this](const FlowLink* l) { return links_.at(l).order; });
  return nearLinks_;
}

std::optional<std::string> HitIndex::disagreement() {
  // What the events brought in, without the rebuild that a count mismatch would start.
  if (rebuildDue_) {
    rebuild();
  } else {
    applyChanges();
  }
  if (countsDiffer()) return "item count";
  std::vector<const void*> found;
  auto listed = [&](const SpatialGrid& grid, const void* item, const Rect& extent) {
    found.clear();
    grid.query(extent, found);
    return std::ranges::count(found, item) == 1;
  };
  for (const FlowNode& node : diagram_.nodes()) {
    Rect extent = Padded(node.bounds(), 0);
    const Rect* held = nodeGrid_.extentOf(&node);
    if (!held || !(*held == extent)) return Describe("stale bounds of node", node);
    if (!listed(nodeGrid_, &node, extent)) return Describe("grid misses node", node);
  }
  std::optional<int64_t> last;
  for (const FlowLink& link : diagram_.links()) {
    auto it = links_.find(&link);
    if (it == links_.end()) return Describe("no entry for link", link);
    const LinkEntry& entry = it->second;
    if (last && entry.order <= *last) return Describe("drawing order differs at link", link);
    last = entry.order;
    Rect bounds = CurveBoundsOf(link);
    if (!entry.curveBounds || !(*entry.curveBounds == bounds)) return Describe("stale curve of link", link);
    const Rect* held = linkGrid_.extentOf(&link);
    if (!held || !(*held == Padded(bounds, 0))) return Describe("stale extent of link", link);
    if (entry.path && *entry.path != link.path()) return Describe("stale path of link", link);
    if (!listed(linkGrid_, &link, *held)) return Describe("grid misses link", link);
  }
  return std::nullopt;
}

}  // namespace diagram
