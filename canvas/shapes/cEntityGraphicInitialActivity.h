#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// The initial activity: where the process starts.
class cEntityGraphicInitialActivity final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "Initial_Activity";
  cEntityGraphicInitialActivity();
};
