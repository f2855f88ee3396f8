#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "com/com_error.h"

namespace diagram {
class FlowDiagram;
}

namespace VireoStudio {

// One arrangement of a diagram, computed on a thread of its own from the places the diagram had
// when it started, so that the window keeps answering while it runs. The diagram stays as it was
// until the run is applied, and must not change before; a run destroyed unapplied leaves it so
// for good (its computation is ended at once).
class LayoutRun {
 public:
  virtual ~LayoutRun() = default;
  // Whether the arrangement is computed (or failed), waiting at most `pWait` for it.
  virtual bool Finished(std::chrono::milliseconds pWait) = 0;
  // Waits for the arrangement, then moves the shapes and reroutes the links of the diagram as it
  // says; raises LayoutFailure, the diagram untouched, when there is no arrangement.
  virtual void Apply() = 0;
};

// Why a layout left the diagram as it was, in words for the user in the interface language: the
// net was refused before the layout started, or the layout could not finish.
class LayoutFailure : public com::ComError {
 public:
  explicit LayoutFailure(std::string pWhy) : ComError(com::kInvalidProcedureCall, std::move(pWhy)) {}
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
