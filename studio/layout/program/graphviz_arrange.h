#pragma once

#include "layout_exchange.h"

namespace VireoStudio {

// The arrangement of the graph by Graphviz's library, which the layout program alone links: it
// places every shape by its size, so that no two shapes overlap; the tree runs from left to right
// along its tree links, the hierarchical arrangement puts every link's source above its target
// where the links allow it, and the symmetric one spreads the shapes by the length of the paths
// between them. The layered arrangements give each link the bend points of its route around the
// shapes. Raises std::runtime_error when Graphviz fails; an empty graph has an empty arrangement.
Arrangement Arrange(LayoutKind pKind, const NetGraph& pGraph);

}  // namespace VireoStudio
