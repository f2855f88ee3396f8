#pragma once

#include <array>
#include <cstdint>

namespace VireoStudio {

// One of the four docking panels around a document's diagram: whether it holds a shown side
// panel, and its height (panels 1 and 2) or width (panels 3 and 4).
struct DockPanelUse {
  bool inUse = false;
  int32_t size = 0;
};

// The diagram's place in the document window.
struct DiagramPlace {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const DiagramPlace&) const = default;
};

// Where the diagram goes in the space the docked panels leave free: panel 1 lies above it, panel
// 2 below it, panel 3 left of it and panel 4 right of it; the net title bar sits on top of the
// diagram. A window smaller than its panels gives 0, never a negative value.
DiagramPlace PlaceDiagram(int32_t innerWidth, int32_t innerHeight, int32_t titleBarHeight,
                          const std::array<DockPanelUse, 4>& panels);

}  // namespace VireoStudio
