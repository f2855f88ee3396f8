#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "flow_diagram.h"
#include "geometry.h"

namespace diagram {

// The rectangle that holds every node and every point of every link, from the diagram's origin
// on (so it always holds (0, 0)).
Rect ContentBounds(const FlowDiagram& diagram);

// ContentBounds of one diagram, kept in step with its change events: a change that only widens
// the bounds widens them at once; one that may narrow them (an item that reached an edge moved
// inward or went) has them worked out again, once, when they are next asked for. To tell the
// two apart it keeps the extents of the items that reach an edge (few, as a rule), so that a
// change elsewhere costs no look-up in a table of every item. Bounds worked out again after a
// few changes (a drag step of a shape that held an edge) come from the extent of every item and,
// for each side, how many items reach each value; it keeps those up to date from then on, so
// that the next such steps need no walk of the diagram, until many changes come between two
// questions (a large selection dragged), for which one walk costs no more than the changes. It
// is a cache: it starts over from the diagram after a reset and whenever its count of items
// differs from the diagram's. It follows the events from its construction on, so a view that
// creates it before it listens itself reads it up to date in its own handlers. The diagram must
// outlive it.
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

  // The extent of every item, and how many items reach each value on each side.
  struct Exact {
    using Side = std::map<double, int32_t>;
    std::unordered_map<const void*, Edges> extents;
    Side lefts, tops, rights, bottoms;
    void count(const Edges& e, int32_t by);
    void move(const void* item, const std::optional<Edges>& now);
    Edges bounds() const;
  };

  void follow();
  // The item came (`pNew`), or its extent is now `now`, or it is going when there is none.
  void changed(const void* item, const std::optional<Edges>& now, bool pNew);
  // Whether `e` lies on an edge of the bounds that is not held by the origin (which no item
  // can narrow).
  bool reachesEdge(const Edges& e) const;
  // Whether replacing `was` with `now` (or taking it away) may move an edge of the bounds inward.
  bool mayNarrow(const Edges& was, const std::optional<Edges>& now) const;
  void walk();
  void keepExact();

  FlowDiagram& diagram_;
  Edges bounds_;
  // Every item whose extent reaches an edge, with that extent; some may no longer reach one.
  std::unordered_map<const void*, Edges> edgeItems_;
  // Kept after bounds that a few changes narrowed; then it alone holds the bounds.
  std::unique_ptr<Exact> exact_;
  size_t items_ = 0;    // nodes and links, counted from the events
  size_t changes_ = 0;  // since the bounds were last asked for
  bool walkDue_ = true;
  // Whether the walk due follows changes that narrowed the bounds.
  bool narrowed_ = false;
  com::Subscriptions subscriptions_;
};

}  // namespace diagram
