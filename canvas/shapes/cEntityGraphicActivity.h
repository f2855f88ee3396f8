#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// An activity of the process: a step that work goes through.
class cEntityGraphicActivity final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "Activity";
  cEntityGraphicActivity();
};
