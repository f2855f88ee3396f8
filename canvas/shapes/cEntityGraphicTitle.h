#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// The heading of a net. It stands for no process-model element (its ids read 0 and are never
// written), and a new one stands where its template puts it, whatever the drop point.
class cEntityGraphicTitle final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "TitleEntity";
  cEntityGraphicTitle();
};
