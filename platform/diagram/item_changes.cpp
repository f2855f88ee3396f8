#include "item_changes.h"

#include "flow_diagram.h"
#include "set_emptying.h"

namespace diagram {

namespace {

// The room between the order numbers of neighbouring links, so that a link put between two
// others finds a number between theirs.
constexpr int64_t kOrderGap = int64_t(1) << 20;

}  // namespace

ItemChanges::ItemChanges(FlowDiagram& diagram, Index& index) : diagram_(diagram), index_(index) { follow(); }

void ItemChanges::follow() {
  // Until the first build there is nothing to keep in step: the build reads everything.
  subscriptions_.listen(diagram_.NodeAddedEvent, [this](FlowNode& node) {
    if (!rebuildDue_) dirtyNodes_.insert(&node);
  });
  subscriptions_.listen(diagram_.NodeRemovedEvent, [this](FlowNode& node) {
    dirtyNodes_.erase(&node);
    index_.drop(node);
  });
  subscriptions_.listen(diagram_.NodeChangedEvent, [this](FlowNode& node, ItemChange c) {
    if (!rebuildDue_) nodeChanged(node, c);
  });
  subscriptions_.listen(diagram_.LinkAddedEvent, [this](FlowLink& link) {
    if (rebuildDue_) return;
    // Already known when a listener's question rebuilt the index while the links were coming in.
    auto [it, added] = order_.try_emplace(&link);
    if (added) it->second = front_ += kOrderGap;
    dirtyLinks_.insert(&link);
  });
  subscriptions_.listen(diagram_.LinkRemovedEvent, [this](FlowLink& link) {
    order_.erase(&link);
    dirtyLinks_.erase(&link);
    index_.drop(link);
  });
  subscriptions_.listen(diagram_.LinkChangedEvent, [this](FlowLink& link, ItemChange c) {
    if (!rebuildDue_) linkChanged(link, c);
  });
  subscriptions_.listen(diagram_.ResetEvent, [this] { forget(); });
}

void ItemChanges::nodeChanged(const FlowNode& node, ItemChange change) {
  if (change != ItemChange::Geometry && change != ItemChange::Appearance) return;
  dirtyNodes_.insert(&node);
  // A link's path ends on the outlines of its two nodes. When a node moves or is resized the
  // diagram tells of each of its links itself, since their ends follow the node; a new shape
  // changes the outline alone.
  if (change != ItemChange::Appearance) return;
  for (const FlowLink& link : node.OutLinks()) dirtyLinks_.insert(&link);
  for (const FlowLink& link : node.InLinks()) dirtyLinks_.insert(&link);
}

void ItemChanges::linkChanged(const FlowLink& link, ItemChange change) {
  if (change == ItemChange::ZOrder) linkRestacked(link);
  if (change == ItemChange::Points || change == ItemChange::Appearance) dirtyLinks_.insert(&link);
}

void ItemChanges::linkRestacked(const FlowLink& link) {
  auto it = order_.find(&link);
  if (it == order_.end()) return;
  // The link's neighbours in the diagram's drawing order (the first link is the back).
  const FlowLink* before = nullptr;
  const FlowLink* after = nullptr;
  for (auto l = diagram_.links().begin(); l != diagram_.links().end(); ++l) {
    if (&*l != &link) {
      before = &*l;
      continue;
    }
    if (++l != diagram_.links().end()) after = &*l;
    break;
  }
  if (!after) {
    it->second = front_ += kOrderGap;
  } else if (!before) {
    it->second = back_ -= kOrderGap;
  } else {
    const auto lower = order_.find(before), upper = order_.find(after);
    if (lower == order_.end() || upper == order_.end() || upper->second - lower->second < 2) {
      rebuildDue_ = true;
      return;
    }
    it->second = lower->second + (upper->second - lower->second) / 2;
  }
}

void ItemChanges::changed(const FlowNode& node) { dirtyNodes_.insert(&node); }

void ItemChanges::forget() {
  rebuildDue_ = true;
  index_.clear();
  order_.clear();
  EmptySet(dirtyNodes_);
  EmptySet(dirtyLinks_);
}

void ItemChanges::rebuild() {
  forget();
  rebuildDue_ = false;
  for (const FlowNode& node : diagram_.nodes()) index_.place(node);
  front_ = back_ = 0;
  for (const FlowLink& link : diagram_.links()) {
    order_[&link] = front_ += kOrderGap;
    index_.place(link);
  }
}

void ItemChanges::applyChanges() {
  // The changed items are all still in the diagram: it tells before an item goes.
  for (const FlowNode* node : dirtyNodes_) index_.place(*node);
  for (const FlowLink* link : dirtyLinks_) index_.place(*link);
  EmptySet(dirtyNodes_);
  EmptySet(dirtyLinks_);
}

bool ItemChanges::countsDiffer() const {
  return order_.size() != size_t(diagram_.linkCount()) ||
         !index_.holds(size_t(diagram_.nodes().Count()), order_.size());
}

void ItemChanges::refresh() {
  if (rebuildDue_) return rebuild();
  applyChanges();
  if (countsDiffer()) rebuild();
}

std::optional<std::string> ItemChanges::disagreement() {
  if (rebuildDue_) {
    rebuild();
  } else {
    applyChanges();
  }
  if (countsDiffer()) return "item count";
  std::optional<int64_t> last;
  for (const FlowLink& link : diagram_.links()) {
    auto it = order_.find(&link);
    if (it == order_.end()) return DescribeItem("no entry for link", link);
    if (last && it->second <= *last) return DescribeItem("drawing order differs at link", link);
    last = it->second;
  }
  return std::nullopt;
}

std::string DescribeItem(const char* what, const FlowItem& item) {
  return std::string(what) + " '" + item.Key() + "'";
}

}  // namespace diagram
