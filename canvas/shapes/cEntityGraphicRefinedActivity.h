#pragma once

#include <string_view>

#include "shapes/entity_graphic_forwarding.h"

// An activity that a net of its own details. It stands for no process-model element (its
// ids read 0 and are never written), and renaming it retitles the net that refines it.
class cEntityGraphicRefinedActivity final : public VireoCanvas::EntityGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "Refined_Activity";
  cEntityGraphicRefinedActivity();
};
