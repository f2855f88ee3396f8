#include "node_collection.h"

#include <algorithm>

#include "diagram_errors.h"
#include "flow_diagram.h"

namespace diagram {

FlowNode& NodeCollection::Add(double left, double top, double width, double height) {
  nodes_.push_back(std::unique_ptr<FlowNode>(new FlowNode(owner_, {left, top, width, height})));
  FlowNode& node = *nodes_.back();
  node.index_ = Count();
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
  nodes_.push_back(std::move(node));
  nodes_.back()->index_ = Count();
}

void NodeCollection::restack(FlowNode& node, int32_t position) {
  if (position != kZOrderFront && position != kZOrderBack) RaiseBadArgument("The z-order is 0 or 1");
  auto at = nodes_.begin() + (node.index_ - 1);
  if (position == kZOrderFront) {
    std::rotate(at, at + 1, nodes_.end());
  } else {
    std::rotate(nodes_.begin(), at, at + 1);
  }
  renumber(0);
  node.changed(ItemChange::ZOrder);
}

void NodeCollection::place(FlowNode& node, const FlowNode* after) {
  const size_t from = static_cast<size_t>(node.index_ - 1);
  if (!MoveAfter(nodes_, from, after ? std::optional<size_t>(after->index_ - 1) : std::nullopt)) return;
  renumber(0);
  node.changed(ItemChange::ZOrder);
}

void NodeCollection::dropRemoved(size_t from) {
  from = std::min(from, nodes_.size());
  nodes_.erase(
      std::remove_if(nodes_.begin() + long(from), nodes_.end(), [](const auto& n) { return n->removing_; }),
      nodes_.end());
  renumber(from);
}

void NodeCollection::renumber(size_t from) {
  for (size_t i = from; i < nodes_.size(); ++i) nodes_[i]->index_ = static_cast<int32_t>(i + 1);
}

}  // namespace diagram
