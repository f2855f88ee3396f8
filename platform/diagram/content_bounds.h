#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "flow_diagram.h"
#include "geometry.h"

namespace diagram {

// The rectangle that holds every node and every point of every link, from the diagram's origin
// on (so it always holds (0, 0)).
Rect ContentBounds(const FlowDiagram& diagram);

// ContentBounds of one diagram, kept in step with its change events: it keeps the extent of
// every item and, for each side, how many items reach each value on it, so that any change (an
// item that held an edge moved inward or went among them) costs a few look-ups, never a walk of
// the diagram. It is a cache: it starts over from the diagram, walking it once, after a reset and
// whenever its count of items differs from the diagram's. It follows the events from its
// construction on, so a view that creates it before it listens itself reads it up to date in its
// own handlers. The diagram must outlive it.
class BoundsTracker {
 public:
  explicit BoundsTracker(FlowDiagram& diagram);
  BoundsTracker(const BoundsTracker&) = delete;
  BoundsTracker& operator=(const BoundsTracker&) = delete;

  // The same as ContentBounds(diagram).
  Rect bounds();
  // Whether the next bounds() walks the whole diagram.
  bool walkDue() const { return walkDue_; }

 private:
  friend Rect ContentBounds(const FlowDiagram& diagram);

  // An extent by its edges, so that widening and comparing are exact; the bounds start as the
  // origin alone.
  struct Edges {
    double left = 0, top = 0, right = 0, bottom = 0;
    static Edges Of(const FlowNode& node);
    static Edges Of(const FlowLink& link);
    void widen(const Edges& e);
    Rect rect() const { return {left, top, right - left, bottom - top}; }
  };
  // The bounds of everything the diagram holds, walking it; each item's extent goes to `each`.
  template <class Each>
  static Edges Walk(const FlowDiagram& diagram, Each each);

  // How many items reach each value on one side of the bounds.
  using Side = std::map<double, int32_t>;

  void follow();
  // The item's extent is now `now`, or it is going when there is none.
  void moved(const void* item, const std::optional<Edges>& now);
  void count(const Edges& e, int32_t by);
  void walk();

  FlowDiagram& diagram_;
  std::unordered_map<const void*, Edges> extents_;
  Side lefts_, tops_, rights_, bottoms_;
  bool walkDue_ = true;
  com::Subscriptions subscriptions_;
};

}  // namespace diagram
