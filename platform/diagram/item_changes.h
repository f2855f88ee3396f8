#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "com/event.h"
#include "diagram_events.h"

// Keeps an index over a diagram's nodes and links in step with the diagram's change events: it
// notes which items were added or changed since the index was last brought up to date, and when
// asked it either hands the index those items or, when a rebuild is due, has the index place every
// item afresh. A rebuild is due at first, after the content was replaced and whenever the index's
// counts differ from the diagram's, so that the index stays a cache. Until the first build the
// events pass unnoted: the build reads everything. It also numbers the links in drawing order, so
// that an index can sort what it finds without walking the diagram's list.
namespace diagram {

class FlowDiagram;
class FlowItem;
class FlowLink;
class FlowNode;

class ItemChanges {
 public:
  // What an index does with the changes.
  class Index {
   public:
    // Drops every entry; the items are placed again before the next answer.
    virtual void clear() = 0;
    // Brings the entry of an item up to date with the item as it is now, adding it when new.
    virtual void place(const FlowNode& node) = 0;
    virtual void place(const FlowLink& link) = 0;
    // Drops the entry of an item that is about to leave the diagram.
    virtual void drop(const FlowNode& node) = 0;
    virtual void drop(const FlowLink& link) = 0;
    // Whether the index holds entries for exactly this many nodes and links.
    virtual bool holds(size_t nodes, size_t links) const = 0;

   protected:
    ~Index() = default;
  };

  ItemChanges(FlowDiagram& diagram, Index& index);
  ItemChanges(const ItemChanges&) = delete;
  ItemChanges& operator=(const ItemChanges&) = delete;

  // Brings every entry up to date: a rebuild when one is due, else the items changed since.
  void refresh();
  // Drops every entry; the next refresh rebuilds.
  void forget();
  // Notes a change the diagram does not tell of (a change of the index's own making).
  void changed(const FlowNode& node);
  // The link's place in the drawing order: higher is in front.
  int64_t order(const FlowLink& link) const { return order_.at(&link); }

  // Why the counts or the drawing order disagree with the diagram, or nothing, after taking in
  // what the events brought without the rebuild that a count mismatch would start.
  std::optional<std::string> disagreement();

 private:
  void follow();
  void nodeChanged(const FlowNode& node, ItemChange change);
  void linkChanged(const FlowLink& link, ItemChange change);
  void linkRestacked(const FlowLink& link);
  void rebuild();
  void applyChanges();
  bool countsDiffer() const;

  FlowDiagram& diagram_;
  Index& index_;
  std::unordered_map<const FlowLink*, int64_t> order_;
  std::unordered_set<const FlowNode*> dirtyNodes_;
  std::unordered_set<const FlowLink*> dirtyLinks_;
  int64_t front_ = 0;  // the order numbers of the front-most and back-most links
  int64_t back_ = 0;
  bool rebuildDue_ = true;
  com::Subscriptions subscriptions_;
};

// "what 'key'": how a disagreement names an item.
std::string DescribeItem(const char* what, const FlowItem& item);

}  // namespace diagram
