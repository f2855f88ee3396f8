#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "diagram_codes.h"
#include "flow_item.h"
#include "geometry.h"

namespace diagram {

class FlowLink;
class FlowNode;

// The points a link runs through, counted from 0: the start point, the bend points, the end
// point. A new link holds its two end points; the ends follow their nodes' centres when a node
// moves or is resized.
class LinkPoints {
 public:
  LinkPoints(const LinkPoints&) = delete;
  LinkPoints& operator=(const LinkPoints&) = delete;

  int32_t Count() const { return static_cast<int32_t>(points_.size()); }
  // Raises 9 outside 0 to Count - 1.
  Point Item(int32_t index) const;
  void setItem(int32_t index, Point p);
  // A bend point, inserted before the end point.
  void Add(double x, double y);
  std::span<const Point> all() const { return points_; }
  // Replaces every point; at least two (raises 5 otherwise).
  void assign(std::vector<Point> points);

 private:
  friend class FlowLink;
  friend class FlowNode;
  explicit LinkPoints(FlowLink& link) : link_(link) {}
  void checkIndex(int32_t index) const;

  FlowLink& link_;
  std::vector<Point> points_;
};

// A link of the flow-diagram control, from its Org node to its Dst node.
class FlowLink : public FlowItem {
 public:
  int32_t LinkStyle() const { return linkStyle_; }
  void setLinkStyle(int32_t code);

  FlowNode& Org() const { return org_; }
  FlowNode& Dst() const { return dst_; }

  LinkPoints& ExtraPoints() { return points_; }
  const LinkPoints& ExtraPoints() const { return points_; }

  void zOrder(int32_t position) override;

  // The path the link is hit and drawn along: its curve through the points, cut back to the
  // edges of its two shapes.
  std::vector<Point> path() const;

 private:
  friend class FlowDiagram;
  friend class LinkPoints;
  friend class FlowNode;
  friend class DrawingOrder;
  FlowLink(FlowDiagram& owner, FlowNode& org, FlowNode& dst);

  void changed(ItemChange change) override;
  void rekey(const std::string& newKey) override;
  void select(bool on) override;

  FlowNode& org_;
  FlowNode& dst_;
  int32_t linkStyle_ = kLinkPolyline;
  LinkPoints points_{*this};
  // Where the link stands in its control's drawing order, as DrawingOrder keeps it.
  int64_t order_ = 0;
};

}  // namespace diagram
