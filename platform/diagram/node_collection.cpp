/*
 * Keeps the vector order of the nodes and their order keys in agreement, since placeOf finds a
 * node through its key. Adding and adopting put a node at the front, while restack and place move
 * one and then announce it through node.changed, once both key and vector are settled.
 */
#include "node_collection.h"

#include <algorithm>

#include "diagram_errors.h"
#include "flow_diagram.h"

namespace diagram {

FlowNode& NodeCollection::Add(double left, double top, double width, double height) {
  // Taken before the push, so the key derives from the nodes already there and not from the new
  // one, whose order_ is still unset.
  const int64_t key = DrawingOrder::frontKey(nodes_);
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
    // This index has no key for the node yet, so it goes from the empty key to the one it brings.
    keys_.rekey(*node, {}, node->Key());
  } else {
    node->key_.clear();
  }
  node->order_ = DrawingOrder::frontKey(nodes_);
  nodes_.push_back(std::move(node));
}

void NodeCollection::restack(FlowNode& node, int32_t position) {
  if (position != kZOrderFront && position != kZOrderBack) RaiseBadArgument("The z-order is 0 or 1");
  // The place is looked up through the present key, so this must run before order_ is overwritten.
  const size_t at = placeOf(node);
  if (position == kZOrderFront) {
    node.order_ = DrawingOrder::frontKey(nodes_);
    MoveItem(nodes_, at, nodes_.size() - 1);
  } else {
    node.order_ = DrawingOrder::backKey(nodes_);
    MoveItem(nodes_, at, 0);
  }
  node.changed(ItemChange::ZOrder);
}

void NodeCollection::place(FlowNode& node, const FlowNode* after) {
  const size_t from = placeOf(node);
  const std::optional<size_t> behind = after ? std::optional<size_t>(placeOf(*after)) : std::nullopt;
  if (!MoveAfter(nodes_, from, behind)) return;
  // Taking the node out shifts those after it down by one. Moved from 4 to follow 1 it lands at 2;
  // moved from 1 to follow 4 it lands at 4.
  DrawingOrder::keyBetweenNeighbours(nodes_, !behind ? 0 : *behind < from ? *behind + 1 : *behind);
  node.changed(ItemChange::ZOrder);
}

void NodeCollection::drop(const std::vector<FlowNode*>& nodes) { DrawingOrder::erase(nodes_, nodes); }

size_t NodeCollection::placeOf(const FlowNode& node) const { return DrawingOrder::placeOf(nodes_, node); }

}  // namespace diagram
