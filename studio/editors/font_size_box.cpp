#include "font_size_box.h"

#include <charconv>

#include "com/convert.h"
#include "diagram/flow_item.h"

namespace VireoStudio {

bool FontSizeBoxKey(int16_t pKeyCode) {
  return (pKeyCode >= '0' && pKeyCode <= '9') || pKeyCode == 8 || pKeyCode == 13 || pKeyCode == 27;
}

std::optional<int32_t> FontSizeOfBox(const std::string& pText) {
  const std::string text = com::Trim(pText);
  int64_t size = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (text.empty() || failed != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (size < diagram::kLowestFontSize || size > diagram::kHighestFontSize) return std::nullopt;
  return static_cast<int32_t>(size);
}

}  // namespace VireoStudio
