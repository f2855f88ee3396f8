/*
 * Finds a code's text by linear scan, so the first match wins.
 */
#include "diagram_codes.h"

namespace diagram {

std::string_view CodeName(std::span<const CodeText> table, int32_t code) {
  for (const CodeText& entry : table) {
    if (entry.code == code) return entry.text;
  }
  return {};
}

}  // namespace diagram
