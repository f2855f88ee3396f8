#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// A sub-process of the process. Created without a text of its own, it starts with an empty
// default-language text instead of its template's start text.
class cEntityGraphicSubprocess final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "Subprocess";
  cEntityGraphicSubprocess();
};
