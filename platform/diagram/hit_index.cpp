/*
 * Narrows the nodes and links of a diagram to those near a point, using one grid for each kind,
 * and caches each link's curve bounds and path. The lookups first refresh the change tracker,
 * which calls back into clear, place and drop to mend the entries before they are read. Candidates
 * come out of a grid unordered for the caller's purpose and are sorted front to back. Answers are
 * references into the index, so a candidate list holds only until the next question of the same
 * kind.
 */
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
  // The slack grows with the size of the numbers, as rounding errors do, and the 1 keeps it above
  // zero at the origin. A point at (1000, 500) asked with a tolerance of 4 gets 1505 * 1e-9, about
  // 0.0000015.
  double hair = kHair * (1 + std::abs(r.left) + std::abs(r.top) + std::abs(r.width) + std::abs(r.height) +
                         std::abs(by));
  double d = by + hair;
  return {r.left - d, r.top - d, r.width + 2 * d, r.height + 2 * d};
}

Rect CurveBoundsOf(const FlowLink& link) {
  // Measured on the flattened curve because a spline can swing outside the box of its own points.
  // The link must have at least one point, since minmax needs a non-empty range.
  std::vector<Point> curve = LinkCurve(link.ExtraPoints().all(), link.LinkStyle());
  auto [minX, maxX] = std::ranges::minmax(curve | std::views::transform(&Point::X));
  auto [minY, maxY] = std::ranges::minmax(curve | std::views::transform(&Point::Y));
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

HitIndex::HitIndex(FlowDiagram& diagram) : diagram_(diagram), changes_(diagram, *this) {}

void HitIndex::clear() {
  nodeGrid_.clear();
  linkGrid_.clear();
  links_.clear();
}

void HitIndex::place(const FlowNode& node) { nodeGrid_.set(&node, Padded(node.bounds(), 0)); }

void HitIndex::place(const FlowLink& link) {
  LinkEntry& entry = links_[&link];
  // Forgets the cached bounds and path together. The bounds are worked out again at once for the
  // grid, while the path waits until it is asked for.
  entry = {};
  linkGrid_.set(&link, Padded(curveBoundsOf(link, entry), 0));
}

void HitIndex::drop(const FlowNode& node) { nodeGrid_.remove(&node); }

void HitIndex::drop(const FlowLink& link) {
  links_.erase(&link);
  linkGrid_.remove(&link);
}

bool HitIndex::holds(size_t nodes, size_t links) const {
  return nodeGrid_.size() == nodes && linkGrid_.size() == links;
}

void HitIndex::prepare() { changes_.refresh(); }

void HitIndex::forget() { changes_.forget(); }

const Rect& HitIndex::curveBoundsOf(const FlowLink& link, LinkEntry& entry) {
  if (!entry.curveBounds) entry.curveBounds = CurveBoundsOf(link);
  return *entry.curveBounds;
}

const Rect& HitIndex::curveBounds(const FlowLink& link) {
  // Refreshing comes before the entry is looked up, since it may clear or reset entries. The
  // reference stays valid while other links are added to the map, but not once this link is
  // dropped or placed again.
  changes_.refresh();
  return curveBoundsOf(link, links_[&link]);
}

const std::vector<Point>& HitIndex::path(const FlowLink& link) {
  changes_.refresh();
  LinkEntry& entry = links_[&link];
  if (!entry.path) entry.path = link.path();
  return *entry.path;
}

const std::vector<FlowNode*>& HitIndex::nodesNear(Point p) {
  changes_.refresh();
  found_.clear();
  nodeGrid_.query(Padded({p.X, p.Y, 0, 0}, 0), found_);
  nearNodes_.clear();
  // The grid holds untyped pointers; the cast back is valid because place puts only FlowNode
  // pointers into this grid.
  for (const void* item : found_) nearNodes_.push_back(static_cast<FlowNode*>(const_cast<void*>(item)));
  std::ranges::sort(nearNodes_, std::ranges::greater{}, &FlowNode::Index);
  return nearNodes_;
}

const std::vector<FlowLink*>& HitIndex::linksNear(Point p, double tolerance) {
  changes_.refresh();
  found_.clear();
  linkGrid_.query(Padded({p.X, p.Y, 0, 0}, tolerance), found_);
  nearLinks_.clear();
  for (const void* item : found_) nearLinks_.push_back(static_cast<FlowLink*>(const_cast<void*>(item)));
  // Higher order numbers are in front. The lookup throws for a link without a number, so the
  // refresh above has to come first.
  std::ranges::sort(nearLinks_, std::ranges::greater{},
                    [this](const FlowLink* l) { return changes_.order(*l); });
  return nearLinks_;
}

std::optional<std::string> HitIndex::disagreement() {
  if (std::optional<std::string> wrong = changes_.disagreement()) return wrong;
  std::vector<const void*> found;
  auto listed = [&](const SpatialGrid& grid, const void* item, const Rect& extent) {
    found.clear();
    grid.query(extent, found);
    // Exactly one match is wanted, so an item listed twice fails as well as a missing one.
    return std::ranges::count(found, item) == 1;
  };
  for (const FlowNode& node : diagram_.nodes()) {
    Rect extent = Padded(node.bounds(), 0);
    const Rect* held = nodeGrid_.extentOf(&node);
    if (!held || !(*held == extent)) return DescribeItem("stale bounds of node", node);
    if (!listed(nodeGrid_, &node, extent)) return DescribeItem("grid misses node", node);
  }
  for (const FlowLink& link : diagram_.links()) {
    auto it = links_.find(&link);
    if (it == links_.end()) return DescribeItem("no entry for link", link);
    const LinkEntry& entry = it->second;
    Rect bounds = CurveBoundsOf(link);
    if (!entry.curveBounds || !(*entry.curveBounds == bounds))
      return DescribeItem("stale curve of link", link);
    const Rect* held = linkGrid_.extentOf(&link);
    if (!held || !(*held == Padded(bounds, 0))) return DescribeItem("stale extent of link", link);
    // A path nobody has asked for yet is no disagreement.
    if (entry.path && *entry.path != link.path()) return DescribeItem("stale path of link", link);
    if (!listed(linkGrid_, &link, *held)) return DescribeItem("grid misses link", link);
  }
  return std::nullopt;
}

}  // namespace diagram
