/*
 * Keeps a link's points and derives the path it is drawn and hit along. Edits to the points change
 * the vector and then report a Points change through the link, which raises the control's
 * LinkChangedEvent. Stacking, keys and selection are passed on to the control.
 */
#include "flow_link.h"

#include "diagram_errors.h"
#include "flow_diagram.h"
#include "flow_node.h"

namespace diagram {

void LinkPoints::checkIndex(int32_t index) const {
  if (index < 0 || index >= Count()) RaiseOutOfRange();
}

Point LinkPoints::Item(int32_t index) const {
  checkIndex(index);
  return points_[static_cast<size_t>(index)];
}

// An end point set here lasts until its node's geometry changes, when followLinks overwrites it.
void LinkPoints::setItem(int32_t index, Point p) {
  checkIndex(index);
  Point& at = points_[static_cast<size_t>(index)];
  if (at == p) return;
  at = p;
  link_.changed(ItemChange::Points);
}

void LinkPoints::Add(double x, double y) {
  // Needs a vector that is not empty: the constructor stores two points and assign refuses fewer.
  // Adding P to A, B gives A, P, B.
  points_.insert(points_.end() - 1, Point{x, y});
  link_.changed(ItemChange::Points);
}

void LinkPoints::assign(std::vector<Point> points) {
  if (points.size() < 2) RaiseBadArgument("A link needs at least its two end points");
  if (points == points_) return;
  points_ = std::move(points);
  link_.changed(ItemChange::Points);
}

FlowLink::FlowLink(FlowDiagram& owner, FlowNode& org, FlowNode& dst) : FlowItem(owner), org_(org), dst_(dst) {
  points_.points_ = {org.bounds().center(), dst.bounds().center()};
}

void FlowLink::setLinkStyle(int32_t code) { update(linkStyle_, code, ItemChange::Appearance); }

void FlowLink::zOrder(int32_t position) { owner_->restackLink(*this, position); }

// Worked out anew on each call, so it follows the nodes' current outlines.
std::vector<Point> FlowLink::path() const {
  return TrimToOutlines(LinkCurve(points_.all(), linkStyle_), org_.outline(), dst_.outline());
}

void FlowLink::changed(ItemChange change) { owner_->LinkChangedEvent.Raise(*this, change); }

void FlowLink::rekey(const std::string& newKey) { owner_->linkKeys_.rekey(*this, Key(), newKey); }

void FlowLink::select(bool on) { owner_->selectLink(*this, on); }

}  // namespace diagram
