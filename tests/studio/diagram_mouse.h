#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "diagram/flow_diagram.h"
#include "diagram/hit_test.h"
#include "diagram/user_edits.h"

namespace studio_test {

// Mouse events on a diagram as its view raises them: positions in window units, through the
// diagram's zoom and scroll position.
struct WindowPoint {
  float x = 0;
  float y = 0;
};

inline WindowPoint ToWindow(const diagram::FlowDiagram& flow, diagram::Point p) {
  return {float((p.X - flow.xScroll()) * flow.xZoom() / 100.0),
          float((p.Y - flow.yScroll()) * flow.yZoom() / 100.0)};
}

// The middle of a shape, where a click hits its inside.
inline diagram::Point InsideOf(const diagram::FlowDiagram& flow, const diagram::FlowNode& node) {
  const diagram::Point p = node.bounds().center();
  const diagram::Hit hit = diagram::HitTest(flow, p);
  if (hit.code != diagram::kHitShape || hit.node != &node)
    throw std::runtime_error("the middle of " + node.Key() + " is covered");
  return p;
}

// A point just inside the outline of a shape not selected, where a press draws a link.
inline diagram::Point RimOf(const diagram::FlowDiagram& flow, const diagram::FlowNode& node) {
  const diagram::Point p{node.Left() + 1, node.bounds().center().Y};
  if (diagram::HitTest(flow, p).code != diagram::kHitLinkSpot)
    throw std::runtime_error("the left edge of " + node.Key() + " draws no link");
  return p;
}

// A point of a link's path where a click hits that link and nothing else.
inline diagram::Point OnLink(const diagram::FlowDiagram& flow, const diagram::FlowLink& link) {
  const std::vector<diagram::Point> path = link.path();
  for (size_t i = 1; i < path.size(); ++i)
    for (int step = 1; step < 10; ++step) {
      const double t = step / 10.0;
      const diagram::Point p{path[i - 1].X + (path[i].X - path[i - 1].X) * t,
                             path[i - 1].Y + (path[i].Y - path[i - 1].Y) * t};
      const diagram::Hit hit = diagram::HitTest(flow, p);
      if (hit.code == diagram::kHitLink && hit.link == &link) return p;
    }
  throw std::runtime_error("no point of link " + link.Key() + " is free to click");
}

// A point of the diagram far from everything it holds.
inline diagram::Point Nowhere() { return {-5000, -5000}; }

inline void Release(diagram::FlowDiagram& flow, int16_t button, diagram::Point at, int16_t shift = 0) {
  const WindowPoint w = ToWindow(flow, at);
  flow.MouseUpEvent.Raise(button, shift, w.x, w.y);
}

inline void Press(diagram::FlowDiagram& flow, int16_t button, diagram::Point at, int16_t shift = 0) {
  const WindowPoint w = ToWindow(flow, at);
  flow.MouseDownEvent.Raise(button, shift, w.x, w.y);
}

inline void Move(diagram::FlowDiagram& flow, int16_t button, diagram::Point at) {
  const WindowPoint w = ToWindow(flow, at);
  flow.MouseMoveEvent.Raise(button, 0, w.x, w.y);
}

// The shape keyed `key` pressed in its middle with the left button, dragged by (`dx`, `dy`) as
// the control's select tool drags it, and the button coming up there.
inline void DragBy(diagram::FlowDiagram& flow, const std::string& key, double dx, double dy) {
  const diagram::Point at = InsideOf(flow, flow.nodes().Item(key));
  flow.beginAction();
  Press(flow, 1, at);
  diagram::ClickSelect(flow, at, false);
  diagram::MoveSelection(flow, dx, dy);
  Release(flow, 1, {at.X + dx, at.Y + dy});
}

// A link drawn with the mouse from the shape keyed `from` to the one keyed `to`: the control's
// own drawing of it, then the left button coming up over `to`.
inline void LinkByMouse(diagram::FlowDiagram& flow, const std::string& from, const std::string& to) {
  diagram::FlowNode& dst = flow.nodes().Item(to);
  flow.beginAction();
  diagram::DrawLink(flow, flow.nodes().Item(from), dst);
  Release(flow, 1, dst.bounds().center());
}

}  // namespace studio_test
