#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// A text annotation on a net. It stands for no process-model element (its ids read 0 and are
// never written); a new one shows its template's start text.
class cEntityGraphicNote final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "Note";
  cEntityGraphicNote();
};
