#include "colour_map.h"

namespace diagram_view {

const SystemColour* FindSystemColour(int32_t colour) {
  if (!IsSystemColour(colour)) return nullptr;
  int32_t index = colour & 0x00FFFFFF;
  for (const SystemColour& entry : kSystemColours) {
    if (entry.index == index) return &entry;
  }
  return nullptr;
}

QColor ToQColor(int32_t colour, const QPalette& palette) {
  if (IsSystemColour(colour)) {
    const SystemColour* entry = FindSystemColour(colour);
    return entry ? palette.color(entry->group, entry->role) : QColor(Qt::transparent);
  }
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace diagram_view
