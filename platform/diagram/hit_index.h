#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "com/event.h"
#include "geometry.h"
#include "spatial_grid.h"

// Which nodes and links of a diagram may lie under a point, found through a grid over node
// bounds and link curve bounds (spatial_grid.h), with each link's curve and path worked out once
// per change of the link or of one of its nodes. The hit tests (hit_test.h) decide among the
// items it offers with the same checks as a walk over every item; the grid only leaves out items
// that cannot pass them. It follows the diagram's change events, is built on the first question
// and redoes an entry only when asked after a change. It is a cache: before it answers it
// rebuilds itself whenever its count of items differs from the diagram's.
namespace diagram {

class FlowDiagram;
class FlowLink;
class FlowNode;

class HitIndex {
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

  // Drops every entry; the next question rebuilds. For a diagram whose items went without events.
  void forget();

  // Why the index disagrees with the diagram, or nothing when it agrees: the same items, each
  // node with its bounds and each link with its curve and path as they are now, links in the
  // diagram's order, every one found by the grid where it lies.
  std::optional<std::string> disagreement();

 private:
  struct LinkEntry {
    int64_t order = 0;  // higher is in front
    std::optional<Rect> curveBounds;
    std::optional<std::vector<Point>> path;
  };

  void follow();
  void nodeChanged(const FlowNode& node);
  void linkChanged(const FlowLink& link);
  void linkRestacked(const FlowLink& link);
  bool countsDiffer() const;
  // Brings every entry up to date: a rebuild when one is due, else the items changed since.
  void refresh();
  void rebuild();
  void applyChanges();
  LinkEntry& linkEntry(const FlowLink& link);

  FlowDiagram& diagram_;
  SpatialGrid nodeGrid_;
  SpatialGrid linkGrid_;
  std::unordered_map<const FlowLink*, LinkEntry> links_;
  std::unordered_set<const FlowNode*> dirtyNodes_;
  std::unordered_set<const FlowLink*> dirtyLinks_;
  int64_t front_ = 0;  // the order numbers of the front-most and back-most links
  int64_t back_ = 0;
  bool rebuildDue_ = true;
  std::vector<const void*> found_;
  std::vector<FlowNode*> nearNodes_;
  std::vector<FlowLink*> nearLinks_;
  com::Subscriptions subscriptions_;
};

}  // namespace diagram
