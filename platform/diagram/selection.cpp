// The selection members of the flow-diagram control.
#include "diagram_errors.h"
#include "flow_diagram.h"

namespace diagram {

namespace {

template <class Item>
void CheckOwner(const FlowDiagram& diagram, const Item* item) {
  // A null item passes, because the setters below take it as "select nothing".
  if (item && &item->diagram() != &diagram) RaiseBadArgument("The item belongs to another diagram");
}

}  // namespace

void FlowDiagram::endSelectionBatch() {
  if (!selectionDirty_) return;
  // Cleared before the event, so that a handler that ends a batch of its own does not raise it
  // again for the same change.
  selectionDirty_ = false;
  SelectionChangedEvent.Raise();
}

void FlowDiagram::noteSelectionChanged() {
  // Inside a batch the change is only remembered; endSelectionBatch raises one event for however
  // many there were.
  if (selectionBatch_ > 0) {
    selectionDirty_ = true;
    return;
  }
  selectionDirty_ = false;
  SelectionChangedEvent.Raise();
}

void FlowDiagram::selectNode(FlowNode& node, bool on) {
  // An item already in the wanted state raises neither event.
  if (!selNodes_.set(node, on)) return;
  NodeChangedEvent.Raise(node, ItemChange::Selection);
  noteSelectionChanged();
}

void FlowDiagram::selectLink(FlowLink& link, bool on) {
  if (!selLinks_.set(link, on)) return;
  LinkChangedEvent.Raise(link, ItemChange::Selection);
  noteSelectionChanged();
}

void FlowDiagram::setSelectedNode(FlowNode* node) {
  CheckOwner(*this, node);
  SelectionBatch batch(*this);
  for (FlowNode* other : SelNodes()) {
    // The node to be selected is passed over, so if it is selected already it keeps its place in
    // the selection order. Selected links are left alone.
    if (other != node) other->setSelected(false);
  }
  if (node) node->setSelected(true);
  batch.finish();
}

void FlowDiagram::setSelectedLink(FlowLink* link) {
  CheckOwner(*this, link);
  SelectionBatch batch(*this);
  for (FlowLink* other : SelLinks()) {
    if (other != link) other->setSelected(false);
  }
  if (link) link->setSelected(true);
  batch.finish();
}

void FlowDiagram::selectAll() {
  SelectionBatch batch(*this);
  for (FlowNode& node : nodes_) node.setSelected(true);
  for (FlowLink& link : links()) link.setSelected(true);
  batch.finish();
}

void FlowDiagram::deselectAll() {
  // This batch spans those of the two setters, so clearing nodes and links counts as one change.
  SelectionBatch batch(*this);
  setSelectedNode(nullptr);
  setSelectedLink(nullptr);
  batch.finish();
}

}  // namespace diagram
