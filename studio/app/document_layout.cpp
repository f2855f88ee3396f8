#include "document_layout.h"

#include <algorithm>

namespace VireoStudio {

namespace {

int32_t SizeInUse(const DockPanelUse& panel) { return panel.inUse ? panel.size : 0; }

}  // namespace

DiagramPlace PlaceDiagram(int32_t innerWidth, int32_t innerHeight, int32_t titleBarHeight,
                          const std::array<DockPanelUse, 4>& panels) {
  DiagramPlace place;
  place.Top = SizeInUse(panels[0]) + titleBarHeight;
  place.Height = innerHeight - place.Top - SizeInUse(panels[1]);
  place.Left = SizeInUse(panels[2]);
  place.Width = innerWidth - place.Left - SizeInUse(panels[3]);
  for (int32_t* value : {&place.Left, &place.Top, &place.Width, &place.Height}) *value = std::max(*value, 0);
  return place;
}

}  // namespace VireoStudio
