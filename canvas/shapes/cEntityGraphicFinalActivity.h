#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// The final activity: where the process ends.
class cEntityGraphicFinalActivity final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "FinalActivity";
  cEntityGraphicFinalActivity();
};
