#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// An output of a refined activity's sub-net: the mirror there of a link out of the activity. It
// carries the process-model ids of what it stands for; created without a text of its own, it
// starts with an empty default-language text.
class cEntityGraphicOutput final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "OutputEntity";
  cEntityGraphicOutput();
};
