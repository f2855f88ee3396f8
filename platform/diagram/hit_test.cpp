/*
 * Decides what a point of the diagram hits by trying handles of selected items, then nodes, then
 * links, and stopping at the first match. Sizes given in view pixels are turned into diagram units
 * through the zoom, so they shrink in units as the zoom grows. Nodes and links come from the hit
 * index as candidates, front-most first, and are confirmed here against their real outline or
 * path.
 */
#include "hit_test.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace diagram {

namespace {

// Diagram units per view pixel along each axis.
double UnitsPerPixel(int32_t zoom) { return 100.0 / std::max(zoom, 1); }

double LinkTolerance(const FlowDiagram& diagram) {
  // The smaller zoom gives the larger reach: at zooms of 50 and 200 it is 4 * 100 / 50 = 8 units
  // on both axes.
  return kLinkPixels * UnitsPerPixel(std::min(diagram.xZoom(), diagram.yZoom()));
}

Rect Grow(const Rect& r, double by) { return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by}; }

bool OnRim(const FlowDiagram& diagram, const FlowNode& node, const std::vector<Point>& outline, Point p) {
  // The cap of a quarter of the shorter side keeps an inside to hit on small nodes. At a zoom of
  // 25 the tolerance is 16 units, but a 100 by 40 node gets a band of 10.
  double band = std::min(LinkTolerance(diagram), std::min(node.Width(), node.Height()) / 4);
  return DistanceToOutline(outline, p) <= band;
}

std::optional<Hit> SizingSpotAt(const FlowDiagram& diagram, Point p) {
  auto selected = diagram.SelNodes();
  for (FlowNode* node : selected | std::views::reverse) {
    if (!node->Sizeable()) continue;
    auto spots = SizingSpots(*node);
    for (int32_t i = 0; i < 8; ++i) {
      if (HandleRect(diagram, spots[static_cast<size_t>(i)]).contains(p))
        return Hit{SizingSpotCode(i), node, nullptr, i};
    }
  }
  return std::nullopt;
}

std::optional<Hit> LinkPointAt(const FlowDiagram& diagram, Point p) {
  auto selected = diagram.SelLinks();
  for (FlowLink* link : selected | std::views::reverse) {
    auto points = link->ExtraPoints().all();
    for (size_t i = 1; i + 1 < points.size(); ++i) {  // the ends follow their nodes
      if (HandleRect(diagram, points[i]).contains(p)) return Hit{kHitLinkPoint, nullptr, link, int32_t(i)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::array<Point, 8> SizingSpots(const FlowNode& node) {
  const Rect& r = node.bounds();
  double midX = r.left + r.width / 2, midY = r.top + r.height / 2;
  return {Point{r.left, r.top},    {midX, r.top},      {r.right(), r.top},   {r.right(), midY},
          {r.right(), r.bottom()}, {midX, r.bottom()}, {r.left, r.bottom()}, {r.left, midY}};
}

HitCode SizingSpotCode(int32_t spot) {
  static constexpr HitCode kCodes[] = {kHitSizeDiagonalDown, kHitSizeVertical, kHitSizeDiagonalUp,
                                       kHitSizeHorizontal};
  // Opposite spots resize along the same line and share a code: 1 and 5, the top and bottom
  // middles, are both vertical. The spot must not be negative.
  return kCodes[spot % 4];
}

Rect HandleRect(const FlowDiagram& diagram, Point p) {
  return RectAround(p, kHandlePixels / 2 * UnitsPerPixel(diagram.xZoom()),
                    kHandlePixels / 2 * UnitsPerPixel(diagram.yZoom()));
}

FlowNode* NodeAt(const FlowDiagram& diagram, Point p) {
  for (FlowNode* node : diagram.hitIndex().nodesNear(p)) {  // front first
    if (node->bounds().contains(p) && PolygonContains(node->outline(), p)) return node;
  }
  return nullptr;
}

FlowLink* LinkAt(const FlowDiagram& diagram, Point p) {
  double tolerance = LinkTolerance(diagram);
  HitIndex& index = diagram.hitIndex();
  for (FlowLink* link : index.linksNear(p, tolerance)) {  // front first
    // The cheap box check comes first, so that a link it rejects need not have its path worked
    // out. These calls refresh the index again but leave the candidate list being walked
    // untouched.
    if (!Grow(index.curveBounds(*link), tolerance).contains(p)) continue;
    if (DistanceToPolyline(index.path(*link), p) <= tolerance) return link;
  }
  return nullptr;
}

Hit HitTest(const FlowDiagram& diagram, Point p) {
  if (auto hit = SizingSpotAt(diagram, p)) return *hit;
  if (auto hit = LinkPointAt(diagram, p)) return *hit;
  if (FlowNode* node = NodeAt(diagram, p)) {
    // NodeAt has already found the point inside the outline, so only the inner side of the rim
    // answers as a link spot.
    return Hit{OnRim(diagram, *node, node->outline(), p) ? kHitLinkSpot : kHitShape, node, nullptr, -1};
  }
  // Reached only when no node holds the point, so a node hides a link under the same point
  // whatever their drawing order.
  if (FlowLink* link = LinkAt(diagram, p)) return Hit{kHitLink, nullptr, link, -1};
  return Hit{};
}

}  // namespace diagram
