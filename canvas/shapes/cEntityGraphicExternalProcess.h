#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// A process outside this one; links into it are gateway outputs.
class cEntityGraphicExternalProcess final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "External_Process";
  cEntityGraphicExternalProcess();
};
