#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// A free drawing element placed with its own tool. It stands for no process-model element (its
// ids read 0 and are never written); a new one shows its template's start text.
class cEntityGraphicFree final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "FreeEntity";
  cEntityGraphicFree();
};
