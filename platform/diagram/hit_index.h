#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry.h"
#include "item_changes.h"
#include "spatial_grid.h"

// Which nodes and links of a diagram may lie under a point, found through a grid over node
// bounds and link curve bounds (spatial_grid.h), with each link's curve and path worked out once
// per change of the link or of one of its nodes. The hit tests (hit_test.h) decide among the
// items it offers with the same checks as a walk over every item; the grid only leaves out items
// that cannot pass them. It follows the diagram's change events (item_changes.h), is built on the
// first question and redoes an entry only when asked after a change. It is a cache: before it
// answers it rebuilds itself whenever its count of items differs from the diagram's.
namespace diagram {

class FlowDiagram;
class FlowLink;
class FlowNode;

class HitIndex final : ItemChanges::Index {
 public:
  explicit HitIndex(FlowDiagram& diagram);
  HitIndex(const HitIndex&) = delete;
  HitIndex& operator=(const HitIndex&) = delete;

  // The nodes whose bounds may hold `p`, front-most first.
  const std::vector<FlowNode*>& nodesNear(Point p);
  // The links whose curve may pass within `tolerance` of `p`, front-most first.
  const std::vector<FlowLink*>& linksNear(Point p, double tolerance);
  // The bounds of the link's curve through its points (LinkCurve) and its path (FlowLink::path),
  // as of the link's and its nodes' last change.
  const Rect& curveBounds(const FlowLink& link);
  const std::vector<Point>& path(const FlowLink& link);

  // Brings the entries up to date now, as the next question would: after the diagram was filled,
  // so that its first hit test costs what the later ones do.
  void prepare();
  // Drops every entry; the next question rebuilds. For a diagram whose items went without events.
  void forget();

  // Why the index disagrees with the diagram, or nothing when it agrees: the same items, each
  // node with its bounds and each link with its curve and path as they are now, links in the
  // diagram's order, every one found by the grid where it lies.
  std::optional<std::string> disagreement();

 private:
  struct LinkEntry {
    std::optional<Rect> curveBounds;
    std::optional<std::vector<Point>> path;
  };

  void clear() override;
  void place(const FlowNode& node) override;
  void place(const FlowLink& link) override;
  void drop(const FlowNode& node) override;
  void drop(const FlowLink& link) override;
  bool holds(size_t nodes, size_t links) const override;
  const Rect& curveBoundsOf(const FlowLink& link, LinkEntry& entry);

  SpatialGrid nodeGrid_;
  SpatialGrid linkGrid_;
  std::unordered_map<const FlowLink*, LinkEntry> links_;
  std::vector<const void*> found_;
  std::vector<FlowNode*> nearNodes_;
  std::vector<FlowLink*> nearLinks_;
  FlowDiagram& diagram_;
  ItemChanges changes_;  // last: it stops following the diagram before the entries go
};

}  // namespace diagram
