#include "node_collection.h"

#include <algorithm>

#include "diagram_errors.h"
#include "flow_diagram.h"

namespace diagram {

namespace {

// The room between the order keys of neighbouring nodes.
constexpr int64_t kOrderGap = int64_t(1) << 20;

}  // namespace

FlowNode& NodeCollection::Add(double left, double top, double width, double height) {
  const int64_t key = frontKey();
  nodes_.push_back(std::unique_ptr<FlowNode>(new FlowNode(owner_, {left, top, width, height})));
  FlowNode& node = *nodes_.back();
  node.order_ = key;
  owner_.NodeAddedEvent.Raise(node);
  return node;
}

FlowNode& NodeCollection::Item(const std::string& key) const {
  FlowNode* node = find(key);
  if (!node) RaiseMissingKey(key);
  return *node;
}

FlowNode& NodeCollection::Item(int32_t index) const {
  if (index < 1 || index > Count()) RaiseOutOfRange();
  return *nodes_[static_cast<size_t>(index - 1)];
}

void NodeCollection::Clear() { owner_.clear(); }

void NodeCollection::adopt(std::unique_ptr<FlowNode> node, bool keepKey) {
  node->owner_ = &owner_;
  if (keepKey) {
    keys_.rekey(*node, {}, node->Key());
  } else {
    node->key_.clear();
  }
  node->order_ = frontKey();
  nodes_.push_back(std::move(node));
}

void NodeCollection::restack(FlowNode& node, int32_t position) {
  if (position != kZOrderFront && position != kZOrderBack) RaiseBadArgument("The z-order is 0 or 1");
  const size_t at = placeOf(node);
  if (position == kZOrderFront) {
    node.order_ = frontKey();
    MoveItem(nodes_, at, nodes_.size() - 1);
  } else {
    node.order_ = nodes_.front()->order_ - kOrderGap;
    MoveItem(nodes_, at, 0);
  }
  node.changed(ItemChange::ZOrder);
}

void NodeCollection::place(FlowNode& node, const FlowNode* after) {
  const size_t from = placeOf(node);
  const std::optional<size_t> behind = after ? std::optional<size_t>(placeOf(*after)) : std::nullopt;
  if (!MoveAfter(nodes_, from, behind)) return;
  keyBetweenNeighbours(!behind ? 0 : *behind < from ? *behind + 1 : *behind);
  node.changed(ItemChange::ZOrder);
}

void NodeCollection::dropRemoved(size_t from) {
  from = std::min(from, nodes_.size());
  nodes_.erase(
      std::remove_if(nodes_.begin() + long(from), nodes_.end(), [](const auto& n) { return n->removing_; }),
      nodes_.end());
}

size_t NodeCollection::placeOf(const FlowNode& node) const {
  const auto at = std::lower_bound(nodes_.begin(), nodes_.end(), node.order_,
                                   [](const auto& other, int64_t key) { return other->order_ < key; });
  return size_t(at - nodes_.begin());
}

int64_t NodeCollection::frontKey() const { return nodes_.empty() ? 0 : nodes_.back()->order_ + kOrderGap; }

void NodeCollection::keyBetweenNeighbours(size_t place) {
  const bool first = place == 0, last = place + 1 == nodes_.size();
  if (first && last) return;
  const int64_t below = first ? nodes_[1]->order_ - 2 * kOrderGap : nodes_[place - 1]->order_;
  const int64_t above = last ? below + 2 * kOrderGap : nodes_[place + 1]->order_;
  if (above - below >= 2) {
    nodes_[place]->order_ = below + (above - below) / 2;
    return;
  }
  for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->order_ = int64_t(i) * kOrderGap;
}

}  // namespace diagram
