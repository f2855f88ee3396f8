#pragma once

#include <chrono>
#include <memory>

namespace diagram {
class FlowDiagram;
}

namespace VireoStudio {

// One arrangement of a diagram, computed on a thread of its own from the places the diagram had
// when it started, so that the window keeps answering while it runs. The diagram stays as it was
// until the run is applied, and must not change before; a run destroyed unapplied leaves it so
// for good (its computation goes on to its end and is dropped).
class LayoutRun {
 public:
  virtual ~LayoutRun() = default;
  // Whether the arrangement is computed (or failed), waiting at most `pWait` for it.
  virtual bool Finished(std::chrono::milliseconds pWait) = 0;
  // Waits for the arrangement, then moves the shapes and reroutes the links of the diagram as it
  // says; raises what the computation raised.
  virtual void Apply() = 0;
};

// An automatic arrangement of a diagram: it moves the shapes and reroutes the links of the
// diagram it is given. The document keeps one per layout kind.
class LayoutEngine {
 public:
  virtual ~LayoutEngine() = default;
  // Starts arranging the diagram.
  virtual std::unique_ptr<LayoutRun> Start(diagram::FlowDiagram& pDiagram) = 0;
  // Arranges the diagram and waits for it.
  void Layout(diagram::FlowDiagram& pDiagram) { Start(pDiagram)->Apply(); }
};

}  // namespace VireoStudio
