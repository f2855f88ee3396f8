#pragma once

#include <vector>

#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
class FlowNode;
}  // namespace diagram

// The entities of a net kept in the drawing order of the control that shows the net, so that the
// net drawn again from its XML (cNet::ReDraw draws the entities in the order they stand) and a
// file saved from it show the shapes in the order the user gave them. An entity is the first of
// its id in the net's `Entities`, as the drawing takes it; entities without a shape on the
// control keep their places.
namespace VireoCanvas {

// Puts the entity of each node in `pMoved` (nodes of `pFlow` moved to the front or the back)
// right after the entity of the nearest node drawn before it, or right before that of the first
// node after it that did not move; the other entities keep their places. The entities of the
// nodes that did not move must stand in their drawing order.
void PlaceMovedEntities(const xml::Node& pNet, const diagram::FlowDiagram& pFlow,
                        std::vector<const diagram::FlowNode*> pMoved);

// Puts the entities of the control's nodes in its drawing order, moving as few as it can: those
// of the longest run of nodes that already stand in order keep their places, each other one
// goes right after the entity of the node drawn before it (before the first that stays when no
// node is drawn before it).
void OrderEntitiesAsDrawn(const xml::Node& pNet, const diagram::FlowDiagram& pFlow);

}  // namespace VireoCanvas
