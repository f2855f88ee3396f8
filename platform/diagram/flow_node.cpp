/*
 * Turns changes to a node into events and keeps its link ends and its size in step. The setters
 * store a value and end in changed: a Geometry change first moves the link ends and then tells the
 * listeners, while an Appearance change tells them first and then refits the node, which may come
 * back as a Geometry change. Key, order and selection are handed to the control and its node
 * collection.
 */
#include "flow_node.h"

#include "content_measure.h"
#include "diagram_errors.h"
#include "flow_diagram.h"
#include "flow_link.h"
#include "shape_outlines.h"

namespace diagram {

// The key is looked up among all the control's links, so a link that exists but has its end on
// another node also gives null.
FlowLink* LinkList::find(const std::string& key) const {
  FlowLink* link = node_.diagram().findLink(key);
  if (!link) return nullptr;
  FlowNode& end = outgoing_ ? link->Org() : link->Dst();
  return &end == &node_ ? link : nullptr;
}

FlowLink& LinkList::Item(const std::string& key) const {
  FlowLink* link = find(key);
  if (!link) RaiseMissingKey(key);
  return *link;
}

FlowLink& OutLinkList::Add(FlowNode& dst) { return node_.diagram().addLink(node_, dst); }

void FlowNode::setShape(int32_t code) { update(shape_, code, ItemChange::Appearance); }
void FlowNode::setShapeOrientation(int32_t code) { update(orientation_, code, ItemChange::Appearance); }
void FlowNode::setAlignment(int32_t code) { update(alignment_, code, ItemChange::Appearance); }
void FlowNode::setAutoSize(int32_t code) { update(autoSize_, code, ItemChange::Appearance); }
void FlowNode::setPicturePosition(int32_t code) { update(picturePosition_, code, ItemChange::Appearance); }
void FlowNode::setFillColor(int32_t colour) { update(fillColor_, colour, ItemChange::Appearance); }
void FlowNode::setTransparent(bool on) { update(transparent_, on, ItemChange::Appearance); }
void FlowNode::setSizeable(bool on) { update(sizeable_, on, ItemChange::Appearance); }

void FlowNode::setLeft(double v) { setBounds({v, bounds_.top, bounds_.width, bounds_.height}); }
void FlowNode::setTop(double v) { setBounds({bounds_.left, v, bounds_.width, bounds_.height}); }
void FlowNode::setWidth(double v) { setBounds({bounds_.left, bounds_.top, v, bounds_.height}); }
void FlowNode::setHeight(double v) { setBounds({bounds_.left, bounds_.top, bounds_.width, v}); }
void FlowNode::setBounds(const Rect& r) { update(bounds_, r, ItemChange::Geometry); }

void FlowNode::setPicture(const diagram::Picture& picture) {
  if (picture_.sameAs(picture)) return;
  picture_ = picture;
  // Counted before the event, so a listener that compares pictureChanges() already sees the new
  // value.
  ++owner_->pictureChanges_;
  changed(ItemChange::Appearance);
}

int32_t FlowNode::Index() const { return static_cast<int32_t>(owner_->nodes_.placeOf(*this)) + 1; }

void FlowNode::zOrder(int32_t position) { owner_->nodes_.restack(*this, position); }

void FlowNode::ensureVisible() { owner_->EnsureVisibleEvent.Raise(*this); }

std::vector<Point> FlowNode::outline() const { return ShapeOutline(shape_, orientation_, bounds_); }

void FlowNode::changed(ItemChange change) {
  // The link ends move before the node's event, so its listeners find them on the new centre.
  if (change == ItemChange::Geometry) followLinks();
  owner_->NodeChangedEvent.Raise(*this, change);
  // This cannot loop: the refit reports Geometry, which does not refit. A width set by hand
  // therefore stays until the next Appearance change.
  if (change == ItemChange::Appearance) fitToContent();
}

void FlowNode::fitToContent() {
  // No size leaves the bounds alone, and a size equal to the current one raises nothing.
  if (std::optional<Size> size = FittedSize(*this, InstalledContentMeasure()))
    setBounds({bounds_.left, bounds_.top, size->width, size->height});
}

void FlowNode::rekey(const std::string& newKey) { owner_->nodes_.keys_.rekey(*this, Key(), newKey); }

void FlowNode::select(bool on) { owner_->selectNode(*this, on); }

// Writes just the first or last point, so bends stay where they are: moving a node 100 wide from
// left 0 to 20 takes its link ends from x 50 to 70. The links report Points even when a resize
// left the centre in place.
void FlowNode::followLinks() {
  Point centre = bounds_.center();
  for (FlowLink* link : outLinks_.links_) {
    link->points_.points_.front() = centre;
    link->changed(ItemChange::Points);
  }
  for (FlowLink* link : inLinks_.links_) {
    link->points_.points_.back() = centre;
    link->changed(ItemChange::Points);
  }
}

}  // namespace diagram
