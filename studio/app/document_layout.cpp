#include "document_layout.h"

#include <algorithm>

namespace VireoStudio {

namespace {

// The shown sizes of two panels facing each other that may take `share` together.
std::array<int32_t, 2> FitPair(int64_t share, const DockPanelUse& first, const DockPanelUse& second) {
  const int64_t a = first.inUse ? std::max(first.size, 0) : 0;
  const int64_t b = second.inUse ? std::max(second.size, 0) : 0;
  if (a + b <= share) return {int32_t(a), int32_t(b)};
  const int64_t fittedA = a * share / (a + b);
  return {int32_t(fittedA), int32_t(share - fittedA)};
}

}  // namespace

int32_t SidePanelShare(int32_t pWidth) { return std::max(pWidth, 0) / 3; }
int32_t EndPanelShare(int32_t pHeight) { return std::max(pHeight, 0) / 2; }

std::array<int32_t, 4> FitDockPanels(int32_t innerWidth, int32_t innerHeight,
                                     const std::array<DockPanelUse, 4>& panels) {
  const std::array<int32_t, 2> vertical = FitPair(EndPanelShare(innerHeight), panels[0], panels[1]);
  const std::array<int32_t, 2> horizontal = FitPair(SidePanelShare(innerWidth), panels[2], panels[3]);
  return {vertical[0], vertical[1], horizontal[0], horizontal[1]};
}

DiagramPlace PlaceDiagram(int32_t innerWidth, int32_t innerHeight, int32_t titleBarHeight,
                          const std::array<DockPanelUse, 4>& panels) {
  const std::array<int32_t, 4> shown = FitDockPanels(innerWidth, innerHeight, panels);
  DiagramPlace place;
  place.Top = shown[0] + titleBarHeight;
  place.Height = innerHeight - place.Top - shown[1];
  place.Left = shown[2];
  place.Width = innerWidth - place.Left - shown[3];
  for (int32_t* value : {&place.Left, &place.Top, &place.Width, &place.Height}) *value = std::max(*value, 0);
  return place;
}

}  // namespace VireoStudio
