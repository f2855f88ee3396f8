#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "layout_engine.h"

namespace VireoStudio {

// The arrangements a document offers, numbered as ChangeLayout takes them.
enum class LayoutKind : int32_t { Tree = 0, Hierarchical = 1, Symmetric = 2 };

// An automatic arrangement computed by Graphviz's library in this process. It places every
// shape of the diagram by its size (which stays as it is), so that no two shapes overlap and
// the arrangement starts where the shapes started: the tree runs from left to right along the
// links that first reach each shape from a shape without incoming links; the hierarchical
// arrangement puts every link's source above its target where the links allow it; the
// symmetric one spreads the shapes by the length of the paths between them. The hierarchical
// arrangement routes every link around the shapes and gives it those bend points, the tree its
// tree links; the other links of the tree and all of the symmetric one are drawn straight.
// Shapes no link joins stand in rows above the arrangement. Texts, sizes and every other
// property of the shapes and links stay as they are. An empty diagram is left untouched. Graphviz
// computes on the run's own thread; placing the shapes and links waits for the run's Apply.
class GraphvizLayout : public LayoutEngine {
 public:
  explicit GraphvizLayout(LayoutKind pKind);
  std::unique_ptr<LayoutRun> Start(diagram::FlowDiagram& pDiagram) override;

 private:
  LayoutKind kind_;
};

// Graphviz's library keeps global state, so one arrangement computes at a time: each takes the
// turn before it starts Graphviz and gives it back when Graphviz is done. Whoever holds a turn
// keeps every arrangement waiting until it lets go.
class GraphvizTurn {
 public:
  GraphvizTurn();

 private:
  std::unique_lock<std::mutex> lock_;
};

// One engine for each kind, in the order of the kinds.
std::array<std::shared_ptr<LayoutEngine>, 3> MakeLayoutEngines();

}  // namespace VireoStudio
