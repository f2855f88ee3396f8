#pragma once

#include <QPainter>
#include <QPalette>
#include <QRectF>

#include "diagram/flow_diagram.h"
#include "diagram/geometry.h"

// The one render function of the flow-diagram control: it paints a region of a diagram onto any
// painter (the view's window, an image, a printer page, a vector picture, the clipboard's
// picture). The view shows the diagram through it; printing and export call it with the
// selection marks, the handles and the grid switched off.
namespace diagram_view {

class PaintIndex;
class PictureCache;

struct RenderOptions {
  bool selectionMarks = true;  // frames of selected nodes, selected links traced over
  bool handles = true;         // sizing spots of selected nodes, points of selected links
  bool grid = true;            // the grid, when the diagram shows it
};

struct RenderRequest {
  diagram::Rect region;  // the part of the diagram to paint, in diagram units
  QRectF target;         // where it goes, in the painter's coordinates
  RenderOptions options;
  QPalette palette;                  // the system colours
  PictureCache* pictures = nullptr;  // decoded pictures to reuse, or none
  // The index of what each item paints, kept by the view: with it only the items that reach
  // the painter's clip are painted, with the node looks it holds; without it every item is.
  PaintIndex* index = nullptr;
};

// Fills the target with the diagram's back colour, then paints the grid, the nodes (back first),
// the links and the marks. The region is stretched over the target, each axis on its own; the
// painter is left as it was.
void RenderDiagram(QPainter& painter, const diagram::FlowDiagram& diagram, const RenderRequest& request);

// The rectangle that holds every node and every point of every link, from the diagram's origin
// on (so it always holds (0, 0)).
diagram::Rect DiagramBounds(const diagram::FlowDiagram& diagram);

}  // namespace diagram_view
