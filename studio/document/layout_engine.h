#pragma once

namespace diagram {
class FlowDiagram;
}

namespace VireoStudio {

// An automatic arrangement of a diagram: it moves the shapes and reroutes the links of the
// diagram it is given. The document keeps one per layout kind.
class LayoutEngine {
 public:
  virtual ~LayoutEngine() = default;
  virtual void Layout(diagram::FlowDiagram& pDiagram) = 0;
};

}  // namespace VireoStudio
