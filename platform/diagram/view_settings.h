#pragma once

#include <cstdint>

#include "diagram_codes.h"

namespace diagram {

// How a control shows its diagram; saved with its file. Colours as for items; grid spacing and
// scroll position in diagram units; zooms in percent.
struct ViewSettings {
  int32_t BackColor = 0xFFFFFF;
  int32_t GridColor = 0xC0C0C0;
  int32_t xGrid = 10;
  int32_t yGrid = 10;
  int32_t GridStyle = kGridDots;
  int32_t xZoom = 100;
  int32_t yZoom = 100;
  bool ShowGrid = false;
  bool SnapToGrid = false;
  double xScroll = 0;
  double yScroll = 0;

  friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

}  // namespace diagram
