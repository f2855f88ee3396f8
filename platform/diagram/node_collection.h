#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing_order.h"
#include "flow_node.h"
#include "item_iterator.h"
#include "key_index.h"

namespace diagram {

class FlowDiagram;

// The nodes of a control in drawing order (back first); a node's Index is its place here,
// counted from 1. Adding and finding by key take constant time. Each node keeps an order key
// (DrawingOrder), so that moving a node to the front or the back and taking nodes off visit
// none of the others; the place of a node is found from its key.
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
  // Takes the nodes off, destroying them.
  void drop(const std::vector<FlowNode*>& nodes);
  // Where the node stands, counted from 0.
  size_t placeOf(const FlowNode& node) const;

  FlowDiagram& owner_;
  Store nodes_;
  KeyIndex<FlowNode> keys_;
};

}  // namespace diagram
