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

// The most the panels on the two sides of a window take together: a third of its width, so that
// a diagram in a document window beside the main window's own pane still keeps more than a third
// of the main window. Above and below, where no pane of the main window adds to them, the panels
// take at most half of the height.
int32_t SidePanelShare(int32_t pWidth);
int32_t EndPanelShare(int32_t pHeight);

// The sizes the panels are shown with: 0 for a panel not in use; a pair of panels facing each
// other that would take more than their share shrinks to it, each in proportion to its size.
std::array<int32_t, 4> FitDockPanels(int32_t innerWidth, int32_t innerHeight,
                                     const std::array<DockPanelUse, 4>& panels);

// Where the diagram goes in the space the docked panels leave free, with the panels at their
// fitted sizes: panel 1 lies above it, panel 2 below it, panel 3 left of it and panel 4 right
// of it; the net title bar sits on top of the diagram. No value is ever negative.
DiagramPlace PlaceDiagram(int32_t innerWidth, int32_t innerHeight, int32_t titleBarHeight,
                          const std::array<DockPanelUse, 4>& panels);

}  // namespace VireoStudio
