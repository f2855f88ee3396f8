#pragma once

#include <array>
#include <cstdint>

#include "diagram_codes.h"
#include "flow_diagram.h"
#include "geometry.h"

// What lies under a point of a diagram, in diagram units. Handles keep their size on the
// screen, so their size in diagram units follows the zoom; the view paints them where these
// functions place them.
namespace diagram {

// The side of a sizing spot and of a bend point handle, and how near a link a point must be to
// hit it, in view pixels.
inline constexpr double kHandlePixels = 7;
inline constexpr double kLinkPixels = 4;

struct Hit {
  HitCode code = kHitDiagram;
  FlowNode* node = nullptr;  // the shape of a sizing spot, a link spot or a shape hit
  FlowLink* link = nullptr;  // the link of a link point or a link hit
  // The sizing spot (0-7 clockwise from the top-left corner) or the bend point's index.
  int32_t handle = -1;
};

// The eight sizing spots of a node, clockwise from its top-left corner, and the hit code each
// one answers.
std::array<Point, 8> SizingSpots(const FlowNode& node);
HitCode SizingSpotCode(int32_t spot);
// The square of a handle at `p` in diagram units, at the diagram's zoom.
Rect HandleRect(const FlowDiagram& diagram, Point p);

// The front-most node whose outline holds the point, or null.
FlowNode* NodeAt(const FlowDiagram& diagram, Point p);
// The front-most link whose path passes near the point, or null.
FlowLink* LinkAt(const FlowDiagram& diagram, Point p);

// In this order: a sizing spot of a selected sizeable node (codes 0-3), a bend point of a
// selected link (4), the rim of a node, from which a link is drawn (5), the inside of a node (6), a link
// (8), else empty diagram (7). Selected items answer latest selected first.
Hit HitTest(const FlowDiagram& diagram, Point p);
inline HitCode HitCodeAt(const FlowDiagram& diagram, Point p) { return HitTest(diagram, p).code; }

}  // namespace diagram
