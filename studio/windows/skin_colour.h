#pragma once

#include <QColor>
#include <cstdint>

namespace VireoStudio {

// A colour value of the settings and skins (red in the low byte, then green, then blue) as Qt's
// colour.
inline QColor ColorFromValue(int32_t value) {
  const auto v = uint32_t(value);
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

}  // namespace VireoStudio
