#pragma once

#include <string_view>

namespace VireoStudio {

// The shapes a net makes for itself: its title and the connectors that stand for shapes of the
// parent net. They are never copied to the clipboard nor saved into a pattern.
inline bool IsFixedShape(std::string_view pKind) {
  return pKind == "TitleEntity" || pKind == "InputEntity" || pKind == "OutputEntity";
}

}  // namespace VireoStudio
