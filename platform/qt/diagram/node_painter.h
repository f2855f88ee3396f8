#pragma once

#include <QPainter>

#include "diagram/flow_node.h"
#include "paint_support.h"

// The painter routines of a node: its shape, picture and text, and apart from these the marks
// of its selection. They draw in diagram units and read the node only.
namespace diagram_view {

void PaintNode(QPainter& painter, const diagram::FlowNode& node, const PaintContext& context);
// A selected node's frame (`frame`) and, when it is sizeable, its eight sizing spots (`handles`).
void PaintNodeMarks(QPainter& painter, const diagram::FlowNode& node, bool frame, bool handles,
                    const PaintContext& context);

}  // namespace diagram_view
