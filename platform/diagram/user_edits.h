#pragma once

#include <cstdint>
#include <vector>

#include "flow_diagram.h"
#include "geometry.h"

// The edits a user makes on the diagram with the mouse, for the view's tools to call. Each one
// records the action it completed (FlowDiagram::lastAction); a move, resize or point move that
// leaves everything where it was records nothing, so that it is not taken for a change of the
// drawing. Positions are in diagram units; with SnapToGrid on, the positions an edit sets lie on
// the grid.
namespace diagram {

// The grid point nearest to `p` when snapping is on (and the spacing positive), else `p`.
Point SnapPoint(const FlowDiagram& diagram, Point p);

// A click at `p` (kActionSelect). On an item not selected: that item alone becomes the
// selection; on a selected item: the selection stays; on empty diagram: nothing stays
// selected. With `extend`, the item under the point toggles and the rest stays.
void ClickSelect(FlowDiagram& diagram, Point p, bool extend);
// Selects the nodes and links lying wholly inside `area` (kActionAreaSelect); without `extend`
// they replace the selection.
void SelectArea(FlowDiagram& diagram, const Rect& area, bool extend);
// Moves the selected nodes by (dx, dy) (kActionMove); the bend points of links between two of
// them move along. With snapping, the current node's corner lands on the grid and the others
// keep their places relative to it.
void MoveSelection(FlowDiagram& diagram, double dx, double dy);
// Moves the bend points of the links between two of `nodes` by (dx, dy), as a move of those
// nodes carries them; records no action.
void MoveBendsBetween(const std::vector<FlowNode*>& nodes, double dx, double dy);
// Drags sizing spot `spot` (0-7, as SizingSpots) of a sizeable node to `to` (kActionResize);
// the node keeps at least one unit of width and height. A node that is not sizeable stays.
void DragSizingSpot(FlowDiagram& diagram, FlowNode& node, int32_t spot, Point to);
// Moves the point `index` of a link to `to` (kActionLinkReshape).
void MoveLinkPoint(FlowDiagram& diagram, FlowLink& link, int32_t index, Point to);
// A new link from `org` to `dst`, which becomes the SelectedLink alone (kActionLinkDrawn).
FlowLink& DrawLink(FlowDiagram& diagram, FlowNode& org, FlowNode& dst);

}  // namespace diagram
