/*
 * Carries out a user's edits on a diagram: selecting, moving, resizing, reshaping and drawing
 * links. Points that set a position are snapped first, the change goes through the items' own
 * setters, and completeAction then reports what kind of edit it was. A move, resize or reshape
 * that changes nothing returns before that report, while the selecting functions report even when
 * the selection stays as it was.
 */
#include "user_edits.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "diagram_errors.h"
#include "hit_test.h"

namespace diagram {

namespace {

constexpr double kMinimumSize = 1;

// With spacing 5, 7 becomes 5 and 8 becomes 10; a spacing of zero or less leaves the value alone.
double SnapValue(double v, int32_t spacing) { return spacing > 0 ? std::round(v / spacing) * spacing : v; }

// Which edges each sizing spot moves: left, top, right, bottom.
struct SpotEdges {
  bool left, top, right, bottom;
};
// Indexed by spot number, clockwise from the top left corner at 0 through the right edge at 3 to
// the left edge at 7.
constexpr SpotEdges kSpotEdges[] = {{true, true, false, false}, {false, true, false, false},
                                    {false, true, true, false}, {false, false, true, false},
                                    {false, false, true, true}, {false, false, false, true},
                                    {true, false, false, true}, {true, false, false, false}};

// Moves one pair of opposite edges; the moved edge stops one unit short of the other.
void MoveEdges(double& low, double& high, bool moveLow, bool moveHigh, double to) {
  // The edge is held back rather than swapped with its opposite: with edges at 10 and 50, dragging
  // the low one to 80 leaves it at 49.
  if (moveLow) low = std::min(to, high - kMinimumSize);
  if (moveHigh) high = std::max(to, low + kMinimumSize);
}

FlowItem* ItemOf(const Hit& hit) {
  if (hit.node) return hit.node;
  return hit.link;
}

}  // namespace

Point SnapPoint(const FlowDiagram& diagram, Point p) {
  if (!diagram.SnapToGrid()) return p;
  return {SnapValue(p.X, diagram.xGrid()), SnapValue(p.Y, diagram.yGrid())};
}

// Extending toggles the item hit and keeps the rest. Without it, a click on an item already
// selected leaves the whole selection as it is, and a click on empty space clears it.
void ClickSelect(FlowDiagram& diagram, Point p, bool extend) {
  FlowItem* item = ItemOf(HitTest(diagram, p));
  if (item && extend) {
    item->setSelected(!item->Selected());
  } else if (!item || !item->Selected()) {
    if (!extend) diagram.deselectAll();
    if (item) item->setSelected(true);
  }
  diagram.completeAction(kActionSelect);
}

void SelectArea(FlowDiagram& diagram, const Rect& area, bool extend) {
  if (!extend) diagram.deselectAll();
  for (FlowNode& node : diagram.nodes()) {
    if (area.containsRect(node.bounds())) node.setSelected(true);
  }
  for (FlowLink& link : diagram.links()) {
    auto path = link.path();
    // Crossing the area is not enough: each point of the path has to lie in it.
    bool inside = std::all_of(path.begin(), path.end(), [&](Point p) { return area.contains(p); });
    if (inside) link.setSelected(true);
  }
  diagram.completeAction(kActionAreaSelect);
}

void MoveSelection(FlowDiagram& diagram, double dx, double dy) {
  std::vector<FlowNode*> moving = diagram.SelNodes();
  if (moving.empty()) return;
  const FlowNode& lead = *diagram.SelectedNode();
  Point target = SnapPoint(diagram, {lead.Left() + dx, lead.Top() + dy});
  // Only the lead node is snapped, and the others shift by the same corrected distance, so their
  // spacing holds. With a grid of 10, a lead at 12 moved by 5 snaps from 17 to 20, and dx becomes
  // 8.
  dx = target.X - lead.Left();
  dy = target.Y - lead.Top();
  if (dx == 0 && dy == 0) return;
  FlowDiagram::ChangeBatch changes(diagram);
  for (FlowNode* node : moving) {
    Rect r = node->bounds();
    node->setBounds({r.left + dx, r.top + dy, r.width, r.height});
  }
  MoveBendsBetween(moving, dx, dy);
  changes.finish();
  diagram.completeAction(kActionMove);
}

// Expects each node once in `nodes`; a repeated one would shift the bends of its out-links twice.
void MoveBendsBetween(const std::vector<FlowNode*>& nodes, double dx, double dy) {
  const std::unordered_set<const FlowNode*> moved(nodes.begin(), nodes.end());
  // A link between two moved nodes is an out-link of one of them.
  for (FlowNode* node : nodes) {
    for (FlowLink& link : node->OutLinks()) {
      if (!moved.contains(&link.Dst())) continue;
      LinkPoints& points = link.ExtraPoints();
      // The first and last points are left out: of four points, 1 and 2 move, and a link of two
      // has none to move.
      for (int32_t i = 1; i + 1 < points.Count(); ++i) {
        Point p = points.Item(i);
        points.setItem(i, {p.X + dx, p.Y + dy});
      }
    }
  }
}

void DragSizingSpot(FlowDiagram& diagram, FlowNode& node, int32_t spot, Point to) {
  if (spot < 0 || spot > 7) RaiseBadArgument("A sizing spot is 0 to 7");
  if (!node.Sizeable()) return;
  to = SnapPoint(diagram, to);
  const SpotEdges& edges = kSpotEdges[spot];
  Rect r = node.bounds();
  double left = r.left, top = r.top, right = r.right(), bottom = r.bottom();
  // A spot in the middle of a side moves one edge only, so the other coordinate of `to` has no
  // effect.
  MoveEdges(left, right, edges.left, edges.right, to.X);
  MoveEdges(top, bottom, edges.top, edges.bottom, to.Y);
  const Rect sized{left, top, right - left, bottom - top};
  if (sized == r) return;
  node.setBounds(sized);
  diagram.completeAction(kActionResize);
}

void MoveLinkPoint(FlowDiagram& diagram, FlowLink& link, int32_t index, Point to) {
  LinkPoints& points = link.ExtraPoints();
  to = SnapPoint(diagram, to);
  // Compared after snapping, so a drag that snaps back to the present point is not reported.
  if (points.Item(index) == to) return;
  points.setItem(index, to);
  diagram.completeAction(kActionLinkReshape);
}

FlowLink& DrawLink(FlowDiagram& diagram, FlowNode& org, FlowNode& dst) {
  FlowLink& link = org.OutLinks().Add(dst);
  // Selected before the action is reported, so the new link is already the selected one by then.
  diagram.setSelectedLink(&link);
  diagram.completeAction(kActionLinkDrawn);
  return link;
}

}  // namespace diagram
