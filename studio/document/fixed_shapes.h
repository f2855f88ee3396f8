#pragma once

#include <string_view>

#include "net/shape_factory.h"

namespace VireoStudio {

// The kind of a net's title shape.
inline constexpr std::string_view kTitleShape = "TitleEntity";

// The shapes a net makes for itself: its title and the connectors that stand for shapes of the
// parent net. They are never copied to the clipboard nor saved into a pattern.
inline bool IsFixedShape(std::string_view pKind) {
  return pKind == kTitleShape || pKind == "InputEntity" || pKind == "OutputEntity";
}

// The kinds a paste or a pattern insertion takes in: those the program's own copy writes, every
// shape kind but the fixed ones. Any other kind in a payload refuses the whole of it.
inline bool IsPastedShape(std::string_view pKind) {
  if (IsFixedShape(pKind)) return false;
  for (const VireoCanvas::ShapeFactoryEntry& entry : VireoCanvas::ShapeFactoryTable())
    if (entry.kind == pKind) return entry.make != nullptr;
  return false;
}

}  // namespace VireoStudio
