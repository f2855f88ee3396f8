#pragma once

#include <array>
#include <memory>

#include "layout_engine.h"
#include "layout_exchange.h"

namespace VireoStudio {

// An automatic arrangement computed by Graphviz's library in the layout program, a child process
// of the designer (layout_child.h), so that no failure of the library can end the designer. It
// places every shape of the diagram by its size (which stays as it is), so that no two shapes
// overlap and the arrangement starts where the shapes started: the tree runs from left to right
// along the links that first reach each shape from a shape without incoming links; the
// hierarchical arrangement puts every link's source above its target where the links allow it;
// the symmetric one spreads the shapes by the length of the paths between them. The hierarchical
// arrangement routes every link around the shapes and gives it those bend points, the tree its
// tree links; the other links of the tree and all of the symmetric one are drawn straight.
// Shapes no link joins stand in rows above the arrangement. Texts, sizes and every other
// property of the shapes and links stay as they are. An empty diagram is left untouched.
// A net whose links put more shapes in a row than the layered arrangements can rank is refused
// before the program starts; a run given up ends its program at once.
class GraphvizLayout : public LayoutEngine {
 public:
  explicit GraphvizLayout(LayoutKind pKind);
  std::unique_ptr<LayoutRun> Start(diagram::FlowDiagram& pDiagram) override;

 private:
  LayoutKind kind_;
};

// The arrangements take turns, one layout program at a time, so that the memory limit of one
// bounds them all: each run takes the turn before it starts its program and gives it back when
// the program has ended or the run is given up. Whoever holds a turn keeps every arrangement
// waiting until it lets go.
class GraphvizTurn {
 public:
  GraphvizTurn();
  ~GraphvizTurn();
  GraphvizTurn(const GraphvizTurn&) = delete;
  GraphvizTurn& operator=(const GraphvizTurn&) = delete;
};

// One engine for each kind, in the order of the kinds.
std::array<std::shared_ptr<LayoutEngine>, 3> MakeLayoutEngines();

}  // namespace VireoStudio
