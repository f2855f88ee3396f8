#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// An input of a refined activity's sub-net: the mirror there of a link into the activity. It
// carries the process-model ids of what it stands for and reads its sub-net id itself; created
// without a text of its own, it starts with an empty default-language text.
class cEntityGraphicInput final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "InputEntity";
  cEntityGraphicInput();
};
