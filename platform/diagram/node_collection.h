#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow_node.h"
#include "item_iterator.h"
#include "key_index.h"

namespace diagram {

class FlowDiagram;

// Moves the item at `from` of `items` to the place `to`, the items between moving one place
// over, in one pass along them.
template <class Items>
void MoveItem(Items& items, size_t from, size_t to) {
  if (to == from) return;
  auto held = std::move(items[from]);
  if (to < from)
    std::move_backward(items.begin() + long(to), items.begin() + long(from), items.begin() + long(from) + 1);
  else
    std::move(items.begin() + long(from) + 1, items.begin() + long(to) + 1, items.begin() + long(from));
  items[to] = std::move(held);
}

// Moves the item at `from` of `items` to stand right after the one at `after`, or first when
// there is none; false when it stands there already.
template <class Items>
bool MoveAfter(Items& items, size_t from, std::optional<size_t> after) {
  const size_t to = !after ? 0 : *after < from ? *after + 1 : *after;
  if (to == from) return false;
  MoveItem(items, from, to);
  return true;
}

// The nodes of a control in drawing order (back first); a node's Index is its place here,
// counted from 1. Adding and finding by key take constant time. Each node keeps an order key,
// rising along the drawing order with room between neighbours: a node moved to the front or the
// back takes a key beyond the ends and a node taken off leaves the others' keys as they are, so
// that neither visits the other nodes; the place of a node is found from its key.
class NodeCollection {
 public:
  using Store = std::vector<std::unique_ptr<FlowNode>>;
  using iterator = ItemIterator<FlowNode, Store::const_iterator>;

  NodeCollection(const NodeCollection&) = delete;
  NodeCollection& operator=(const NodeCollection&) = delete;

  int32_t Count() const { return static_cast<int32_t>(nodes_.size()); }
  // A new node at the front of the drawing, with the control's default look and no key.
  FlowNode& Add(double left, double top, double width, double height);
  // The node with the key; raises 5 when there is none ("" is no key).
  FlowNode& Item(const std::string& key) const;
  // The node at Index `index`; raises 9 outside 1 to Count.
  FlowNode& Item(int32_t index) const;
  FlowNode* find(const std::string& key) const { return keys_.find(key); }
  // Removes every node and every link.
  void Clear();

  iterator begin() const { return iterator(nodes_.begin()); }
  iterator end() const { return iterator(nodes_.end()); }

 private:
  friend class FlowDiagram;
  friend class FlowNode;
  explicit NodeCollection(FlowDiagram& owner) : owner_(owner) {}

  // Appends a node taken from another control (it keeps its key when `keepKey`).
  void adopt(std::unique_ptr<FlowNode> node, bool keepKey);
  // Moves the node to the front or the back of the drawing.
  void restack(FlowNode& node, int32_t position);
  // Moves the node right after `after`, or to the back.
  void place(FlowNode& node, const FlowNode* after);
  // Drops the nodes flagged for removal, none of which stands before place `from`.
  void dropRemoved(size_t from);
  // Where the node stands, counted from 0.
  size_t placeOf(const FlowNode& node) const;
  // The order key of a node added at the front.
  int64_t frontKey() const;
  // Gives the node at `place`, just moved there, a key between its neighbours'; when they leave
  // no room, every node a key of its own again.
  void keyBetweenNeighbours(size_t place);

  FlowDiagram& owner_;
  Store nodes_;
  KeyIndex<FlowNode> keys_;
};

}  // namespace diagram
