#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// An organisational frame drawn over part of a net, on which the process keeps profile rights.
// It stands for no process-model element (its ids read 0 and are never written); a new one shows
// its template's start text.
class cEntityGraphicOrgFrame final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "Organizational_Frame";
  cEntityGraphicOrgFrame();
};
