#pragma once

#include <QPainter>
#include <memory>
#include <optional>

#include "diagram/flow_diagram.h"
#include "diagram/geometry.h"
#include "view_transform.h"

// The control's own mouse editing, one small tool per mode. The view starts a tool when the left
// button goes down, hands it the pointer while the button is held and drops it when the button
// comes up; every change a tool makes is a user edit of the model (user_edits.h), at diagram
// positions.
namespace diagram_view {

class DiagramTool {
 public:
  DiagramTool() = default;
  virtual ~DiagramTool() = default;
  DiagramTool(const DiagramTool&) = delete;
  DiagramTool& operator=(const DiagramTool&) = delete;

  // The pointer moved with the button held, once it has gone far enough from the press.
  virtual void drag(diagram::Point p) = 0;
  // The button came up at `p`; `dragged` tells whether drag was ever called.
  virtual void release(diagram::Point p, bool dragged) {}
  // What the tool shows while it works (a band, a line being drawn), in window units.
  virtual void paintOverlay(QPainter& painter, const ViewTransform& transform) const {}
  // Whether Escape drops the tool before it has changed anything (a link being drawn).
  virtual bool cancelsOnEscape() const { return false; }
  // The pointer the view shows while the tool works, in place of the diagram's own; none keeps
  // the diagram's.
  virtual std::optional<Qt::CursorShape> cursor() const { return std::nullopt; }
};

// The tool for a press at `p`, by what lies there: a sizing spot resizes its node, a bend point
// of a selected link moves, the rim of a node draws a link from it, a node or a link is
// selected and moves the selection, empty diagram stretches a selection band. While the
// diagram draws links (FlowDiagram::linkDrawing), a press anywhere on a node, its sizing spots
// included, draws a link from it. Pressing selects at once (ClickSelect, `extend` adding to the
// selection) except on a sizing spot or a bend point that resizes or moves.
//
// A link being drawn asks the diagram's LinkTargetEvent about the node under the pointer: a
// node that takes the link is outlined, over one that refuses it the pointer shows that nothing
// can be made there, and a release on it makes nothing.
std::unique_ptr<DiagramTool> StartTool(diagram::FlowDiagram& diagram, diagram::Point p, bool extend);

}  // namespace diagram_view
